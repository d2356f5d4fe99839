/*
 * Carries out what the hero's states ask of him: turning, walking, showing an action and firing. A
 * Puppet keeps nothing of its own, so states can make one for each call; the facing lives on the
 * blackboard. Keys come from the HUD, and without one he counts as having none pressed and no
 * direction.
 */
#include "player/hero/hero_state.h"

#include <optional>

#include "framework/game_object_manager.h"
#include "player/hero/player_node.h"
#include "player/hud/ui_layer.h"
#include "player/input/input_device.h"
#include "player/items/inventory.h"
#include "player/items/weapon.h"

namespace AI::Player {
namespace {

// A fixed gain, so the hero's own acceleration plays no part in the walk by keys.
constexpr float kWalkGain = 700;

// In degrees clockwise from up.
std::optional<float> angleOf(Facing facing) {
  switch (facing) {
    case Facing::kUp: return 0;
    case Facing::kRight: return 90;
    case Facing::kDown: return 180;
    case Facing::kLeft: return 270;
  }
  // The facing is cast from a blackboard number. One outside 0 to 3 ends here, and then nothing is
  // fired.
  return std::nullopt;
}

}  // namespace

zald::ani::eIdx FacingAnimations::of(Facing facing) const {
  switch (facing) {
    case Facing::kDown: return front;
    case Facing::kLeft:
    case Facing::kRight: return side;
    case Facing::kUp: return back;
  }
  return zald::ani::kNone;
}

HeldKeys HeldKeys::poll() {
  const uiLayer* hud = Play::getUILayer();
  if (!hud) return {};
  return {.arrows = zald::sumOfArrows([hud](KeyCode key) { return hud->isKeyPressed(key); }),
          .attack = hud->AttackKeyPressed(),
          .subWeapon = hud->SubWeaponKeyPressed(),
          .skill = hud->SkillKeyPressed()};
}

Facing Puppet::facing() const { return static_cast<Facing>(blackboard_[Key::kMoveDir].getIntValue()); }

void Puppet::face(Facing facing) const { blackboard_.set(Key::kMoveDir, static_cast<int>(facing)); }

void Puppet::turnWithKeys() const {
  const Vec2 arrows = HeldKeys::poll().arrows;
  const bool facesSideways = facing() == Facing::kLeft || facing() == Facing::kRight;
  // Facing right with right and up held, he stays right; facing up with the same keys, he stays
  // up. Facing down with left and up held, he turns up.
  if (arrows.x != 0 && (facesSideways || arrows.y == 0)) {
    face(arrows.x > 0 ? Facing::kRight : Facing::kLeft);
  } else if (arrows.y != 0) {
    face(arrows.y > 0 ? Facing::kUp : Facing::kDown);
  }
}

void Puppet::walkWithKeys(float dt) const {
  const uiLayer* hud = Play::getUILayer();
  const Vec2 direction = hud ? hud->getInputDir().normalized() : Vec2{};
  // Normalized, so a diagonal is no faster: at speed 100 it gives about 71 on each axis. The
  // default translate is added after the scaling and moves him even with no key held.
  hero_.steer(direction * hero_.moveSpeed + hero_.getDefaultTranslate(), kWalkGain, dt);
}

void Puppet::mirrorToFacing() const {
  // Starts from the absolute value, so that repeated calls do not flip him back and forth.
  const float scale = std::abs(hero_.getViewScaleX());
  hero_.setViewScaleX(facing() == Facing::kLeft ? -scale : scale);
}

void Puppet::loop(const FacingAnimations& animations) const {
  hero_.runAniRepeat(animations.of(facing()));
  mirrorToFacing();
}

void Puppet::keepLooping(const FacingAnimations& animations) const {
  hero_.keepAniRepeating(animations.of(facing()));
  mirrorToFacing();
}

void Puppet::playOnce(const FacingAnimations& animations, std::function<void()> onEnd) const {
  hero_.runAniCallback(animations.of(facing()), std::move(onEnd));
  mirrorToFacing();
}

void Puppet::fireWeapon(Vec2 from) const {
  const auto& weapon = zald::Inventory::getWeapon();
  const auto angle = angleOf(facing());
  if (weapon && angle) weapon->generateBullet(&hero_, from, *angle);
}

void Puppet::fireSkill() const {
  const auto& weapon = zald::Inventory::getWeapon();
  const auto angle = angleOf(facing());
  // The ready check keeps a skill key that is held down from firing in every tick.
  if (weapon && weapon->isSkillReady() && angle)
    weapon->generateSkillBullet(&hero_, hero_.getHitAreaCenter(), *angle);
}

void Puppet::fireSubWeapon() const {
  // Whether he has a sub-weapon to use is left to the inventory; only the facing is checked here.
  if (const auto angle = angleOf(facing())) zald::Inventory::useSubWeapon(hero_.getHitAreaCenter(), *angle);
}

}  // namespace AI::Player
