#pragma once
// The one place where positions and sizes change between the models' twips and the screen's
// pixels: 15 twips per pixel, as at 96 dpi.

#include <QPoint>
#include <QRect>

#include <cmath>

namespace qtfront {

inline constexpr float TwipsPerPixel = 15.0f;

inline float ToTwips(double pixels) { return static_cast<float>(pixels * TwipsPerPixel); }
inline int ToPixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

struct TwipsPoint {
    float x = 0;
    float y = 0;
};

inline TwipsPoint ToTwips(QPoint pixels) { return {ToTwips(pixels.x()), ToTwips(pixels.y())}; }

inline QRect ToPixels(float left, float top, float width, float height) {
    return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

}  // namespace qtfront
