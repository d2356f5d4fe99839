/*
 * Drives the game in short moves until a condition holds. While a region runs an Explorer steers
 * the hero; otherwise the scene on screen decides what is tapped. A change of scene drops the
 * Explorer, so the next region starts with a new one, while the tallies and the journey are kept.
 * A timer that new rooms and new scenes set back turns a standstill into an exception, whose
 * message carries whereabouts().
 */
#include "support/bot/bot.h"

#include <iomanip>
#include <sstream>

#include "enemies/enemy.h"
#include "player/items/inventory.h"
#include "scenes/opening_scene.h"
#include "scenes/result_scene.h"
#include "scenes/scene_parts.h"
#include "scenes/setting_scene.h"
#include "scenes/slot_select_scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"
#include "support/played_game.h"
#include "support/screen.h"
#include "support/test_input.h"
#include "tables/monster_info.h"
#include "tables/region_info.h"

namespace test {
namespace {

using zald::Inventory;

// The timers below advance by this whole amount on each move, even when a new scene cuts the move
// short.
constexpr float kMoveSeconds = 3 * kTick;
// Without a new room or a new screen.
constexpr float kStuckSeconds = 360;
// More than any one hit takes.
constexpr int kLowHp = 4;

bool isDungeon(int regionIdx) {
  return common::RegionInfo::convertRegionIdx_To_HasSaveDataRegionIdx(regionIdx) != common::RegionIdx::kNone;
}

// Rounds before it splits, so 119.6 gives 2:00 and not 1:60; 65 gives 1:05.
std::string clockTime(float seconds) {
  const long whole = std::lround(seconds);
  return std::to_string(whole / 60) + (whole % 60 < 10 ? ":0" : ":") + std::to_string(whole % 60);
}

}  // namespace

void Bot::playUntil(const std::function<bool()>& done) {
  while (!done()) {
    Region::running() ? playRegion() : playMenus();
    secondsWithoutNews_ += kMoveSeconds;
    if (secondsWithoutNews_ > kStuckSeconds) throw std::runtime_error("No progress " + whereabouts());

    const Scene* scene = game_.director.getRunningScene();
    if (game_.runUntil([&] { return game_.director.getRunningScene() != scene; }, kMoveSeconds)) {
      // The keys are let go while there is still an Explorer to do it.
      if (explorer_) explorer_->letGo();
      explorer_.reset();
      secondsWithoutNews_ = 0;
    }
  }
}

void Bot::playRegion() {
  if (!explorer_) {
    // Risks are settled here for the whole visit, whereas healing reads the same flag on each
    // move.
    explorer_ = std::make_unique<Explorer>(game_, /*takesRisks=*/heals);
    journey_.push_back(PlayedGame::region().getWorldFile());
    roomsOfVisit_.clear();
    // Hits from before this visit are left out of the tally.
    hitsSoFar_ = Inventory::getPlayerDamagedCount();
  }
  const Room room{PlayedGame::region().getRegionIdx(), PlayedGame::zone().getCoords()};
  if (roomsOfVisit_.insert(room.zone).second) secondsWithoutNews_ = 0;
  // This comes before the throw below, so that its message counts the last move too.
  if (isDungeon(room.region)) keepTally();

  // The room where he is meant to die is spared both the throw and the healing.
  if (room == diesIn) return explorer_->courtDeath(kMoveSeconds);
  if (PlayedGame::hero().isKilled() && isDungeon(room.region))
    throw std::runtime_error("Killed " + whereabouts());
  if (heals && Inventory::getHp() <= kLowHp) Inventory::updateCurrentHp(Inventory::getMaxHp());
  explorer_->play(kMoveSeconds);
}

// Loading screens pass by themselves.
void Bot::playMenus() {
  constexpr float kSecondsBetweenTaps = 1.5f;
  // The wait runs down only on menus. It starts at 0, so the first screen gets its tap at once.
  untilNextTap_ -= kMoveSeconds;
  if (untilNextTap_ > 0) return;
  untilNextTap_ = kSecondsBetweenTaps;

  if (isIn<openingScene>() || isIn<titleScene>() || isIn<resultScene>()) {
    tap(KeyCode::kSpace);
  } else if (isIn<staffRollScene>()) {
    // The hero appears after the last card.
    if (shown<zald::customAnimationObject>().at(0)->getOpacity() > 0) tap(KeyCode::kSpace);
  } else if (isIn<settingScene>()) {
    tap(pictures(scenes::kLeaveFrame).at(0));
  } else if (isIn<playDataSlotSelectScene>()) {
    // In a used slot these are the next slot's choices, which do no harm.
    tap(pictures("difficultyGuide.png").at(difficulty_));
    // The start button is looked up only after the choice has had two ticks to act.
    game_.tick(2);
    tap(pictures("playDataStartGame.png").at(0));
  }
}

void Bot::keepTally() {
  Tally& tally = tallies_[PlayedGame::region().getRegionIdx()];
  const ZoneCoords room = PlayedGame::zone().getCoords();
  tally.rooms.insert(room);
  tally.seconds += kMoveSeconds;
  const int hits = Inventory::getPlayerDamagedCount();
  // The old total is replaced even when the count has fallen: from 5 to 0 adds nothing, and
  // counting goes on from 0.
  tally.hits += std::max(hits - std::exchange(hitsSoFar_, hits), 0);
  if (isHeroFree() && holdsBoss(room)) tally.bossSeconds[room] += kMoveSeconds;
}

std::string Bot::tallyTable() const {
  std::ostringstream table;
  const auto addRow = [&](const auto& region, const auto& rooms, const auto& time, const auto& hits) {
    table << '\n'
          << std::setw(6) << region << std::setw(7) << rooms << std::setw(8) << time << std::setw(6) << hits;
  };
  addRow("region", "rooms", "time", "hits");
  table << "  boss fights";
  size_t rooms = 0;
  Tally sum;
  for (const auto& [region, tally] : tallies_) {
    addRow(region, tally.rooms.size(), clockTime(tally.seconds), tally.hits);
    for (const auto& [room, seconds] : tally.bossSeconds) table << "  " << clockTime(seconds);
    rooms += tally.rooms.size();
    // The sum is of unrounded seconds, so it may differ from the rows: 10.4 twice shows as 0:10
    // and 0:10, but 0:21 together.
    sum.seconds += tally.seconds;
    sum.hits += tally.hits;
  }
  addRow("all", rooms, clockTime(sum.seconds), sum.hits);
  return table.str();
}

std::string Bot::whereabouts() const {
  const std::string run = "with seed " + std::to_string(seed_);
  // An Explorer exists from the first move in a region until the scene changes, so without one no
  // room is asked for. journey_ gains an entry whenever one is made, so back() below has something
  // to give.
  if (!explorer_) return run + " on a screen after " + (journey_.empty() ? "the start" : journey_.back());
  const auto [x, y] = PlayedGame::zone().getCoords();
  return run + " in region " + std::to_string(PlayedGame::region().getRegionIdx()) + " (" + journey_.back() +
         "), room " + std::to_string(x) + ", " + std::to_string(y) + ": " + explorer_->describeErrand() +
         tallyTable();
}

}  // namespace test
