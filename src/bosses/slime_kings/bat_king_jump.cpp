#include "bosses/slime_kings/bat_king_jump.h"

#include "bosses/slime_kings/shared_states.h"
#include "enemies/teleport.h"
#include "level/game_camera.h"
#include "level/zone.h"
#include "platform/director.h"
#include "tables/setting.h"

namespace AI::BatKing {
namespace {

using SlimeKing::PoseState;
using NormalAttackReadyState = SlimeKing::SquashState;

class FlightState : public TimedBossAction {
 protected:
  // The view sets off `fromSight` lengths of the way out of sight above the ground, and moves by `lengths`
  // of the way within the time. On a window taller than the design's, the way is the longer.
  Steps fly(float fromSight, float lengths, float seconds) {
    const float window = director().getWinSize().height;
    const float outOfSight = window + owner().getViewSize().height;
    const float screen = window / common::Setting::baseHeight;
    for (float clock = 0; clock <= seconds;) {
      owner().setViewPositionY(owner().getViewPosition_origin().y + outOfSight * fromSight +
                               outOfSight * screen * lengths * clock / seconds);
      clock += co_await nextUpdate();
    }
  }
};

class NormalAttackFlyState : public FlightState {
 public:
  explicit NormalAttackFlyState(ani::eIdx pose) : pose_(pose) {}

 private:
  Steps steps() override {
    owner().setActiveB2Body(false);
    owner().runAniOnce(pose_);
    co_await fly(0, 1, 0.8f);
  }

  ani::eIdx pose_;
};

// The target is followed for a moment, and has the rest of the flight to get away.
class NormalAttackFlyMoveState : public TimedBossAction {
  Steps steps() override {
    owner().getView()->setVisible(false);
    float clock = 0;
    while (clock <= 0.3f) clock += co_await nextUpdate();
    const Vec2 landing = landingPoint();
    co_await moreThan(0.5f - clock);
    placeAt(owner(), landing);
  }

  void onExit() override {
    TimedBossAction::onExit();
    owner().getView()->setVisible(true);
  }

  // On the target, but in the middle of its cell when that has anything but floor around it.
  Vec2 landingPoint() const {
    const Zone* zone = Play::getPlayZone();
    if (!target() || !zone) return owner().getPosition();

    const Vec2 aim = bodyCenterOf(*target());
    std::optional<Vec2> spot = freeSpotNear(aim, MoveType::kGround, {-1, 0, 1});
    if (!spot) return aim;

    const GridCell cell = zone->positionToGridIdx(*spot);
    const Vec2 middle = zone->gridIdxToPosition(cell);
    for (const int dx : {-1, 0, 1}) {
      for (const int dy : {-1, 0, 1}) {
        if (zone->isAvailableTileForGroundObject({cell.x + dx, cell.y + dy})) continue;
        if (dx != 0) spot->x = middle.x;
        if (dy != 0) spot->y = middle.y;
      }
    }
    return *spot - Vec2{0, owner().getInfo().bodyRect.origin.y};
  }
};

class NormalAttackFallState : public FlightState {
  Steps steps() override {
    co_await fly(1, -1, 0.25f);
    if (gameCamera* camera = Play::getGameCamera()) camera->send(Message::CAMERA_SHAKE_ONCE);
  }

  void onExit() override {
    FlightState::onExit();
    owner().initViewPosition();
  }
};

class NormalAttackSleepState : public PoseState {
 public:
  using PoseState::PoseState;

 private:
  void onEnter() override {
    owner().setActiveB2Body(true);
    PoseState::onEnter();
  }
};

}  // namespace

NormalAttackPhase::NormalAttackPhase(const Tuning& tuning) {
  enum Child { kWindUp, kTakeOff, kHover, kFall, kRest };

  // The jump always winds up: none at all counts as a second.
  const float windUpTime = tuning.windUpTime == 0 ? 1 : tuning.windUpTime;
  addState(new NormalAttackReadyState(windUpTime, {0.12f, 0.135f}, tuning.windUpPose), true)
      ->addNormalTransition(kTakeOff);
  addState(new NormalAttackFlyState(tuning.flyPose))->addNormalTransition(kHover);
  addState(new NormalAttackFlyMoveState)->addNormalTransition(kFall);
  addState(new NormalAttackFallState)->addNormalTransition(kRest);
  addState(braking(new NormalAttackSleepState(tuning.restPose)))
      ->addTimerTransition(FSM::kLeave, tuning.landingRestTime);
}

void NormalAttackPhase::onExit() {
  Package::onExit();
  owner().initViewPosition();
  owner().setActiveB2Body(true);
}

}  // namespace AI::BatKing
