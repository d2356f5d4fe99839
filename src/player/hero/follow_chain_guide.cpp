/*
 * Walks the hero from point to point along a guide chain. MainPhase loads the chain into a Route
 * that its two children share by reference: FindState picks the next target, WalkState goes there
 * and counts it, and so on until the route is walked. Around them followChainGuide picks the
 * facing and the animation from his actual speed.
 */
#include "player/hero/follow_chain_guide.h"

#include "framework/game_object_manager.h"
#include "level/zone.h"
#include "player/hero/player_node.h"

namespace AI::Player {
namespace {

struct Route {
  bool isWalked() const { return count >= indexes.size(); }

  std::vector<int> indexes;  // Of guide points.
  size_t count = 0;          // How many of them he has reached.
  Vec2 target;
};

class FindState : public FSM::State {
 public:
  explicit FindState(Route& route) : route_(route) {}

  void update(float) override {
    // Past the last point there is no index to read, so it waits here for MainPhase to leave. An
    // empty route ends up here at once.
    if (route_.isWalked()) return;
    route_.target = Play::getGuideInfo(route_.indexes[route_.count]);
    onTransition();
  }

 private:
  Route& route_;
};

// Arrival is judged by the distance covered, so he cannot miss the point and circle it.
class WalkState : public HeroState {
 public:
  explicit WalkState(Route& route) : route_(route) {}

  void onEnter() override {
    start_ = hero().getPosition();
    velocity_ = (route_.target - start_).normalized() * hero().moveSpeed;
  }

  void update(float dt) override {
    // From (0, 0) to (30, 40) he has arrived when he is 50 away from the start, wherever that is.
    // If he starts on the target, 0 < 0 fails and the point counts at once.
    if (start_.distance(hero().getPosition()) < start_.distance(route_.target))
      return hero().steer(velocity_, hero().acceleration, dt);
    ++route_.count;
    onTransition();
  }

  void onExit() override {
    State::onExit();
    hero().clearLinearVelocity();
  }

 private:
  Route& route_;
  Vec2 start_;
  Vec2 velocity_;
};

class MainPhase : public FSM::Package {
 public:
  // The chain's number is the value with which the parent was entered.
  explicit MainPhase(const zald::ValuePtr& chain) : chain_(chain) {
    enum Child { kFind, kWalk };

    addState(new FindState(route_), true)->addNormalTransition(kWalk);
    addState(new WalkState(route_))->addNormalTransition(kFind);
  }

  void onEnter() override {
    // Assigned in place, as the children hold references to it, and filled before Package::onEnter
    // starts them.
    route_ = {};
    if (const Zone* zone = Play::getPlayZone())
      route_.indexes = zone->getGuideChain(zald::valueOf(chain_).getIntValue());
    Package::onEnter();
  }

  void update(float dt) override {
    Package::update(dt);
    if (route_.isWalked()) onTransition();
  }

 private:
  const zald::ValuePtr& chain_;
  Route route_;
};

Facing facingAlong(Vec2 velocity) {
  // The longer axis wins and a tie goes to the vertical one: (3, -3) faces down. Zero would also
  // give down, so the caller asks only while he moves.
  if (std::abs(velocity.x) > std::abs(velocity.y)) return velocity.x > 0 ? Facing::kRight : Facing::kLeft;
  return velocity.y > 0 ? Facing::kUp : Facing::kDown;
}

}  // namespace

followChainGuide::followChainGuide() {
  addState(new MainPhase(value1()), true)->addNormalTransition(FSM::kLeave);
}

void followChainGuide::onEnter() {
  puppet().loop(kIdleAnimations);
  Package::onEnter();
}

void followChainGuide::update(float dt) {
  // Read before the children run, so it is the speed left by the tick before. When he stops, he
  // keeps his last facing.
  const Vec2 velocity = hero().getLinearVelocity();
  const bool isMoving = velocity.length() > 0;
  if (isMoving) puppet().face(facingAlong(velocity));
  puppet().keepLooping(isMoving ? kWalkAnimations : kIdleAnimations);
  Package::update(dt);
}

}  // namespace AI::Player
