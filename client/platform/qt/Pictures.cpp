#include "qt/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>

#include <array>
#include <string_view>
#include <unordered_map>

namespace qtfront {

namespace {

struct StockIcon {
    std::string_view name;
    QStyle::StandardPixmap pixmap;
};
constexpr std::array kStockIcons{
    StockIcon{"Folder", QStyle::SP_DirIcon},        StockIcon{"FolderSel", QStyle::SP_DirOpenIcon},
    StockIcon{"Document", QStyle::SP_FileIcon},     StockIcon{"RECYCLE", QStyle::SP_TrashIcon},
    StockIcon{"RECYCLE_NONEMPTY", QStyle::SP_TrashIcon}, StockIcon{"Computer", QStyle::SP_ComputerIcon},
};

// A tile in a colour of its own with the name's first letter, so that every stock name the style
// has no icon for still shows as a distinct, visible icon.
QIcon LetteredTile(const QString& name) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv(static_cast<int>(qHash(name) % 360), 160, 190));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name.left(1).toUpper());
    painter.end();
    return QIcon(pixmap);
}

QIcon StockIconOf(const std::string& name) {
    for (const StockIcon& stock : kStockIcons)
        if (stock.name == name) return QApplication::style()->standardIcon(stock.pixmap);
    return LetteredTile(QString::fromStdString(name));
}

QIcon Decode(const controls::Picture& picture) {
    QPixmap pixmap;
    const auto* data = reinterpret_cast<const uchar*>(picture.Bytes().data());
    if (pixmap.loadFromData(data, static_cast<uint>(picture.Bytes().size()), picture.Format().c_str())) return QIcon(pixmap);
    // Bytes Qt has no reader for still show as something the person can tell apart.
    return LetteredTile(QString::fromStdString(picture.Format()));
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
