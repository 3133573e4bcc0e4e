#pragma once

#include <cstdint>

namespace forms {

// 0x00BBGGRR like the platform's colour values; values with the top byte 0xFF name a
// system colour (window, button face, ...) that the front end resolves from its theme.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}
constexpr bool is_system_color(Color c) { return (c & 0xFF000000u) == 0xFF000000u; }

constexpr Color clBlack = 0x00000000;
constexpr Color clMaroon = 0x00000080;
constexpr Color clGreen = 0x00008000;
constexpr Color clOlive = 0x00008080;
constexpr Color clNavy = 0x00800000;
constexpr Color clPurple = 0x00800080;
constexpr Color clTeal = 0x00808000;
constexpr Color clGray = 0x00808080;
constexpr Color clSilver = 0x00C0C0C0;
constexpr Color clRed = 0x000000FF;
constexpr Color clLime = 0x0000FF00;
constexpr Color clYellow = 0x0000FFFF;
constexpr Color clBlue = 0x00FF0000;
constexpr Color clFuchsia = 0x00FF00FF;
constexpr Color clAqua = 0x00FFFF00;
constexpr Color clWhite = 0x00FFFFFF;
constexpr Color clCream = 0x00F0FBFF;
constexpr Color clSkyBlue = 0x00F0CAA6;
constexpr Color clMoneyGreen = 0x00C0DCC0;

constexpr Color clBtnFace = 0xFF00000F;
constexpr Color clWindow = 0xFF000005;
constexpr Color clWindowText = 0xFF000008;
constexpr Color clHighlight = 0xFF00000D;
constexpr Color clHighlightText = 0xFF00000E;
constexpr Color clInfoBk = 0xFF000018;
constexpr Color clGrayText = 0xFF000011;

}  // namespace forms
