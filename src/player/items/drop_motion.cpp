/*
 * Drives the height of a dropped item's picture and, for the hop, the slide of its body over the
 * floor. In the hop, MovePhase steers while its two child states raise and lower the picture; a
 * short landing and a resting state follow. They share the blackboard: it holds the launch
 * velocity, read on entering MovePhase, and the obstacle mask, which the child states swap and the
 * ray probe reads. The falling drop has no sideways movement: it waits for a twinkle, lowers the
 * picture and ends.
 */
#include "player/items/drop_motion.h"

#include <algorithm>
#include <optional>

#include "behaviour/common_packages.h"
#include "framework/effect.h"
#include "framework/random.h"
#include "framework/ray.h"
#include "player/items/item.h"
#include "tables/item_info.h"

namespace AI::ItemAI {
namespace {

using zald::Item;

// What the hop bounces off. On its way up the item clears boxes, such as the one it came out of.
constexpr int kRisingObstacles = FilterBit::kAnyWall;
constexpr int kFallingObstacles = kRisingObstacles | FilterBit::kMapObject | FilterBit::kWallLike;

class MoveUpState : public FSM::StateOf<Item> {
 public:
  // At 80 against a gravity of 160, the rise lasts about half a second and reaches a height of
  // about 20.
  void onEnter() override {
    speed_ = kLaunchSpeed;
    owner().setViewPositionY(0);
    blackboard().set(Key::kCategoryBit, kRisingObstacles);
  }

  void update(float dt) override {
    speed_ -= kGravity * dt;
    // Tested before the picture is moved, so this state never lowers it.
    if (speed_ <= 0) return onTransition();
    owner().setViewPositionY(owner().getViewPositionY() + speed_ * dt);
  }

 private:
  static constexpr float kLaunchSpeed = 80;
  static constexpr float kGravity = 160;

  float speed_ = 0;
};

class MoveDownState : public FSM::StateOf<Item> {
 public:
  void onEnter() override {
    speed_ = 0;
    blackboard().set(Key::kCategoryBit, kFallingObstacles);
  }

  void update(float dt) override {
    // From a height of 20 the fall takes about 0.3 seconds and ends near 126, below the top speed.
    speed_ = std::min(speed_ + kGravity * dt, kTopSpeed);
    const float height = owner().getViewPositionY();
    // A step may end below the floor; the next update finds that here and puts the picture back at
    // 0 before leaving.
    if (height <= 0) {
      owner().setViewPositionY(0);
      return onTransition();
    }
    owner().setViewPositionY(height - speed_ * dt);
  }

 private:
  static constexpr float kTopSpeed = 150;
  static constexpr float kGravity = 400;

  float speed_ = 0;
};

// Slides the item over the floor for as long as its picture is in the air.
class MovePhase : public FSM::PackageOf<Item> {
 public:
  MovePhase() {
    enum Child { kUp, kDown };
    addState(new MoveUpState, true)->addNormalTransition(kDown);
    addState(new MoveDownState)->addNormalTransition(FSM::kLeave);
  }

  void onEnter() override {
    owner().runAniRepeat(zald::ani::kIdle);
    const Vec2 velocity = toVec2(blackboard()[Key::kMoveSpeed].getb2Vec2Value());
    // Speed and direction are kept apart so that a bounce turns the item without slowing it.
    speed_ = velocity.length();
    direction_ = velocity.normalized();
    Package::onEnter();
  }

  void update(float dt) override {
    // The falling state leaves without a successor, so having no child means that the picture has
    // landed.
    if (!currentChild()) return onTransition();

    if (const auto normal = obstacleAhead()) {
      // Mirrors the direction at the surface. Moving along (0.6, -0.8) against a normal of (0, 1),
      // the dot product is -0.8 and the result is (0.6, 0.8). Normalizing again keeps rounding
      // errors from building up over several bounces.
      direction_ = (direction_ - *normal * (2 * normal->dot(direction_))).normalized();
    }
    owner().steer(direction_ * speed_, kMoverGain, dt);
    Package::update(dt);
  }

  void onExit() override {
    owner().clearLinearVelocity();
    Package::onExit();
  }

 private:
  static constexpr float kProbeMargin = 3;

  // The normal of the nearest surface that the item is about to reach.
  std::optional<Vec2> obstacleAhead() const {
    const int obstacles = blackboard()[Key::kCategoryBit].getIntValue();
    // The diagonal of the body plus a margin: a body of 12 by 16 gives 20 + 3 = 23. Starting from
    // the centre, the ray thus looks well past the item's own edge.
    const float reach = owner().getItemInfo()->bodyRect.size.toVec2().length() + kProbeMargin;
    const Vec2 from = owner().getBodyAreaCenter();
    const Vec2 body = owner().getB2Position();

    std::optional<zald::RayHit> nearest;
    zald::castRay(from, from + direction_ * reach, [&](const zald::RayHit& hit) {
      // A surface counts when its filter group is 0 and it shares at least one bit with the
      // current mask.
      const bool blocks = hit.filter.group == 0 && (hit.filter.category & obstacles) != 0;
      // Hits need not arrive in order of distance, so they are compared as they come in.
      if (blocks && (!nearest || body.distance(hit.point) < body.distance(nearest->point))) nearest = hit;
      return true;
    });
    return nearest ? std::optional(nearest->normal) : std::nullopt;
  }

