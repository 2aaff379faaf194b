#include "qt/Pictures.h"

#include "qt/StockGlyph.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include <array>
#include <string_view>
#include <unordered_map>

namespace qtfront {

namespace {

// Stock names the desktop's icon theme (else the style) has a picture for; every other name is
// drawn (StockGlyph).
struct StockIcon {
    std::string_view name;
    const char* themeName;
    QStyle::StandardPixmap pixmap;
};
constexpr std::array kStockIcons{
    StockIcon{"Document", "text-x-generic", QStyle::SP_FileIcon},
    StockIcon{"Computer", "computer", QStyle::SP_ComputerIcon},
};

QIcon StockIconOf(const std::string& name) {
    for (const StockIcon& stock : kStockIcons)
        if (stock.name == name) return QIcon::fromTheme(stock.themeName, QApplication::style()->standardIcon(stock.pixmap));
    return StockGlyph(name);
}

QIcon Decode(const controls::Picture& picture) {
    QPixmap pixmap;
    const auto* data = reinterpret_cast<const uchar*>(picture.Bytes().data());
    if (pixmap.loadFromData(data, static_cast<uint>(picture.Bytes().size()), picture.Format().c_str())) return QIcon(pixmap);
    // Bytes Qt has no reader for still show as something the person can tell apart.
    return StockGlyph(picture.Format());
}

// Lives as a child of the application, so its icons go before the application does.
class IconCache final : public QObject {
public:
    using QObject::QObject;

    QIcon Get(const com::Ptr<controls::Picture>& picture) {
        auto found = m_icons.find(picture.Get());
        if (found == m_icons.end()) {
            QIcon icon = picture->IsStock() ? StockIconOf(picture->StockName()) : Decode(*picture);
            found = m_icons.emplace(picture.Get(), Entry{picture, std::move(icon)}).first;
        }
        return found->second.icon;
    }

private:
    struct Entry {
        com::Ptr<controls::Picture> keepAlive;  // the key's address stays this picture's
        QIcon icon;
    };
    std::unordered_map<const controls::Picture*, Entry> m_icons;
};

IconCache& Cache() {
    static QPointer<IconCache> cache;
    if (!cache) cache = new IconCache(QCoreApplication::instance());
    return *cache;
}

}  // namespace

QIcon IconOf(const com::Ptr<controls::Picture>& picture) {
    if (!picture) return {};
    return Cache().Get(picture);
}

}  // namespace qtfront
