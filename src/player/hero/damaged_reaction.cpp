/*
 * Gives the hero a second of immunity after a hit, beside the controller that throws him back.
 * MainPhase turns the immunity on as soon as DAMAGED arrives, and AttackedState fades the view,
 * counts the time and ends both.
 */
#include "player/hero/damaged_reaction.h"

#include "player/hero/player_node.h"

namespace AI::Player {
namespace {

class AttackedState : public FSM::StateOf<playerNode> {
 public:
  void onEnter() override {
    owner().setViewOpacity(kFaint);
    elapsed_ = 0;
  }

  void update(float dt) override {
    elapsed_ += dt;
    if (elapsed_ >= kSeconds) return onTransition();
    State::update(dt);
  }

  void onEvent(const FSM::Event& event) override {
    // The second runs from the latest hit: another DAMAGED after 0.6 seconds ends it 1.6 seconds
    // after the first.
    if (event.message == Message::DAMAGED) elapsed_ = 0;
    State::onEvent(event);
  }

  void onExit() override {
    State::onExit();
    owner().setViewOpacity(kOpaque);
    owner().damagedSleepOff();
  }

 private:
  static constexpr std::uint8_t kFaint = 180;
  static constexpr std::uint8_t kOpaque = 255;
  static constexpr float kSeconds = 1;

  float elapsed_ = 0;
};

class MainPhase : public FSM::PackageOf<playerNode> {
 public:
  MainPhase() {
    enum Child { kUnhurt, kAttacked };

    addState(new FSM::State, true)->addEventTransition(kAttacked, Message::DAMAGED);
    addState(new AttackedState)->addNormalTransition(kUnhurt);
  }

  // The transition waits for the next tick, and more hits may come before it.
  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DAMAGED) owner().damagedSleepOn();
    Package::onEvent(event);
  }

  void onExit() override {
    // Covers leaving between a hit and the entry of AttackedState, whose own exit would then never
    // lift the immunity.
    Package::onExit();
    owner().damagedSleepOff();
  }
};

}  // namespace

DamagedReaction::DamagedReaction(playerNode* hero) : Engine(hero) { root().addState(new MainPhase, true); }

}  // namespace AI::Player
