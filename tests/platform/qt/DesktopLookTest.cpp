// The views follow the desktop: system colours come from the palette (a dark one gives light
// text and a dark caption bar), and a font face the system lacks gives way to the desktop's font.
#include "QtTestApp.h"

#include "qt/ElasticFrameWidget.h"
#include "qt/FormWindow.h"
#include "qt/LabelWidget.h"
#include "qt/Look.h"
#include "qt/Pictures.h"
#include "qt/TreeViewWidget.h"
#include "qt/Twips.h"

#include "controls/CommandButton.h"
#include "controls/ElasticFrame.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/Picture.h"
#include "controls/TreeView.h"

#include <QApplication>
#include <QBrush>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Gives the roles used below colours of their own, so a check can tell which role a view took its
// colour from. Roles not set here keep Qt's defaults.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x22, 0x25));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x12, 0x12, 0x12));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xC0));
    dark.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    return dark;
}

// The application's palette for the lifetime of this object.
class PaletteScope {
public:
    // The old palette is saved in the initializer list, before the body replaces it. The palette
    // belongs to the whole application, so a test that did not restore it would change the colours
    // of those after it.
    explicit PaletteScope(const QPalette& palette) : m_saved(QApplication::palette()) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

// Asks the model for the colour of a top-level row, so nothing has to be painted. If the model
// gave no brush, the result would be black, which none of the checks expects.
QColor ForegroundOf(const qtfront::TreeViewWidget& view, int row) {
    return view.Model().data(view.Model().index(row, 0), Qt::ForegroundRole).value<QBrush>().color();
}

}  // namespace

TEST(DesktopLook, a_dark_palette_gives_readable_text_and_a_caption_bar_of_its_own) {
    // In force before the views are built, and until the end of the test.
    const PaletteScope dark(DarkPalette());
    auto tree = com::Make<controls::TreeView>();
    // With no relative and no relationship given, each node becomes a top-level row, so rows 0 to
    // 2 follow the order of these calls.
    tree->Add(com::Variant::Missing(), std::nullopt, "a", "Channels");
    tree->Add(com::Variant::Missing(), std::nullopt, "b", "Recycler")->SetForeColor(controls::syscolor::GrayText);
    // Host colours keep red in the lowest byte, so 0x0000FF is expected as QColor(0xFF, 0, 0), not
    // as blue.
    tree->Add(com::Variant::Missing(), std::nullopt, "c", "Own colour")->SetForeColor(0x0000FF);  // red, as the host set it
    qtfront::TreeViewWidget view(tree);
    EXPECT_EQ(ForegroundOf(view, 0), QColor(0xF0, 0xF0, 0xF0)) << "window text is the palette's text";
    EXPECT_EQ(ForegroundOf(view, 1), QColor(0x80, 0x80, 0x80)) << "grey text is the palette's disabled text";
    EXPECT_EQ(ForegroundOf(view, 2), QColor(0xFF, 0, 0)) << "a colour of the host's own stays";

    auto caption = com::Make<controls::ElasticFrame>("Server");
    caption->Move(0, 0, 3000, 300);
    qtfront::ElasticFrameWidget bar(caption);
    // Renders the widget into an image without putting it on screen.
    const QImage shown = bar.grab().toImage();
    // Samples one pixel in from the top right corner, so the outermost row and column do not
    // count.
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 2, 1)), QColor(0x20, 0x22, 0x25)) << "the caption bar is the palette's window";

    auto label = com::Make<controls::Label>("Name:");
    qtfront::LabelWidget labelView(label);
    EXPECT_EQ(labelView.palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
}

