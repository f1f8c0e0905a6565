// A colour value as Tonik keeps and passes it: 0x00BBGGRR, red in the low
// byte, as the Windows COLORREF it was read as; the top byte is the palette's
// tag where one is given.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tonik {

constexpr uint32_t MakeColorValue(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr uint8_t RedOf(uint32_t color) { return uint8_t(color); }
constexpr uint8_t GreenOf(uint32_t color) { return uint8_t(color >> 8); }
constexpr uint8_t BlueOf(uint32_t color) { return uint8_t(color >> 16); }

// The value of a colour written as HTML and CSS write it, 0xRRGGBB, and back.
constexpr uint32_t ColorValueFromRgb(uint32_t rgb) { return MakeColorValue(rgb >> 16, rgb >> 8, rgb); }
constexpr uint32_t RgbOf(uint32_t color)
{
    return uint32_t(RedOf(color)) << 16 | uint32_t(GreenOf(color)) << 8 | BlueOf(color);
}

// Channels from 0 to 1, each rounded to a byte (v * 255 + 0.5, clamped; NaN is 0).
inline uint32_t ColorValueFromUnits(double red, double green, double blue)
{
    const auto byte = [](double v) {
        return std::isnan(v) ? 0u : uint32_t(std::floor(std::clamp(v, 0.0, 1.0) * 255 + 0.5));
    };
    return MakeColorValue(byte(red), byte(green), byte(blue));
}

}  // namespace tonik
