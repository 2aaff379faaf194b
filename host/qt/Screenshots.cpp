#include "host/qt/Screenshots.h"

#include "host/qt/DeskWindow.h"

#include <QApplication>
#include <QPixmap>

#include <memory>

namespace deskhost {

namespace {

// The application and window of the screenshots; made on first use.
class ScreenshotWindow {
public:
    explicit ScreenshotWindow(DeskHost& host) : m_host(host) {}
    ~ScreenshotWindow() {
        m_window.reset();
        m_application.reset();
    }

    void Take(const std::filesystem::path& file) {
        if (!m_window) Open();
        // Views follow some model changes through queued work.
        for (int round = 0; round < 3; ++round) QApplication::processEvents();
        const QPixmap picture = m_window->grab();
        if (picture.isNull() || !picture.save(QString::fromStdString(file.string()), "PNG"))
            throw com::Error(75, "deskhost", "cannot write the screenshot '" + file.string() + "'");
    }

private:
    void Open() {
        if (!QApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            m_application = std::make_unique<QApplication>(m_argc, m_argv);
        }
        m_window = std::make_unique<DeskWindow>(m_host);
        // The window only shows what the script did: the script is the person, so nothing the
        // host does asks through this window (a delete would wait for an answer for ever).
        m_host.SetMenuPresenter(nullptr);
        m_window->show();
    }

    DeskHost& m_host;
    int m_argc = 1;
    char m_name[9] = "deskhost";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<DeskWindow> m_window;
};

}  // namespace

ScriptRunner::Screenshot OffscreenScreenshots(DeskHost& host) {
    auto window = std::make_shared<ScreenshotWindow>(host);
    return [window](const std::filesystem::path& file) { window->Take(file); };
}

}  // namespace deskhost
