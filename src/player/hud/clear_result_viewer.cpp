/*
 * Builds a board of figures from the clear result that a region is entered with, and colours them
 * when the board enters the scene. `init` refuses while that result is not cleared, and otherwise
 * places the icon and the labels. `onEnter` looks the result up again, and `show` writes the eight
 * readouts against the result from one region further back. The totals that include base stats
 * stay empty until then.
 */
#include "player/hud/clear_result_viewer.h"

#include "player/hud/weapon_icon.h"
#include "save/region_clear_results.h"
#include "save/user_stats.h"
#include "tables/item_info.h"
#include "tables/region_info.h"
#include "tables/stat_info.h"

namespace zald::UI {
namespace {

using common::RegionInfo;

// The intro has a start record of its own; elsewhere he enters with what he had on clearing the
// region before.
const RegionClearResult& startOf(int regionIdx) {
  return regionIdx == common::RegionIdx::kIntro
             ? RegionClearResults::getStart()
             : RegionClearResults::get(RegionInfo::getLastRegionIdx(regionIdx));
}

// Two halves make a heart, so 7 gives "3.5" and 6 gives "3".
std::string hearts(int halfHearts) { return std::to_string(halfHearts / 2) + (halfHearts % 2 ? ".5" : ""); }

}  // namespace

bool ClearResultViewer::init(int regionIdx) {
  const RegionClearResult& shown = startOf(regionIdx);
  if (!shown.isCleared()) return false;
  regionIdx_ = regionIdx;

  addPicture(*this, "clearResultViewer.png", {{}, Anchor::kBottom});
  if (weaponIcon* icon = weaponIcon::create(common::itemInfoTable::get(shown.weaponID))) {
    icon->setPosition({-22, 88});
    addChild(icon);
  }

  // A label that could not be made leaves a null in its readout, which `Readout::show` passes
  // over.
  const auto readout = [this](Vec2 position, float scale, std::string text) {
    return Readout{addFigures(*this, std::move(text), {position, Anchor::kBottomLeft, 0, scale})};
  };
  hp_ = readout({-24, 137}, 1, hearts(shown.remainHP));
  maxHp_ = readout({-24, 123}, 1, "");
  keys_ = readout({22, 117}, 1, std::to_string(shown.remainKEY));
  money_ = readout({-24, 108}, 1, std::to_string(shown.remainGOLD));
  reinforce_ = readout({14, 66}, 2, std::to_string(shown.weaponREINFORCE));
  attack_ = readout({-2, 44}, 2, "");
  attackSpeed_ = readout({-2, 22}, 2, "");
  moveSpeed_ = readout({-2, 0}, 2, "");
  return true;
}

void ClearResultViewer::onEnter() {
  const RegionClearResult& shown = startOf(regionIdx_);
  if (shown.isCleared()) show(shown);
  Node::onEnter();
}

// Coloured against what he took into the region before, as that stands now.
void ClearResultViewer::show(const RegionClearResult& shown) {
  const RegionClearResult& before =
      RegionClearResults::get(RegionInfo::getLastRegionIdx(RegionInfo::getLastRegionIdx(regionIdx_)));
  const auto base = common::veskStatInfoTable::get(common::veskStatInfo::kHeroIdx);
  // `value` can be just the bonus within the figure shown. Base stats and permanent upgrades would
  // count equally on both sides, so they are left out of the comparison: a bonus of 3 against 1
  // before takes the high colour, whatever the total reads.
  const auto showAgainst = [](Readout& readout, std::string text, int value, int reference) {
    // Has to come first, since `show` picks the colour from it.
    readout.reference = reference;
    readout.show(std::move(text), value);
  };

  showAgainst(hp_, hearts(shown.remainHP), shown.remainHP, before.remainHP);
  showAgainst(maxHp_, hearts(base->hpAmount + UserStats::get_AdditionalHP() + shown.instantHP),
              shown.instantHP, before.instantHP);
  showAgainst(keys_, std::to_string(shown.remainKEY), shown.remainKEY, before.remainKEY);
  showAgainst(money_, std::to_string(shown.remainGOLD), shown.remainGOLD, before.remainGOLD);
  showAgainst(reinforce_, std::to_string(shown.weaponREINFORCE), shown.weaponREINFORCE,
              before.weaponREINFORCE);
  showAgainst(attack_, std::to_string(base->atk + UserStats::get_AdditionalATK() + shown.instantATK),
              shown.instantATK, before.instantATK);
  showAgainst(attackSpeed_, std::to_string(base->atkSpd + shown.instantATKSPD), shown.instantATKSPD,
              before.instantATKSPD);
  showAgainst(moveSpeed_, std::to_string(base->spd + shown.instantMOVESPD), shown.instantMOVESPD,
              before.instantMOVESPD);
}

}  // namespace zald::UI
