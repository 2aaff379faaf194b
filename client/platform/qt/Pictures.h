#pragma once
// Pictures as Qt icons: image bytes decoded by Qt's image readers, stock pictures drawn from the
// style's standard icons or, for names the style has none for, as a lettered tile. Pictures are
// immutable, so each is converted once.

#include "controls/Picture.h"

#include <QIcon>

namespace qtfront {

QIcon IconOf(const com::Ptr<controls::Picture>& picture);  // a null icon for no picture

}  // namespace qtfront
