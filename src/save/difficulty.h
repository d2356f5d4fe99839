/*
 * Numbers the difficulty levels; these values are stored in save files.
 */
#pragma once

namespace zald {

enum Difficulty : int { DIFFICULTY_EASY = 0, DIFFICULTY_NORMAL = 1 };

}  // namespace zald
