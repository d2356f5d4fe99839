#pragma once

#include <functional>
#include <string>

#include "framework/fsm.h"
#include "level/scripts/directions.h"
#include "platform/geometry.h"

class gameCamera;

// The states that several zone scripts share, under the names the scripts give them. Each leaves by its
// normal transition 0 once done.
namespace AI::ZoneAI::ScriptStates {

// A spot in the world, looked at when a state needs it. None while what it names is missing.
using Spot = std::function<std::optional<Vec2>()>;
Spot guidePoint(int index);
Spot heroPosition();
Spot playLayerNode(std::string name);

// True the first time a script asks for the key, which it then keeps in its blackboard.
bool isFirstRun(zald::ValueContainer& blackboard, const char* key);

// Gives the hero its commands on the first update.
class HeroCommandState : public FSM::State {
 public:
  explicit HeroCommandState(std::vector<Message> commands) : commands_(std::move(commands)) {}
  void update(float dt) override;

 protected:
  void command();

 private:
  std::vector<Message> commands_;
};

struct playerHoldStartState : HeroCommandState {
  playerHoldStartState() : HeroCommandState({Message::HOLD_PLAYER}) {}
};

struct playerHoldEndState : HeroCommandState {
  playerHoldEndState() : HeroCommandState({Message::RELEASE_PLAYER}) {}
};

struct playerSupriseState : HeroCommandState {
  playerSupriseState() : HeroCommandState({Message::SURPRISE_GESTURE}) {}
};

// Starts the hero along a chain of the zone's guide points.
class Player_Move_To_TargetPosition_State : public FSM::State {
 public:
  explicit Player_Move_To_TargetPosition_State(int chain) : chain_(chain) {}
  void update(float dt) override;

 private:
  int chain_;
};

// Over when the hero is within 1 of the guide point, or has stood still for half a second short of it.
class Player_PosCheck_For_MoveToTargetPosition_State : public FSM::State {
 public:
  explicit Player_PosCheck_For_MoveToTargetPosition_State(int guidePoint) : guidePoint_(guidePoint) {}
  void onEnter() override;
  void update(float dt) override;

 private:
  int guidePoint_;
  Vec2 target_;
  Standstill standstill_;
};

// Sends the camera gliding to the spot; the first request of a scene lets go of what the camera followed.
class CameraMoveRequestState : public FSM::State {
 public:
  enum class Follow { kLetGo, kKeep };

  CameraMoveRequestState(Spot spot, float speed, Follow follow)
      : spot_(std::move(spot)), speed_(speed), follow_(follow) {}
  void update(float dt) override;

 private:
  Spot spot_;
  float speed_;
  Follow follow_;
};

inline constexpr float kPanSpeed = 200;
inline constexpr float kHurrySpeed = 400;

struct cameraMoveRequestState : CameraMoveRequestState {
  cameraMoveRequestState(Spot spot, float speed)
      : CameraMoveRequestState(std::move(spot), speed, Follow::kLetGo) {}
};

struct cameraMoveRequestState2 : CameraMoveRequestState {
  cameraMoveRequestState2(Spot spot, float speed)
      : CameraMoveRequestState(std::move(spot), speed, Follow::kKeep) {}
};

// Over when the camera has come to the spot as it was on entry; the second wait of a scene then has the
// camera follow the hero again.
class CameraMoveWaitState : public FSM::State {
 public:
  enum class Then { kStay, kFollowHero };

  CameraMoveWaitState(Spot spot, Then then) : spot_(std::move(spot)), then_(then) {}
  void onEnter() override;
  void update(float dt) override;

 private:
  Spot spot_;
  Then then_;
  std::optional<Vec2> target_;
  gameCamera* camera_ = nullptr;
};

struct cameraMoveWaitState : CameraMoveWaitState {
  explicit cameraMoveWaitState(Spot spot) : CameraMoveWaitState(std::move(spot), Then::kStay) {}
};

struct cameraMoveWaitState2 : CameraMoveWaitState {
  explicit cameraMoveWaitState2(Spot spot) : CameraMoveWaitState(std::move(spot), Then::kFollowHero) {}
};

// A single tremor of the camera, over once the camera is still.
class CameraShake : public FSM::State {
 public:
  // Whether it waits first for a glide of the camera to end.
  enum class Start { kAtOnce, kWhenStill };

  explicit CameraShake(Start start = Start::kAtOnce) : start_(start) {}
  void onEnter() override;
  void update(float dt) override;

 protected:
  // What else happens as the camera starts to shake.
  virtual void onShake() {}

 private:
  Start start_;
  int started_ = 0;
  int shakeValue_ = 0;
};

// The actors with the given monster indices come in, one rank a second, each rank side by side on the
// guide points given. The k-th actor of all walks chain k.
class enemyAction : public FSM::State {
 public:
  enemyAction(std::vector<int> monsterIndices, std::vector<int> guidePoints)
      : monsterIndices_(std::move(monsterIndices)), guidePoints_(std::move(guidePoints)) {}
  void onEnter() override;
  void update(float dt) override;

 private:
  std::vector<int> monsterIndices_;
  std::vector<int> guidePoints_;
  Cast list_;
  size_t next_ = 0;
  int chain_ = 0;
  float timer_ = 0;
};

// The captain names the quarry and then the attack, and his troops answer. Skipped without a captain.
class bossOrderState : public FSM::State {
 public:
  // Whether a later stay starts the order over.
  enum class Again { kFromTheStart, kWhereItWas };

  explicit bossOrderState(Again again = Again::kFromTheStart) : again_(again) {}
  void onEnter() override;
  void update(float dt) override;

 private:
  Again again_;
  RefPtr<Monster> boss_;
  int phase_ = 0;
  float timer_ = 0;
};

// Sets the actors with the given monster indices on the hero.
class AllEnemyStartAttackState : public FSM::State {
 public:
  enum class Hud { kAsItIs, kShowForPlay };

  explicit AllEnemyStartAttackState(std::vector<int> monsterIndices, Hud hud = Hud::kAsItIs)
      : monsterIndices_(std::move(monsterIndices)), hud_(hud) {}
  void update(float dt) override;

 private:
  std::vector<int> monsterIndices_;
  Hud hud_;
};

// Sends the gameplay scene back to the lobby, and leaves its stage with no current state.
class MoveToLobbyState : public FSM::Package {
 public:
  void update(float dt) override;
};

// The stage that closes an ending: the screen fades to black.
class EndingCloseState : public FSM::Package {
 public:
  void onEnter() override;
};

// The stage that opens an ending: the screen fades in from black on what the ending sets up.
class EndingStartState : public FSM::Package {
 public:
  void onEnter() override;

 protected:
  virtual void setup() {}
};

// Runs its children, and leaves once they are done.
class ScenePackage : public FSM::Package {
 public:
  void update(float dt) override;
};

}  // namespace AI::ZoneAI::ScriptStates
