#pragma once

#include <random>

// Apart from random.h, because <random> is slow to compile and few need the engine itself.
namespace common {

std::mt19937& getRandomEngine();

// A uniform integer, both ends included. Standard libraries differ in which draws their distributions
// reject, so this is written out: the same seed gives the same game everywhere.
int drawInt(std::mt19937& engine, int min, int max);

}  // namespace common
