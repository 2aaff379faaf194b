#pragma once
// The controls' colours and fonts as Qt's.

#include "controls/Font.h"
#include "controls/SystemColors.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace qtfront {

inline QColor ToQColor(int32_t oleColor) {  // system colours included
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

// The face when the system has it (else its stand-in, else Qt's nearest), with size and style.
inline QFont ToQFont(const controls::Font& font) {
    QFont qfont(QString::fromStdString(font.Name()));
    for (const FaceStandIn& standIn : kFaceStandIns)
        if (font.Name() == standIn.face) qfont.setFamilies({standIn.face, standIn.standIn});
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
