/*
 * Turns a stock name into an icon that is drawn with vectors at whatever size is asked for. LookOf
 * resolves the name once into a Look, which GlyphEngine keeps and paints from each time: first the
 * shape, then its mark, then a lock where the name says rights are missing. A name outside the
 * table still gets a picture, a coloured tile with its first letter. The drawing functions share
 * one 16 by 16 grid and rely on the engine having scaled the painter to it.
 */
#include "qt/StockGlyph.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <numbers>

namespace qtfront {

namespace {

// Tile is the one shape no table entry uses; LookOf gives it to names it does not find.
enum class Shape { Folder, Gallery, Page, PostingPage, Template, People, Control, Bin, Tile };
// Marks are drawn as badges in the lower right quarter, except Full, which is drawn on the body of
// the Bin.
enum class Mark { None, Star, Plus, Dot, Hourglass, Check, DiscCheck, NoEntry, Clock, Cross, Pencil, Picture, Full };

struct Glyph {
    std::string_view name;
    Shape shape;
    Mark mark;
    int hue;  // of the shape; marks have their own colours
};
// Names are matched exactly, including case and spaces. A new entry needs a name not listed yet,
// since the first match wins.
constexpr std::array kGlyphs{
    Glyph{"Folder", Shape::Folder, Mark::None, 45},
    Glyph{"Channel", Shape::Folder, Mark::None, 210},
    Glyph{"ImportantChannel", Shape::Folder, Mark::Star, 210},
    Glyph{"ResourceGallery", Shape::Gallery, Mark::Picture, 30},
    Glyph{"ControlGallery", Shape::Gallery, Mark::Dot, 280},
    Glyph{"TemplateGallery", Shape::Gallery, Mark::Pencil, 160},
    Glyph{"UserRoleGallery", Shape::People, Mark::None, 0},
    Glyph{"Administrators", Shape::People, Mark::Star, 0},
    Glyph{"Authors", Shape::People, Mark::Pencil, 0},
    Glyph{"Editors", Shape::People, Mark::Check, 0},
    Glyph{"Moderators", Shape::People, Mark::NoEntry, 0},
    Glyph{"Resource Managers", Shape::People, Mark::Picture, 0},
    Glyph{"Template Designers", Shape::People, Mark::Plus, 0},
    Glyph{"Subscribers", Shape::People, Mark::Clock, 0},
    Glyph{"Control", Shape::Control, Mark::None, 280},
    Glyph{"Template", Shape::Template, Mark::None, 160},
    Glyph{"New", Shape::Page, Mark::Plus, 220},
    Glyph{"Saved", Shape::Page, Mark::Dot, 220},
    Glyph{"Waiting", Shape::Page, Mark::Hourglass, 220},
    Glyph{"Approved", Shape::Page, Mark::Check, 220},
    Glyph{"Declined", Shape::Page, Mark::NoEntry, 220},
    Glyph{"Published", Shape::Page, Mark::DiscCheck, 220},
    Glyph{"Expired", Shape::Page, Mark::Clock, 220},
    Glyph{"Page Expired", Shape::PostingPage, Mark::Clock, 220},
    Glyph{"Page Deleted", Shape::PostingPage, Mark::Cross, 220},
    Glyph{"RECYCLE", Shape::Bin, Mark::None, 0},
    Glyph{"RECYCLE_NONEMPTY", Shape::Bin, Mark::Full, 0},
};

// Endings a name may carry. "_NR" changes the look, adding fading and a lock, while "Sel" only has
// to be removed to find the glyph.
constexpr std::string_view kNoRights = "_NR";
constexpr std::string_view kSelected = "Sel";

struct Look {
    Glyph glyph;
    bool noRights = false;
    QString letter;  // of a name with no glyph, for its tile
};

// "_NR" is taken off first, so it has to come last in the name: "FolderSel_NR" becomes
// "FolderSel", then "Folder", and gives the folder glyph with noRights set.
Look LookOf(std::string_view name) {
    Look look{Glyph{name, Shape::Tile, Mark::None, 0}};
    if (name.ends_with(kNoRights)) {
        look.noRights = true;
        name.remove_suffix(kNoRights.size());
    }
    // The name is tried whole before it is tried without "Sel", so a table entry that itself ended
    // in "Sel" would be found under its own name.
    const std::string_view plain = name.ends_with(kSelected) ? name.substr(0, name.size() - kSelected.size()) : name;
    for (const std::string_view candidate : {name, plain})
        for (const Glyph& glyph : kGlyphs)
            if (glyph.name == candidate) {
                look.glyph = glyph;
                return look;
            }
    // The text no longer has its "_NR", so a name with and without that ending gets the same
    // colour and letter. An empty name leaves the tile without a letter.
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // The remainder keeps the hue within 0 to 359, the range fromHsv takes, and the same text
    // gives the same hue.
    look.glyph.hue = static_cast<int>(qHash(text) % 360);
    look.letter = text.left(1).toUpper();
    return look;
}

// Shapes and marks are drawn on a 16 by 16 grid that the painter scales to the icon's size.
QColor Fill(int hue) { return hue == 0 ? QColor(0x90, 0x90, 0x98) : QColor::fromHsv(hue, 110, 235); }
// In Fill and Edge, hue 0 stands for grey rather than red. Tile calls fromHsv itself, so a hashed
// hue of 0 is a real red there.
QColor Edge(int hue) { return hue == 0 ? QColor(0x50, 0x50, 0x58) : QColor::fromHsv(hue, 200, 140); }

// A sheet with its top right corner cut off by 3 units, drawn with whatever pen and brush the
// caller has set.
void PagePath(QPainter& p, QRectF r) {
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 3, r.top());
    page.lineTo(r.right(), r.top() + 3);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.drawPath(page);
}

void DrawShape(QPainter& p, const Look& look) {
    const int hue = look.glyph.hue;
    // The pen is one unit wide and centred on its path, so coordinates ending in .5 make straight
    // edges fill whole grid cells and look sharp at 16 pixels.
    p.setPen(QPen(Edge(hue), 1));
    p.setBrush(Fill(hue));
    switch (look.glyph.shape) {
    case Shape::Folder:
        p.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 8), 1, 1);
        break;
    case Shape::Gallery:
        // The back frame goes first, as the front one has to cover part of it.
        p.drawRect(QRectF(4.5, 1.5, 10, 8));
        p.drawRect(QRectF(1.5, 4.5, 10, 9));
        break;
    // The rear sheet is painted in the hue's fill set above; falling through then draws the
    // near-white front sheet over it, so the order of these two cases matters.
    case Shape::PostingPage: PagePath(p, QRectF(5.5, 0.5, 9, 11)); [[fallthrough]];
    case Shape::Page:
        p.setBrush(QColor(0xFA, 0xFA, 0xFA));
        PagePath(p, QRectF(2.5, 2.5, 10, 13));
        break;
    case Shape::Template:
        p.setBrush(QColor(0xFA, 0xFA, 0xFA));
        PagePath(p, QRectF(2.5, 1.5, 11, 13));
        p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
        p.drawLine(QPointF(4.5, 8.5), QPointF(7.5, 8.5));
        p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 11.5));
        break;
    case Shape::People:
        p.drawEllipse(QRectF(4.5, 1.5, 5, 5));
        p.drawRoundedRect(QRectF(2.5, 7.5, 10, 6), 3, 3);
        break;
    case Shape::Control:
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 2, 2);
        p.setBrush(Edge(hue));
        p.drawRect(QRectF(9.5, 6.5, 3, 3));
        break;
    case Shape::Bin:
        p.drawRect(QRectF(1.5, 2.5, 13, 2));
        p.drawPolygon(QPolygonF({QPointF(3, 4.5), QPointF(13, 4.5), QPointF(12, 14.5), QPointF(4, 14.5)}));
        break;
    case Shape::Tile: {
        // The tile sets its own pen and brush, replacing the ones set before the switch.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(hue, 160, 190));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont font = p.font();
        // Eleven grid units, not screen pixels: the letter grows with the icon through the
        // painter's scale.
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, look.letter);
        break;
    }
    }
}

