#include "host/qt/WindowMemory.h"

#include "host/StoredValues.h"

#include "qt/ScreenPlacement.h"

#include "interfaces/SettingsBatch.h"

#include <QMainWindow>


namespace deskhost {

namespace {
constexpr char kLeft[] = "MainWindowLeft";
constexpr char kTop[] = "MainWindowTop";
constexpr char kMaximized[] = "MainWindowMaximized";
constexpr char kDocks[] = "MainWindowDocks";
constexpr int32_t kFarthest = 1 << 20;  // pixels from the desktop's origin; farther is not a place
}  // namespace

bool WindowMemory::Restore(QMainWindow& window) const {
    const std::optional<int32_t> left = StoredLong(*m_settings, kLeft, -kFarthest, kFarthest);
    const std::optional<int32_t> top = StoredLong(*m_settings, kTop, -kFarthest, kFarthest);
    if (left && top) {
        const QRect place = qtfront::OnScreen(QRect(QPoint(*left, *top), window.size()));
        window.move(place.topLeft());
        window.resize(place.size());
    }
    if (StoredBool(*m_settings, kMaximized).value_or(false)) window.setWindowState(Qt::WindowMaximized);
    const std::optional<std::string> docks = StoredText(*m_settings, kDocks);
    return docks && window.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*docks)));
}

// The place of a maximised window is the one it goes back to, which Qt keeps as its normal place.
void WindowMemory::Keep(const QMainWindow& window) const {
    const QPoint place = window.isMaximized() ? window.normalGeometry().topLeft() : window.pos();
    ox::WriteTogether(m_settings, [&] {
        m_settings->SetItem(kLeft, com::Variant(int32_t{place.x()}));
        m_settings->SetItem(kTop, com::Variant(int32_t{place.y()}));
        m_settings->SetItem(kMaximized, com::Variant(window.isMaximized()));
        m_settings->SetItem(kDocks, com::Variant(window.saveState().toBase64().toStdString()));
    });
}

}  // namespace deskhost
