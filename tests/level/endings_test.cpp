/*
 * Checks the choice of an ending as a table. Each way a run can end is turned into one string made
 * of the world file and its two flags, so a single comparison covers the whole result.
 */
#include "level/endings.h"

#include <gtest/gtest.h>

namespace {

TEST(Endings, TheRoomTheHerosFateAndTheDifficultyChooseTheEnding) {
  using enum zald::Difficulty;
  // Exact rooms count: {10, 9} under 100 has an ending but {9, 10} does not. Under 900 the third
  // field and the difficulty decide as well.
  const std::pair<RunEnd, std::string> cases[] = {
      {{100, {10, 9}}, "world/ending01.json"},
      {{100, {9, 10}}, "lobby"},
      {{200, {10, 9}}, "lobby"},
      {{301, {12, 13}}, "world/ending02.json"},
      {{300, {12, 13}, true}, "lobby"},
      {{300, {12, 14}}, "world/ending03.json"},
      {{400, {11, 11}}, "world/ending04.json"},
      {{503, {10, 14}, false, DIFFICULTY_EASY}, "world/ending05_easy.json"},
      {{500, {10, 14}, false, DIFFICULTY_NORMAL}, "world/ending05.json"},
      {{900, {10, 15}}, "world/ending10.json"},
      {{900, {10, 15}, true, DIFFICULTY_EASY}, "world/ending11.json saved"},
      {{900, {10, 15}, true, DIFFICULTY_NORMAL}, "world/ending11.json"},
      {{900, {10, 16}, true, DIFFICULTY_NORMAL}, "world/ending12.json saved played"},
      {{900, {10, 16}}, "lobby"},
  };
  for (const auto& [end, expected] : cases) {
    // No ending found means that the run simply leads to the lobby.
    const Ending ending = findEnding(end).value_or(Ending{"lobby"});
    EXPECT_EQ(ending.worldFile + std::string(ending.clearsRegion ? " saved" : "") +
                  (ending.isPlayed ? " played" : ""),
              expected);
  }
}

}  // namespace
