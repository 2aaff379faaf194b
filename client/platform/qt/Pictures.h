#pragma once
// Pictures as Qt icons: image bytes decoded by Qt's image readers, stock pictures from the icon
// theme or the style, or drawn as vector glyphs (StockGlyph) for names those have none for. Pictures are
// immutable, so each is converted once.

#include "controls/Picture.h"

#include <QIcon>

namespace qtfront {

QIcon IconOf(const com::Ptr<controls::Picture>& picture);  // a null icon for no picture

}  // namespace qtfront
