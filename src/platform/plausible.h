#pragma once

namespace platform {

// No length, time or rate in a file comes near these bounds. A number beyond them is damage, and the readers
// leave it out, since what the game works out from it would overflow.
constexpr bool isPlausibleMeasure(double number) { return number >= -1e5 && number <= 1e5; }

}  // namespace platform
