#pragma once
// StockGlyph: the pictures of the stock names that neither the icon theme nor the style has
// (workflow states, galleries, roles, recyclers), drawn as vector shapes at whatever size a view
// asks, so they stay crisp on any screen. Each name is a shape with a mark; states that differ
// in meaning differ in their mark's shape, never in colour alone (Published: a check in a disc,
// Page Expired: a clock on stacked pages, Page Deleted: a cross on stacked pages). The "_NR" form
// is the same picture, faded, with a lock; "Sel" forms are their plain name's picture.

#include <QIcon>

#include <string_view>

namespace qtfront {

QIcon StockGlyph(std::string_view name);

}  // namespace qtfront
