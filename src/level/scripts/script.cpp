/*
 * Notes when the zone process starts a script that is already past its first state, and has the
 * next update thaw the room before the states run.
 */
#include "level/scripts/script.h"

#include "framework/game_object_manager.h"
#include "level/scripts/common_states.h"

namespace AI::ZoneAI {

void RoomScriptEngine::onEnter() {
  heroHeld_ = mustThaw_ = false;
  Engine::onEnter();
}

void RoomScriptEngine::onEvent(const FSM::Event& event) {
  const FSM::State* current = root().currentChild();
  // Checked before the event is passed on, since that may move the script off state 0 and make a
  // normal start look like a repeat.
  if (event.message == Message::START_ZONE_SCRIPT && (!current || current->index() != 0)) mustThaw_ = true;
  Engine::onEvent(event);
}

void RoomScriptEngine::update(float dt) {
  if (std::exchange(mustThaw_, false)) {
    if (!heroHeld_) Play::sendToHero(Message::RELEASE_PLAYER);
    ZoneAI_CommonPackage::resumeEnemies();
  }
  Engine::update(dt);
}

void RoomScriptEngine::noteHeroHeld(FSM::Engine& engine, bool held) {
  if (auto* script = dynamic_cast<RoomScriptEngine*>(&engine)) script->heroHeld_ = held;
}

}  // namespace AI::ZoneAI
