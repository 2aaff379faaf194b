#pragma once
// The controls' colours and fonts as Qt's.

#include "controls/Font.h"
#include "controls/SystemColors.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

#include <array>
#include <string>

namespace qtfront {

// Where each system colour comes from in the desktop's palette, so a dark or high-contrast
// palette gives readable text: item views paint Window/WindowText as Base/Text, frames and forms
// are the palette's Window with its WindowText.
struct PaletteRole {
    int32_t oleColor;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
inline constexpr std::array kPaletteRoles{
    PaletteRole{controls::syscolor::ScrollBars, QPalette::Active, QPalette::Mid},
    PaletteRole{controls::syscolor::Window, QPalette::Active, QPalette::Base},
    PaletteRole{controls::syscolor::WindowText, QPalette::Active, QPalette::Text},
    PaletteRole{controls::syscolor::Highlight, QPalette::Active, QPalette::Highlight},
    PaletteRole{controls::syscolor::HighlightText, QPalette::Active, QPalette::HighlightedText},
    PaletteRole{controls::syscolor::ButtonFace, QPalette::Active, QPalette::Window},
    PaletteRole{controls::syscolor::GrayText, QPalette::Disabled, QPalette::Text},
    PaletteRole{controls::syscolor::ButtonText, QPalette::Active, QPalette::WindowText},
};

// A system colour from the application's palette as it is now; any other colour as it stands.
inline QColor ToQColor(int32_t oleColor) {
    for (const PaletteRole& entry : kPaletteRoles)
        if (entry.oleColor == oleColor) return QGuiApplication::palette().color(entry.group, entry.role);
    const int32_t bgr = controls::syscolor::ToRgb(oleColor);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The classic dialog faces that forms are laid out for, and the narrower face that keeps their
// captions inside the same boxes where the system lacks them (its default sans is wider).
struct FaceStandIn {
    const char* face;
    const char* standIn;
};
inline constexpr FaceStandIn kFaceStandIns[] = {
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"Microsoft Sans Serif", "DejaVu Sans Condensed"},
};

// The face itself when the system has it, else its stand-in when the system has that; nothing
// otherwise (the locale font table names Windows faces, and Qt's nearest match for a missing one
// may be any font at all).
inline QString AvailableFace(const std::string& name) {
    const QString face = QString::fromStdString(name);
    if (!face.isEmpty() && QFontDatabase::hasFamily(face)) return face;
    for (const FaceStandIn& standIn : kFaceStandIns)
        if (name == standIn.face && QFontDatabase::hasFamily(standIn.standIn)) return standIn.standIn;
    return {};
}

// The available face (else the desktop's own font), with the control's size and style.
inline QFont ToQFont(const controls::Font& font) {
    QFont qfont = QGuiApplication::font();
    if (const QString face = AvailableFace(font.Name()); !face.isEmpty()) qfont.setFamily(face);
    qfont.setPointSizeF(font.Size());
    qfont.setBold(font.Bold());
    qfont.setItalic(font.Italic());
    qfont.setUnderline(font.Underline());
    return qfont;
}

}  // namespace qtfront

namespace qtfront {

// A caption without its access-key marks ("&File" -> "File", "&&" -> "&"), for widgets that would
// show them as written.
inline QString PlainCaption(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return QString::fromStdString(text);
}

}  // namespace qtfront
