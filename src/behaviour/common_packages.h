#pragma once

#include "framework/ani.h"
#include "framework/b2_node.h"

// Small packages that behaviours put into their trees. Each leaves through its first normal transition.
namespace AI::CommonPackage {

// Plays an animation for as long as it is current; it never leaves by itself.
class Animation : public FSM::Package {
 public:
  explicit Animation(zald::ani::eIdx animation = zald::ani::kNone, bool repeat = false) {
    setup(animation, repeat);
  }
  void setup(zald::ani::eIdx animation, bool repeat);

  void onEnter() override;
  void onExit() override;

 private:
  zald::ani::eIdx animation_;
  bool repeat_;
};

// Plays an animation and leaves when it ends.
class AnimationOnce : public FSM::Package {
 public:
  explicit AnimationOnce(zald::ani::eIdx animation = zald::ani::kNone) : animation_(animation) {}
  void setup(zald::ani::eIdx animation) { animation_ = animation; }

  void onEnter() override;
  void onExit() override;

 private:
  void aniEnd() { onTransition(); }

  zald::ani::eIdx animation_;
};

// Leaves once the body is more than the local value "arg" from where it entered.
class B2DistanceCheck : public FSM::PackageOf<zaldB2Node> {
 public:
  // A float, or a shared value that may change later.
  template <class Distance>
  explicit B2DistanceCheck(const Distance& distance) {
    localValues().addValue(Key::kArg, distance);
  }

  void onEnter() override;
  void update(float dt) override;

 private:
  Vec2 start_;
  zald::ValuePtr distance_;
};

// Leaves after more than the local value "arg" in seconds.
class TimeCheck : public FSM::Package {
 public:
  // A float, or a shared value that may change later.
  template <class Seconds>
  explicit TimeCheck(const Seconds& seconds) {
    localValues().addValue(Key::kArg, seconds);
  }

  void onEnter() override;
  void update(float dt) override;

 private:
  float elapsed_ = 0;
  zald::ValuePtr seconds_;
};

// A fork: every limit-th stay leaves by the second transition, the others by the first.
class OnEnterCounter : public FSM::Package {
 public:
  explicit OnEnterCounter(int limit) : limit_(limit) {}

  void onEnter() override;
  void update(float dt) override;

 private:
  int limit_;
  int count_ = 0;
};

// The music of a boss that waits to be woken.
class BossBattleReadyBGM : public FSM::Package {
 public:
  void onEnter() override;
  void update(float dt) override;

 private:
  bool musicStarted_ = false;
};

// The music of the fight, for as long as it is current.
class BossBattleBGM : public FSM::Package {
 public:
  void onEnter() override;
  void onExit() override;
};

}  // namespace AI::CommonPackage

namespace AI::Player {

// Brakes the body to a stop.
class SlowDownAndStopPackage : public FSM::PackageOf<zaldB2Node> {
 public:
  explicit SlowDownAndStopPackage(float brakeGain = kBrakeGain) : gain(brakeGain) {}

  void update(float dt) override;

  float gain;
};

}  // namespace AI::Player