  Vec2 direction_;
  float speed_ = 0;
};

class LandingState : public FSM::StateOf<Item> {
 public:
  void onEnter() override { owner().clearLinearVelocity(); }
};

// A twinkle announces the item, high above its spot.
class ShowToSkyState : public FSM::StateOf<Item> {
 public:
  void onEnter() override {
    owner().setViewPositionY(owner().getViewPosition_origin().y + kHeight);
    owner().runAniOnce(zald::ani::kSleep);

    zald::Effect* twinkle = zald::Effect::create({}, EffectId::kSkyTwinkle);
    twinkle_.hold(twinkle);
    owner().getView()->addChild(twinkle);
    // Without an idle animation no callback would come, so the wait counts as over at once. The
    // flag is set before the animation starts, so that it cannot overwrite what the callback
    // reports.
    done_ = !twinkle || !twinkle->hasAni(zald::ani::kIdle);
    if (twinkle) twinkle->runAniCallback(zald::ani::kIdle, [this] { done_ = true; });
  }

  void update(float) override {
    // The callback just sets the flag; the change of state happens here, within the normal update.
    if (!done_) return;
    owner().runAniOnce(zald::ani::kIdle);
    onTransition();
  }

  void onExit() override {
    // The callback points into this state, so the animation is stopped before the handle gives up
    // the effect.
    if (twinkle_) twinkle_.get()->stopAni();
    twinkle_.end();
    State::onExit();
  }

 private:
  static constexpr float kHeight = 100;

  zald::EffectHandle twinkle_;
  bool done_ = false;
};

// Gathers speed, then slows over the last quarter for a soft landing.
class FallingDownState : public FSM::StateOf<Item> {
 public:
  void onEnter() override {
    // Falling from 100 to 0, braking starts at a height of 25.
    brakeHeight_ = std::lerp(owner().getViewPositionY(), restHeight(), kShareBeforeBraking);
    speed_ = 0;
  }

  void update(float dt) override {
    const float height = owner().getViewPositionY();
    // In that fall the item reaches 80 after about 27 units, and braking brings it down to 16
    // within about 19. The lower limit matters: braking to zero would take 20 units and leave the
    // item hanging 5 above its spot.
    speed_ = height > brakeHeight_ ? std::min(speed_ + kAcceleration * dt, kTopSpeed)
                                   : std::max(speed_ - kBraking * dt, kLandingSpeed);
    const float next = height - speed_ * dt;
    owner().setViewPositionY(std::max(next, restHeight()));
    // Tests the unclamped height, so an item that lands exactly on its spot leaves one update
    // later.
    if (next < restHeight()) onTransition();
  }

 private:
  static constexpr float kTopSpeed = 80;
  static constexpr float kAcceleration = 1.5f * kTopSpeed;
  static constexpr float kBraking = 2 * kTopSpeed;
  static constexpr float kLandingSpeed = 0.2f * kTopSpeed;
  static constexpr float kShareBeforeBraking = 0.75f;

  float restHeight() const { return owner().getViewPosition_origin().y; }

  float brakeHeight_ = 0;
  float speed_ = 0;
};

}  // namespace

FSM::EnginePtr Drop::create(Item* item) {
  // The order must match that of the states added below, which the transitions refer to by number.
  enum Child { kMove, kLand, kRest };
  constexpr float kLandingSeconds = 0.1f;
  using common::ZaldMath;

  auto engine = std::make_unique<FSM::Engine>(item);
  // Taken as radians, this range still covers every direction.
  const Vec2 direction = Vec2{0, 1}.rotated(ZaldMath::getRandom_Float(1, 360));
  // The values are put on the blackboard before the states that read them. With about 0.8 seconds
  // in the air, these speeds carry the item roughly 29 to 41 units if nothing slows it.
  engine->blackboard().addValue(Key::kMoveSpeed, toB2(direction * ZaldMath::getRandom_Float(35, 50)));
  engine->blackboard().addValue(Key::kCategoryBit, kRisingObstacles);

  FSM::Package& root = engine->root();
  root.addState(new MovePhase, true)->addNormalTransition(kLand);
  root.addState(new LandingState)->addTimerTransition(kRest, kLandingSeconds);
  // This state has no transition, so the item stays in it.
  root.addState(new Player::SlowDownAndStopPackage);
  return engine;
}

FSM::EnginePtr Drop::create_Falling(Item* item) {
  enum Child { kShow, kFall };

  auto engine = std::make_unique<FSM::Engine>(item);
  engine->root().addState(new ShowToSkyState, true)->addNormalTransition(kFall);
  engine->root().addState(new FallingDownState)->addNormalTransition(FSM::kLeave);
  return engine;
}

}  // namespace AI::ItemAI
