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

const RegionClearResult& startOf(int regionIdx) {
  return regionIdx == common::RegionIdx::kIntro
             ? RegionClearResults::getStart()
             : RegionClearResults::get(RegionInfo::getLastRegionIdx(regionIdx));
}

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

  const RegionClearResult& before =
      RegionClearResults::get(RegionInfo::getLastRegionIdx(RegionInfo::getLastRegionIdx(regionIdx)));
  const auto readout = [this](Vec2 position, float scale, int reference) {
    return Readout{addFigures(*this, "", {position, Anchor::kBottomLeft, 0, scale}), reference};
  };
  hp_ = readout({-24, 137}, 1, before.remainHP);
  maxHp_ = readout({-24, 123}, 1, before.instantHP);
  keys_ = readout({22, 117}, 1, before.remainKEY);
  money_ = readout({-24, 108}, 1, before.remainGOLD);
  reinforce_ = readout({14, 66}, 2, before.weaponREINFORCE);
  attack_ = readout({-2, 44}, 2, before.instantATK);
  attackSpeed_ = readout({-2, 22}, 2, before.instantATKSPD);
  moveSpeed_ = readout({-2, 0}, 2, before.instantMOVESPD);
  return true;
}

void ClearResultViewer::onEnter() {
  const RegionClearResult& shown = startOf(regionIdx_);
  const auto base = common::veskStatInfoTable::get(common::veskStatInfo::kHeroIdx);

  hp_.show(hearts(shown.remainHP), shown.remainHP);
  maxHp_.show(hearts(base->hpAmount + UserStats::get_AdditionalHP() + shown.instantHP), shown.instantHP);
  keys_.show(shown.remainKEY, shown.remainKEY);
  money_.show(shown.remainGOLD, shown.remainGOLD);
  reinforce_.show(shown.weaponREINFORCE, shown.weaponREINFORCE);
  attack_.show(base->atk + UserStats::get_AdditionalATK() + shown.instantATK, shown.instantATK);
  attackSpeed_.show(base->atkSpd + shown.instantATKSPD, shown.instantATKSPD);
  moveSpeed_.show(base->spd + shown.instantMOVESPD, shown.instantMOVESPD);
  Node::onEnter();
}

}  // namespace zald::UI
