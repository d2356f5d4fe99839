/*
 * Carries out the steps that zone scripts are put together from: orders to the hero, camera glides
 * and tremors, the entry of enemies, and the stages of an ending. A state usually sends its
 * messages and leaves in the same update, while waiting is left to a separate state that compares
 * positions or counts time. Request and wait therefore go in pairs, and the script has to chain
 * them in that order. Where an actor or a spot is missing, most steps are passed over so that the
 * scene can go on.
 */
#include "level/scripts/script_states.h"

#include "enemies/monster.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/game_camera.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "level/region_flow.h"
#include "level/scripts/ending_frame.h"
#include "level/scripts/script.h"
#include "player/hud/ui_layer.h"

namespace AI::ZoneAI::ScriptStates {

Spot guidePoint(int index) {
  return [index] { return std::optional(Play::getGuideInfo(index)); };
}

Spot heroPosition() {
  return [] { return std::optional(Play::getPlayerPosition()); };
}

Spot playLayerNode(std::string name) {
  return [name = std::move(name)]() -> std::optional<Vec2> {
    if (const Node* node = PlayLayer::named(name)) return node->getPosition();
    return std::nullopt;
  };
}

bool isFirstRun(zald::ValueContainer& blackboard, const char* key) {
  // The key's presence is the record, not its value. Asking is what marks it, so a second question
  // in the same run gets false.
  if (blackboard.contains(key)) return false;
  blackboard.addValue(key, true);
  return true;
}

void HeroCommandState::update(float) {
  command();
  onTransition();
}

void HeroCommandState::command() {
  for (const Message message : commands_) {
    // The engine is told as well, because it must know whether a later thaw of the room may
    // release the hero.
    if (message == Message::HOLD_PLAYER || message == Message::RELEASE_PLAYER)
      RoomScriptEngine::noteHeroHeld(engine(), message == Message::HOLD_PLAYER);
    Play::sendToHero(message);
  }
}

void Player_Move_To_TargetPosition_State::update(float) {
  if (zaldB2Node* hero = Play::getPlayerB2Node()) hero->send(Message::FOLLOW_GUIDE, chain_);
  onTransition();
}

void Player_PosCheck_For_MoveToTargetPosition_State::onEnter() {
  target_ = Play::getGuideInfo(guidePoint_);
  standstill_ = {};
}

void Player_PosCheck_For_MoveToTargetPosition_State::update(float dt) {
  const Vec2 hero = Play::getPlayerPosition();
  // The standstill check lets the scene go on when the hero is blocked on his way.
  if (hero.distance(target_) <= 1 || standstill_.isOver(hero, dt)) return onTransition();
  State::update(dt);
}

void CameraMoveRequestState::update(float) {
  gameCamera* camera = Play::getGameCamera();
  const std::optional<Vec2> spot = spot_();
  if (camera && spot) {
    if (follow_ == Follow::kLetGo) camera->setTarget(nullptr);
    camera->send(Message::CAMERA_MOVE_TO_POSITION, zald::makeValueVector(*spot, speed_));
  }
  onTransition();
}

void CameraMoveWaitState::onEnter() {
  camera_ = Play::getGameCamera();
  const std::optional<Vec2> spot = spot_();
  target_.reset();
  // Worked out once, so a hero who moves during the glide does not shift the goal. It stays empty
  // without a camera or a spot, and update then leaves at once without touching camera_.
  if (camera_ && spot) target_ = camera_->calculateCameraPosition_withWorldPosition(*spot);
}

void CameraMoveWaitState::update(float dt) {
  if (!target_ || camera_->getPosition().distance(*target_) < 1) {
    if (then_ == Then::kFollowHero && camera_) camera_->setTarget(Play::getPlayerNode());
    return onTransition();
  }
  State::update(dt);
}

void CameraShake::onEnter() { started_ = 0; }

void CameraShake::update(float dt) {
  gameCamera* camera = Play::getGameCamera();
  if (!started_) {
    if (start_ == Start::kWhenStill && (!camera || camera->isMoveToPosition())) return State::update(dt);
    if (camera) camera->send(Message::CAMERA_SHAKE_ONCE, static_cast<ShakeKind>(shakeValue_));
    onShake();
    // The end of the tremor is looked for from the next update on, not in the one that sent the
    // message.
    started_ = 1;
  } else if (camera && !camera->isShake()) {
    return onTransition();
  }
  State::update(dt);
}

void enemyAction::onEnter() {
  list_ = castOf(monsterIndices_);
  // Already past the limit of 1, so the first rank enters on the first update. Five actors on two
  // guide points come in as 2, 2 and 1, walking chains 0 to 4, and the state leaves with the last
  // rank.
  timer_ = 1.6f;
}

void enemyAction::update(float dt) {
  timer_ += dt;
  if (timer_ > 1) {
    for (const int guidePoint : guidePoints_) {
      if (next_ >= list_.size()) break;
      enterAt(*list_[next_++], guidePoint, chain_++);
    }
    timer_ = 0;
    if (next_ >= list_.size()) return onTransition();
  }
  State::update(dt);
}

void bossOrderState::onEnter() {
  boss_ = captain();
  if (again_ == Again::kFromTheStart) {
    phase_ = 0;
    timer_ = 0;
  }
}

void bossOrderState::update(float dt) {
  constexpr Vec2 kOverHisHead{0, 55};
  // Each entry is the wait before its phase acts: the bubbles come after about 1, 3 and 4 seconds,
  // and the last 1.5 seconds let the troops' answer be seen.
  constexpr float kPhaseSeconds[] = {1, 2, 1, 1.5f};

  const auto say = [&](const Cast& speakers, EffectId bubble) {
    for (const auto& speaker : speakers) speaker->addChild(zald::Effect::create(kOverHisHead, bubble));
    playFX(Sound::fx_WhooshFast_03);
  };

  // The range check has to come before phase_ is used as an index; after the last phase it is 4,
  // and the state leaves on the next update.
  if (!boss_ || phase_ >= static_cast<int>(std::size(kPhaseSeconds))) return onTransition();
  timer_ += dt;
  if (timer_ > kPhaseSeconds[phase_]) {
    timer_ = 0;
    switch (phase_++) {
      case 0: say({boss_}, EffectId::kQuarryBubble); break;
      case 1: say({boss_}, EffectId::kSwordBubble); break;
      case 2: say(troops(), EffectId::kSwordBubble); break;
      default: break;
    }
  }
  State::update(dt);
}

void AllEnemyStartAttackState::update(float) {
  for (const auto& actor : castOf(monsterIndices_)) actor->send(Message::TARGET_FOUND, Play::getPlayerNode());
  if (hud_ == Hud::kShowForPlay) Play::getUILayer()->setVisible_forPlay(true);
  onTransition();
}

void MoveToLobbyState::update(float) {
  if (Region* region = Region::running())
    region->send(Message::MOVE_TO_LOBBY, zald::makeValueVector(ExitType::kLobby, FadeType::kNone));
  onTransition();
}

void EndingCloseState::onEnter() {
  closeCurtain();
  Package::onEnter();
}

void EndingStartState::onEnter() {
  openCurtain();
  // Comes before the package enters, so that its first child finds the ending set up.
  setup();
  Package::onEnter();
}

void ScenePackage::update(float dt) {
  Package::update(dt);
  // Looked at after the children have run, so the package leaves in the very update in which the
  // last one finishes.
  if (!currentChild()) onTransition();
}

}  // namespace AI::ZoneAI::ScriptStates
