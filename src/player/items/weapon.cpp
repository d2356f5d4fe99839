/*
 * Runs the hero's weapon: its ordinary shots, its skill shots and the stacks that pay for some of
 * them. The record's skillUseType decides whether a skill shot replaces the ordinary one, comes
 * along with it, or is asked for through generateSkillBullet(). Points collect into stacks, by
 * time for weapons of that kind, and the HUD is told as they change. update() drives both the
 * timed points and the cool-down.
 */
#include "player/items/weapon.h"

#include <algorithm>

#include "framework/random.h"
#include "player/bullets/bullet.h"
#include "player/hud/ui_layer.h"
#include "tables/item_info.h"

namespace zald {
namespace {

constexpr char kProjectile[] = "projectile";
constexpr char kSkillProjectile[] = "skillProjectile";
constexpr int kRandomSkillPercent = 23;
constexpr float kRegenSeconds = 0.5f;

}  // namespace

void Weapon::Stat::init() {
  const Json stat = item->data["stat"];
  const Json levels = stat["atk"];
  // The level is clamped to the list, so one past the end uses the last entry. The empty case is
  // handled first because the clamp would have no valid range. Speed and cool-down use their first
  // entry at any level.
  atk = levels.empty() ? 0 : levels[std::clamp(reinforceLevel, 0, levels.size() - 1)].asInt();
  spd = stat["spd"][0].asFloat(spd);
  cool = stat["cool"][0].asFloat(cool);
}

void Weapon::Stat::update(float dt) { coolLeft = std::max(coolLeft - dt, 0.f); }

bool Weapon::Stat::atkReinforce() {
  // The last entry is the top level: with 5 entries the levels run from 0 to 4, and at 4 the call
  // is refused.
  if (reinforceLevel >= item->data["stat"]["atk"].size() - 1) return false;
  ++reinforceLevel;
  // Reads the attack again for the new level; without it only the number would change.
  init();
  if (uiLayer* hud = Play::getUILayer()) hud->updateWeaponAtkReinforce(reinforceLevel);
  return true;
}

std::shared_ptr<Weapon> Weapon::create(ItemInfo item, int reinforceLevel) {
  return item ? std::make_shared<Weapon>(std::move(item), reinforceLevel) : nullptr;
}

Weapon::Weapon(ItemInfo item, int reinforceLevel) : stat_{std::move(item), reinforceLevel} {
  const Json& data = stat_.item->data;
  skillUseType_ = data["skillUseType"].asEnum<SkillUseType>();
  skillPointRegenType_ = data["skillPointRegenType"].asEnum<SkillPointRegenType>();
  // A new weapon starts with its stacks full.
  maxSkillStack_ = skillStack_ = data["maxSkillStack"].asInt();
  skillPointPerStack_ = data["skillPointPerStack"].asInt();
  stat_.init();
}

// A random skill replaces the ordinary shot, while an automatic one is fired along with it. The
// type is tested first, so other weapons neither roll nor spend a stack. The spending comes before
// skillPointRegenerateWithFire(), because recoverySkillPoint() adds nothing while the stacks are
// full.
void Weapon::generateBullet(Node* shooter, Vec2 position, float angleDeg) {
  const bool skillInstead = skillUseType_ == SkillUseType::kRandom && rollRandomSkill();
  const bool skillAsWell = skillUseType_ == SkillUseType::kAutomatic && spendSkillStack();
  if (skillAsWell) showSkillPoint();
  if (skillInstead || skillAsWell) fire(kSkillProjectile, shooter, position, angleDeg);
  skillPointRegenerateWithFire();
  if (!skillInstead) fire(kProjectile, shooter, position, angleDeg);
}

void Weapon::generateSkillBullet(Node* shooter, Vec2 position, float angleDeg) {
  // A free skill costs nothing, and a key skill needs a stack. For the other types this does
  // nothing.
  const bool used =
      skillUseType_ == SkillUseType::kFree || (skillUseType_ == SkillUseType::kKey && spendSkillStack());
  if (used && stat_.item->data.has(kSkillProjectile)) fire(kSkillProjectile, shooter, position, angleDeg);
}

bool Weapon::rollRandomSkill() {
  const bool lucky = common::ZaldMath::getRandom_Int(0, 100) <= kRandomSkillPercent;
  // The counter caps bad luck: once kMostShotsBetweenSkills ordinary shots have gone by in a row,
  // the next one is a skill whatever the roll. Any skill sets it back to 0.
  const bool skill = lucky || shotsSinceSkill_ >= kMostShotsBetweenSkills;
  shotsSinceSkill_ = skill ? 0 : shotsSinceSkill_ + 1;
  return skill;
}

bool Weapon::spendSkillStack() {
  if (!isSkillReady()) return false;
  --skillStack_;
  stat_.beginCool();
  showSkillStack();
  return true;
}

void Weapon::fire(const char* projectileKey, Node* shooter, Vec2 position, float angleDeg) const {
  Bullet::fire({.projectile = stat_.item->data[projectileKey].asInt(),
                .generator = shooter,
                .position = position,
                .direction = common::directionOfAngle(angleDeg),
                .angle = angleDeg,
                .filter = Filters::kHeroWeaponBullet,
                .tag = gameNodeTag::PLAYER_WEAPON_BULLET,
                .atk = stat_.atk,
                .layer = common::playLayerIdx::kTop});
}

void Weapon::update(float dt) {
  regenTimer_ += dt;
  if (regenTimer_ > kRegenSeconds) {
    // Time past the half second is dropped, and one call gives at most one point. With steps of
    // 0.3 the second reaches 0.6, gives a point and starts again from 0.
    regenTimer_ = 0;
    regenerate(SkillPointRegenType::kPerTime);
  }
  stat_.update(dt);
}

void Weapon::regenerate(SkillPointRegenType cause) {
  // Only the cause named in the weapon's record earns a point.
  if (cause == skillPointRegenType_) recoverySkillPoint(1);
}

void Weapon::recoverySkillPoint(unsigned points) {
  if (skillStack_ >= maxSkillStack_) return;
  skillPoint_ += static_cast<int>(points);
  if (skillPoint_ >= skillPointPerStack_) {
    ++skillStack_;
    // Surplus points carry over unless the stacks are now full. At 10 points per stack, 8 + 5 = 13
    // adds a stack and keeps 3, or keeps 0 if that was the last stack. One call adds at most one
    // stack.
    skillPoint_ = skillStack_ < maxSkillStack_ ? skillPoint_ - skillPointPerStack_ : 0;
    showSkillStack();
  }
  showSkillPoint();
}

void Weapon::showSkillStack() const {
  if (uiLayer* hud = Play::getUILayer())
    hud->updateSkillStack(maxSkillStack_, skillStack_, skillUseType_ == SkillUseType::kKey);
}

void Weapon::showSkillPoint() const {
  if (uiLayer* hud = Play::getUILayer()) hud->updateSkillPoint(skillPointPerStack_, skillPoint_);
}

}  // namespace zald