TEST(DesktopLook, a_label_follows_a_palette_changed_while_it_is_shown) {
    auto label = com::Make<controls::Label>("Name:");
    QWidget form;
    // The form is its parent and deletes it, so it must not be deleted here.
    auto* labelView = new qtfront::LabelWidget(label, &form);
    {
        const PaletteScope dark(DarkPalette());
        // Lets the event loop deliver the palette change to the label, which already exists.
        qt_test::Settle();
        EXPECT_EQ(labelView->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
    }
    qt_test::Settle();
    // Compares with the application's palette instead of a fixed colour, since the desktop's own
    // colours differ from machine to machine.
    EXPECT_EQ(labelView->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

TEST(DesktopLook, a_face_the_system_lacks_gives_way_to_its_stand_in_or_the_desktop_font_at_the_size_asked) {
    struct Case {
        const char* face;
        QString family;
    };
    const QString desktop = QApplication::font().family();
    for (const Case& c : {Case{"MS Sans Serif", "DejaVu Sans Condensed"}, Case{"Tahoma", desktop},
                          Case{"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", desktop},
                          Case{"DejaVu Serif", "DejaVu Serif"}}) {
        auto font = com::Make<controls::Font>();
        font->SetName(c.face);
        font->SetSize(9);
        // QFont::family() returns the family requested, not the one the system finally matches, so
        // the replacement has to be made in ToQFont for this check to pass.
        const QFont shown = qtfront::ToQFont(*font);
        EXPECT_EQ(shown.family(), c.family) << c.face;
        EXPECT_EQ(shown.pointSizeF(), 9.0) << c.face;
    }
}

namespace {

// The picture without its colours, as a person who cannot tell red from green sees it.
QImage GreyOf(const QIcon& icon, int size) {
    // Keeps one brightness value per pixel and drops transparency along with the hue.
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

// A QIcon does not enlarge a stored pixmap, so getting the full size back already shows that the
// picture can supply it. The comparison with the scaled small version then tells drawing from
// stretching.
TEST(DesktopLook, stock_pictures_are_drawn_at_the_size_asked_and_states_differ_in_shape) {
    const char* const states[] = {"New",      "Saved",   "Waiting",      "Approved",     "Declined",
                                  "Published", "Expired", "Page Expired", "Page Deleted", "Published_NR"};
    std::vector<QImage> greys;
    for (const char* state : states) {
        const QIcon icon = qtfront::IconOf(controls::Picture::Stock(state));
        const QPixmap large = icon.pixmap(48, 48);
        EXPECT_EQ(large.size(), QSize(48, 48)) << state;
        EXPECT_NE(large.toImage(), icon.pixmap(16, 16).scaled(48, 48).toImage()) << state << " is drawn, not enlarged";
        // 16 logical pixels at a ratio of 2.0 must give 32 real ones, so the picture stays sharp
        // on a dense screen.
        const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(dense.size(), QSize(32, 32)) << state << " on a screen of two device pixels per pixel";
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << state;
        greys.push_back(GreyOf(icon, 24));
    }
    // Starting j at i + 1 compares each pair once, 45 pairs for the ten states. Two states that
    // differed in hue alone could come out equal here.
    for (std::size_t i = 0; i < greys.size(); ++i)
        for (std::size_t j = i + 1; j < greys.size(); ++j) EXPECT_NE(greys[i], greys[j]) << states[i] << " / " << states[j];
    // The empty and the filled bin are a pair of their own and are compared only with each other.
    EXPECT_NE(GreyOf(qtfront::IconOf(controls::Picture::Stock("RECYCLE")), 24),
              GreyOf(qtfront::IconOf(controls::Picture::Stock("RECYCLE_NONEMPTY")), 24));
}

// Forms are laid out in twips for narrower fonts than the desktop's; a caption must still show.
TEST(DesktopLook, a_label_grows_to_its_text_into_free_room_without_covering_its_neighbours) {
    auto form = com::Make<controls::Form>("Editor");
    form->Move(0, 0, 6000, 3000);                                                     // 400 x 200 px
    // Much too long for its 100 pixels, so this label has to grow both to the right and downwards.
    auto wide = com::Make<controls::Label>("Choose an HTML editor for use when editing the templates and the pages of the site.");
    wide->Move(150, 150, 1500, 255);                                                  // 10, 10, 100 x 17 px
    auto button = com::Make<controls::CommandButton>("Browse...");
    // 4500 / 15 = 300, so the label, which starts at x 10, has at most 290 pixels before it meets
    // the button.
    button->Move(4500, 150, 1200, 375);                                               // at x 300
    // The counterpart: a short caption with room to spare, far enough down to stay clear of the
    // growing label.
    auto fits = com::Make<controls::Label>("OK");
    fits->Move(150, 2400, 1500, 255);
    for (const com::Ptr<controls::Control>& control : std::initializer_list<com::Ptr<controls::Control>>{wide, button, fits})
        form->Add(control);
    form->Show();
    qtfront::FormWindow window(form);
    qt_test::ShowAndWait(window);
    qt_test::Settle();
    // Read from the controls after the window has settled, because the growth is written back to
    // the label's own position and size.
    const QRect buttonRect = qtfront::ToPixels(button->Left(), button->Top(), button->Width(), button->Height());
    const QRect labelRect = qtfront::ToPixels(wide->Left(), wide->Top(), wide->Width(), wide->Height());
    EXPECT_EQ(labelRect.topLeft(), QPoint(10, 10));
    EXPECT_GT(labelRect.width(), 100);
    EXPECT_FALSE(labelRect.intersects(buttonRect)) << "stops before the button beside it";
    qtfront::LabelWidget* view = nullptr;
    // Both labels have a view of this class, so the right one is picked by its rectangle.
    for (auto* label : window.Content()->findChildren<qtfront::LabelWidget*>())
        if (label->geometry() == labelRect) view = label;
    ASSERT_NE(view, nullptr);
    // 17 pixels was the height first given, so needing more at the final width means that one line
    // is not enough.
    EXPECT_GT(view->heightForWidth(view->width()), 17) << "the caption wraps beside the button";
    EXPECT_GE(view->height(), view->heightForWidth(view->width())) << "the wrapped caption shows whole";
    // The size is compared in twips, so even a rounding on the way to pixels and back would be
    // noticed.
    EXPECT_EQ(fits->Width(), 1500) << "a caption that fits keeps the size it was given";
    EXPECT_EQ(fits->Height(), 255);
}
