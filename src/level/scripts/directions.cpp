#include "level/scripts/directions.h"

#include "enemies/monster.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/game_camera.h"
#include "level/play_layer.h"

namespace AI::ZoneAI {
namespace {

using FSM::moreThan;

constexpr float kPanSpeed = 200;
constexpr float kHurrySpeed = 400;

Steps glideCamera(Vec2 position, float speed) {
  gameCamera* camera = Play::getGameCamera();
  const Vec2 goal = camera->calculateCameraPosition_withWorldPosition(position);
  camera->setTarget(nullptr);
  camera->send(Message::CAMERA_MOVE_TO_POSITION, zald::makeValueVector(position, speed));
  co_await FSM::until([=] { return camera->getPosition().distance(goal) < 1; });
}

void say(const Cast& speakers, EffectId bubble) {
  constexpr Vec2 kOverHisHead{0, 55};
  for (const auto& speaker : speakers) speaker->addChild(zald::Effect::create(kOverHisHead, bubble));
  if (!speakers.empty()) playFX(Sound::fx_WhooshFast_03);
}

}  // namespace

Cast castOf(Role role) {
  Cast cast;
  for (zaldB2Node* node : PlayLayer::withTags({gameNodeTag::ACTOR})) {
    auto* actor = dynamic_cast<Monster*>(node);
    if (actor && !actor->isDead() && Role{actor->getInfo().idx} == role) cast.emplace_back(actor);
  }
  return cast;
}

Cast troops() {
  Cast cast = castOf(Role::kSoldier);
  for (const auto& magician : castOf(Role::kMagician)) cast.push_back(magician);
  return cast;
}

RefPtr<Monster> captain() {
  const Cast captains = castOf(Role::kCaptain);
  return captains.empty() ? RefPtr<Monster>() : captains.front();
}

void cameraFollows(Node* node) { Play::getGameCamera()->setTarget(node); }

Steps panTo(int guidePoint) { return glideCamera(Play::getGuideInfo(guidePoint), kPanSpeed); }

Steps hurryCameraTo(Vec2 position) { return glideCamera(position, kHurrySpeed); }

Steps returnCameraToHero() {
  co_await hurryCameraTo(Play::getPlayerPosition());
  cameraFollows(Play::getPlayerNode());
}

Steps cameraShake() {
  gameCamera* camera = Play::getGameCamera();
  while (camera->isMoveToPosition()) co_await FSM::nextUpdate();
  camera->send(Message::CAMERA_SHAKE_ONCE, ShakeKind::kTremor);
  co_await FSM::until([=] { return !camera->isShake(); });
}

void enterAt(Monster& actor, int guidePoint, int chain) {
  actor.setB2Position(Play::getGuideInfo(guidePoint));
  // His walk is measured from his node, which would follow the body only after the next step.
  actor.setPosition(Play::getGuideInfo(guidePoint));
  actor.send(Message::FOLLOW_GUIDE, chain);
}

Steps enemyAction(Cast cast, int abreast) {
  for (int i = 0; i < std::ssize(cast); ++i) {
    const int file = i % abreast;
    if (i > 0 && file == 0) co_await moreThan(1);
    enterAt(*cast[i], 1 + file, i);
  }
}

Steps arrivalAt(RefPtr<Node> walker, int guidePoint, float reach) {
  constexpr float kPatienceSeconds = 0.5f;
  constexpr float kLeastStride = 0.01f;

  const Vec2 goal = Play::getGuideInfo(guidePoint);
  for (float standing = 0; standing < kPatienceSeconds && walker->getPosition().distance(goal) > reach;) {
    const Vec2 before = walker->getPosition();
    standing += co_await FSM::nextUpdate();
    if (walker->getPosition().distance(before) > kLeastStride) standing = 0;
  }
}

Steps walkHero(int chain, int lastPoint) {
  const RefPtr<zaldB2Node> hero = Play::getPlayerB2Node();
  hero->send(Message::FOLLOW_GUIDE, chain);
  co_await arrivalAt(hero.get(), lastPoint, 1);
}

Steps bossOrder() {
  if (!captain()) co_return;
  co_await moreThan(1);
  say(castOf(Role::kCaptain), EffectId::kQuarryBubble);
  co_await moreThan(2);
  say(castOf(Role::kCaptain), EffectId::kSwordBubble);
  co_await moreThan(1);
  say(troops(), EffectId::kSwordBubble);
  co_await moreThan(1.5f);
}

void setOnHero(const Cast& cast) {
  for (const auto& actor : cast) actor->send(Message::TARGET_FOUND, Play::getPlayerNode());
}

}  // namespace AI::ZoneAI