// Marks sit in the lower right quarter, on a light disc so they read on any shape.
void DrawMark(QPainter& p, Mark mark) {
    if (mark == Mark::None) return;
    const QRectF badge(8, 8, 8, 8);
    const QPointF c = badge.center();
    // Full gets no disc, which would hide part of the bin its lines lie on.
    if (mark != Mark::Full) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, 230));
        p.drawEllipse(badge);
    }
    // Sets up line drawing and clears the brush, so outlines stay unfilled. A mark that needs a
    // filled area sets its brush itself.
    const auto pen = [&](QColor colour, qreal width = 1.5) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    switch (mark) {
    case Mark::None: break;
    case Mark::Star: {
        QPolygonF star;
        // Ten points 36 degrees apart alternate between the tips (radius 3.8) and the notches
        // (1.6). Starting at minus 90 degrees puts the first tip straight up, at (12, 8.2),
        // because y grows downwards.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? 1.6 : 3.8, angle = std::numbers::pi / 5 * i - std::numbers::pi / 2;
            star << c + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        p.setPen(QPen(QColor(0xA0, 0x70, 0x00), 0.8));
        p.setBrush(QColor(0xF5, 0xB8, 0x00));
        p.drawPolygon(star);
        break;
    }
    case Mark::Plus:
        pen(QColor(0x1E, 0x8E, 0x3E), 1.8);
        p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
        p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
        break;
    case Mark::Dot:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x25, 0x63, 0xEB));
        p.drawEllipse(c, 2.2, 2.2);
        break;
    case Mark::Hourglass:
        pen(QColor(0xB4, 0x6A, 0x00), 1.2);
        // The corners are listed top left, top right, bottom left, bottom right, so the outline
        // crosses itself at the centre and forms two triangles.
        p.drawPolygon(
            QPolygonF({c + QPointF(-2.2, -3), c + QPointF(2.2, -3), c + QPointF(-2.2, 3), c + QPointF(2.2, 3)}));
        break;
    case Mark::Check:
        pen(QColor(0x1E, 0x8E, 0x3E), 1.8);
        p.drawPolyline(QPolygonF({c + QPointF(-2.6, 0), c + QPointF(-0.8, 2), c + QPointF(2.8, -2.4)}));
        break;
    case Mark::DiscCheck:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x8E, 0x3E));
        p.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
        // Must follow the green disc, because it clears the brush that fills it.
        pen(Qt::white, 1.6);
        p.drawPolyline(QPolygonF({c + QPointF(-2.2, 0), c + QPointF(-0.6, 1.7), c + QPointF(2.4, -2)}));
        break;
    case Mark::NoEntry:
        pen(QColor(0xC0, 0x26, 0x26), 1.4);
        p.drawEllipse(c, 3, 3);
        p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
        break;
    case Mark::Clock:
        pen(QColor(0xB4, 0x6A, 0x00), 1.2);
        p.drawEllipse(c, 3.2, 3.2);
        p.drawPolyline(QPolygonF({c + QPointF(0, -2), c, c + QPointF(1.6, 1)}));
        break;
    case Mark::Cross:
        pen(QColor(0xC0, 0x26, 0x26), 1.8);
        p.drawLine(c + QPointF(-2.4, -2.4), c + QPointF(2.4, 2.4));
        p.drawLine(c + QPointF(-2.4, 2.4), c + QPointF(2.4, -2.4));
        break;
    case Mark::Pencil:
        pen(QColor(0x40, 0x40, 0x48), 1.6);
        p.drawLine(c + QPointF(-2.6, 2.6), c + QPointF(2.4, -2.4));
        break;
    case Mark::Picture:
        pen(QColor(0x1E, 0x6E, 0x9E), 1.1);
        p.drawPolyline(QPolygonF(
            {c + QPointF(-3, 2), c + QPointF(-1, -1), c + QPointF(0.5, 1), c + QPointF(1.5, 0), c + QPointF(3, 2)}));
        break;
    case Mark::Full:
        pen(QColor(0x50, 0x50, 0x58), 1);
        // These are grid coordinates rather than offsets from the badge's centre, chosen to stay
        // inside the sloping sides of the bin.
        for (const qreal y : {7.5, 10.0, 12.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
        break;
    }
}

