#pragma once

#include "framework/fsm.h"
#include "platform/label.h"

// States that zone scripts share. Each leaves by its normal transition.
namespace AI::ZoneAI_CommonPackage {

// Unfreezes the room but for the hero.
void resumeEnemies();

// The same as a state.
class resumeAllEnemyState : public FSM::State {
 public:
  void update(float dt) override;
};

// Unfreezes the room.
class resumeAllActorState : public resumeAllEnemyState {
 public:
  void update(float dt) override;
};

// Puts a text on the HUD, at first unseen. Its children run all the while.
class ScriptTextPackage : public FSM::Package {
 public:
  void onEnter() override;

  int textIdx = 0;
  int zOrder = 31;
  Vec2 position;
  int tag = 0;

 protected:
  enum class Phase { kWait, kFadeIn, kShow, kFadeOut, kOver };

  void start(Phase phase);
  // Both are true once the fade is complete.
  bool fadeIn();
  bool fadeOut();

  RefPtr<Label> label_;
  Phase phase_ = Phase::kWait;
  float elapsed_ = 0;
};

// Fades the text in, shows it, and fades it out.
class EndingScriptViewState : public ScriptTextPackage {
 public:
  void onEnter() override;
  void update(float dt) override;
  void onExit() override;

  float displayTime = 2;
};

// Waits, then fades the text in for good.
class EndingScriptViewState_ShowOnly : public ScriptTextPackage {
 public:
  void update(float dt) override;

  bool leave = true;
  float waitTime = 0;
};

}  // namespace AI::ZoneAI_CommonPackage
