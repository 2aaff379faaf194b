#pragma once
// The controls' colours and fonts as Qt's.

#include "controls/Font.h"
#include "controls/SystemColors.h"

#include <QColor>
#include <QFont>

namespace qtfront {

inline QColor ToQColor(int32_t oleColor) {  // system colours included
    const int32_t bgr = controls::syscolor::ToRgb(oleColor);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The face when the system has it (else Qt's nearest), with size and style.
inline QFont ToQFont(const controls::Font& font) {
    QFont qfont(QString::fromStdString(font.Name()));
    qfont.setPointSizeF(font.Size());
    qfont.setBold(font.Bold());
    qfont.setItalic(font.Italic());
    qfont.setUnderline(font.Underline());
    return qfont;
}

}  // namespace qtfront