// Sits in the lower left corner, clear of the mark's quarter.
void DrawLock(QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.1));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock, so 180 * 16 is
    // the upper half. Its ends are at y 10, the top edge of the body drawn next.
    p.drawArc(QRectF(1.5, 7.5, 4, 5), 0, 180 * 16);
    p.setBrush(QColor(0xD0, 0x9A, 0x20));
    p.drawRect(QRectF(1, 10, 5, 4.5));
}

// Draws afresh for the size requested instead of scaling a stored bitmap, so the icon stays sharp.
class GlyphEngine final : public QIconEngine {
public:
    explicit GlyphEngine(Look look) : m_look(std::move(look)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The painter belongs to the caller, so its transform, opacity, pen and font are put back
        // at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // A 32 by 32 rectangle gives a scale of 2, so the mark's quarter covers pixels 16 to 32.
        // Width and height scale separately, so a rectangle that is not square stretches the
        // glyph.
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        const bool faded = m_look.noRights || mode == QIcon::Disabled;
        painter->setOpacity(faded ? 0.55 : 1.0);
        DrawShape(*painter, m_look);
        DrawMark(*painter, m_look.glyph.mark);
        // The lock is drawn at full strength on the faded glyph, which tells missing rights apart
        // from a merely disabled icon.
        painter->setOpacity(1.0);
        if (m_look.noRights) DrawLock(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap's content is undefined, so it has to be cleared before the glyph is drawn
        // with its see-through surroundings.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // Any size can be drawn, so the requested one is granted as it is.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new GlyphEngine(m_look); }
    QString key() const override { return QStringLiteral("StockGlyph"); }

private:
    Look m_look;
};

}  // namespace

// The QIcon takes ownership of the engine.
QIcon StockGlyph(std::string_view name) { return QIcon(new GlyphEngine(LookOf(name))); }

}  // namespace qtfront
