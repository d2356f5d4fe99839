#pragma once

// The fonts of figures. That of texts follows the language: see Setting::getFontPath_forScript.
namespace Fonts {

// Small, with figures of one width: counters and quantities.
inline constexpr char kCounter[] = "fonts/PixelMplus10-Regular.fnt";
// Bold, with signs for gems and coins: prices, scores and floor numbers.
inline constexpr char kPrice[] = "fonts/DorureVir-Regular.fnt";

}  // namespace Fonts
