#include "level/scripts/script.h"

#include "framework/game_object_manager.h"
#include "level/scripts/common_states.h"

namespace AI::ZoneAI {

namespace {

// The child that is current while no other runs.
constexpr int kNoChild = 0;

}  // namespace

Script::Script() { addState(new FSM::State, true); }

void Script::startChild(FSM::State* state) {
  addState(state)->addNormalTransition(kNoChild);
  transitionRequest({state->index()}, {}, {});
}

void Script::stopChild() { transitionRequest({kNoChild}, {}, {}); }

FSM::Wait Script::playChild(FSM::State* state) {
  startChild(state);
  return FSM::until([this] { return currentChild()->index() == kNoChild; });
}

void RoomScript::onEnter() {
  hasStarted_ = mustThaw_ = holdsHero_ = false;
  Script::onEnter();
}

void RoomScript::onEvent(const FSM::Event& event) {
  if (event.message == Message::START_ZONE_SCRIPT) mustThaw_ = std::exchange(hasStarted_, true);
  Script::onEvent(event);
}

void RoomScript::update(float dt) {
  if (std::exchange(mustThaw_, false)) holdsHero_ ? ZoneAI_CommonPackage::resumeEnemies() : resumeRoom();
  if (hasStarted_) Script::update(dt);
}

Steps RoomScript::holdHero() {
  holdsHero_ = true;
  Play::sendToHero(Message::HOLD_PLAYER);
  co_await FSM::nextUpdate();
}

void RoomScript::releaseHero() {
  holdsHero_ = false;
  Play::sendToHero(Message::RELEASE_PLAYER);
}

void RoomScript::resumeRoom() {
  releaseHero();
  ZoneAI_CommonPackage::resumeEnemies();
}

FSM::EnginePtr scriptOf(Node* zone, Script* script) {
  auto engine = std::make_unique<FSM::Engine>(zone);
  engine->root().addState(script, true);
  return engine;
}

}  // namespace AI::ZoneAI
