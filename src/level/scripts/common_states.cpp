/*
 * Unfreezes rooms and fades texts in and out on the HUD for zone scripts. A text package makes its
 * label on entry, so its public fields must be set before that. Its update then moves through the
 * phases by elapsed time, and updates the children afterwards.
 */
#include "level/scripts/common_states.h"

#include <algorithm>

#include "framework/game_object_manager.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "level/scripts/script.h"
#include "player/hud/ui_layer.h"
#include "tables/script_table.h"

namespace AI::ZoneAI_CommonPackage {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 2;

// Half a second into a one-second fade gives 127, and the cap holds the value at 255 once the time
// is up.
int faded(float elapsed, float seconds) { return std::min(static_cast<int>(elapsed * 255 / seconds), 255); }

}  // namespace

void resumeEnemies() {
  PlayLayer::send({gameNodeTag::ACTOR, gameNodeTag::SPAWNER}, Message::RESUME);
  if (Region* region = Region::running()) region->physicsRunning = true;
}

void resumeAllEnemyState::update(float) {
  resumeEnemies();
  onTransition();
}

void resumeAllActorState::update(float dt) {
  PlayLayer::send({gameNodeTag::PLAYER}, Message::RELEASE_PLAYER);
  ZoneAI::RoomScriptEngine::noteHeroHeld(engine(), false);
  // Comes last, as it also makes the transition.
  resumeAllEnemyState::update(dt);
}

void ScriptTextPackage::onEnter() {
  label_ = Label::create(common::Setting::getFontPath_forScript(), common::uiScriptTable::get(textIdx));
  if (label_) {
    label_->setTag(tag);
    label_->setPixelSharp();
    label_->setOpacity(0);
    label_->setPosition(position);
    if (uiLayer* hud = Play::getUILayer()) hud->addChild(label_, zOrder);
  }
  start(Phase::kWait);
  Package::onEnter();
}

void ScriptTextPackage::start(Phase phase) {
  phase_ = phase;
  elapsed_ = 0;
}

bool ScriptTextPackage::fadeIn() {
  const int opacity = faded(elapsed_, kFadeInSeconds);
  if (label_) label_->setOpacity(opacity);
  return opacity == 255;
}

bool ScriptTextPackage::fadeOut() {
  const int opacity = 255 - faded(elapsed_, kFadeOutSeconds);
  if (label_) label_->setOpacity(opacity);
  return opacity == 0;
}

void EndingScriptViewState::onEnter() {
  ScriptTextPackage::onEnter();
  // The base starts in kWait, which update here does not handle, so without this the text would
  // stay unseen.
  start(Phase::kFadeIn);
}

void EndingScriptViewState::update(float dt) {
  // Reached on the update after the fade-out ends. With the default display time, that is a little
  // over 5 seconds after entry.
  if (phase_ == Phase::kOver) return onTransition();

  elapsed_ += dt;
  if (phase_ == Phase::kFadeIn && fadeIn()) {
    start(Phase::kShow);
  } else if (phase_ == Phase::kShow && elapsed_ > displayTime) {
    start(Phase::kFadeOut);
  } else if (phase_ == Phase::kFadeOut && fadeOut()) {
    start(Phase::kOver);
  }
  Package::update(dt);
}

void EndingScriptViewState::onExit() {
  Package::onExit();
  if (label_) label_->setVisible(false);
}

void EndingScriptViewState_ShowOnly::update(float dt) {
  // With leave false this state makes no transition of its own, and the children run on under the
  // text.
  if (phase_ == Phase::kShow && leave) return onTransition();

  elapsed_ += dt;
  if (phase_ == Phase::kWait && elapsed_ > waitTime) {
    start(Phase::kFadeIn);
  } else if (phase_ == Phase::kFadeIn && fadeIn()) {
    start(Phase::kShow);
  }
  Package::update(dt);
}

}  // namespace AI::ZoneAI_CommonPackage
