#include "enemies/monster.h"
#include "framework/achievements.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "level/scripts/directions.h"
#include "level/scripts/ending_frame.h"
#include "level/scripts/ending_scripts.h"
#include "player/hud/ui_layer.h"

namespace AI::ZoneAI {
namespace {

using common::AchivementProcessWrapper;
using common::ZaldMath;
using FSM::moreThan;
using FSM::nextUpdate;
using zald::Effect;
namespace ani = zald::ani;

enum Achievement { kWokenByTheGem = 9, kBackInDaylight = 10 };

void moveUp(Node& picture, float distance) { picture.setPositionY(picture.getPositionY() + distance); }

Steps sink(Node& picture, float height, float speed) {
  while (picture.getPositionY() >= height) {
    const float dt = co_await nextUpdate();
    moveUp(picture, -speed * dt);
  }
}

class SoulSentAway : public Script {
  static constexpr int kTextTag = 88888;

  Steps steps() override {
    openCurtain();
    co_await meditatorDrawsTheSoul();
    co_await soulSinksIntoTheGrave();
    startChild(lastingText(EndingText::kWildBrooms, kMidScreen));
    co_await moreThan(4);
    co_await closeAndLeave();
  }

  static FSM::State* taggedText(EndingText text) {
    auto* state = passingText(text);
    state->tag = kTextTag;
    return state;
  }

  Steps meditatorDrawsTheSoul() {
    Effect& meditator = addPicture(EffectId::kEndingMeditator, {});
    enlarge(meditator);
    const Size size = meditator.getViewSize();
    meditator.setPositionX(onScreen(0.5f, 0).x - size.width / 2);
    Effect& body = addPicture(EffectId::kEndingLevitating, {onScreen(0.5f, 0).x, size.height * 0.7f});
    body.setOpacity(0);
    body.setViewScale(meditator.getViewScale() * 0.4f);
    co_await moreThan(2);

    co_await overTime([&](float seconds) {
      fadeIn(body, seconds, 1);
      return seconds > 2;
    });
    startChild(taggedText(EndingText::kSoulTaken));
    co_await drain(body);
    co_await raiseSoulOf(body);
    co_await overTime([&](float seconds) {
      fadeOut(meditator, seconds, 0.8f);
      fadeOut(body, seconds, 0.6f);
      return isClear(meditator) && isClear(body);
    });
    hide(meditator);
    hide(body);
    stopChild();
  }

  static Steps drain(Effect& body) {
    Effect& glow = addPicture(EffectId::kGemCharge, {}, 0, &body);
    glow.setViewScale(body.getViewScale());
    glow.runAniRepeat(ani::kIdle);
    body.runAniOnce(ani::kIdle);
    co_await overTime([&](float seconds) {
      const float white = 1 - std::min(1.f, seconds * 0.3f);
      glow.setViewColor(1, white, white, 1);
      return !body.isRunAni(ani::kIdle);
    });
    hide(glow);
  }

  static Steps raiseSoulOf(const Effect& body) {
    constexpr float kAcceleration = 60;
    constexpr float kTopSpeed = 200;

    Effect& soul = addPicture(EffectId::kEndingRisingSoul, body.getPosition());
    soul.setViewScale(body.getViewScale());
    soul.setViewColor(1, 0, 0, 1);
    soul.runAniRepeat(ani::kIdle);
    co_await moreThan(2);
    for (float speed = 10; soul.getPositionY() <= onScreen(0, 1).y;) {
      const float dt = co_await nextUpdate();
      speed = std::min(kTopSpeed, speed + dt * kAcceleration);
      moveUp(soul, dt * speed);
    }
    hide(soul);
  }

  static Effect& addUnseenScenery(EffectId id, int z) {
    Effect& scenery = addPicture(id, onScreen(0.5f, 0), z);
    scenery.setOpacity(0);
    enlarge(scenery);
    return scenery;
  }

  Steps soulSinksIntoTheGrave() {
    constexpr float kSinkSpeed = 35;
    constexpr Vec2 kSproutPosition{21, 17};

    Effect& hill = addUnseenScenery(EffectId::kEndingHill, 1);
    Effect& grass = addUnseenScenery(EffectId::kEndingGrass, 3);
    Effect& soul = addPicture(EffectId::kEndingSinkingSoul, onScreen(0.5f, 1), 2);
    soul.setViewScale(grass.getViewScale());
    Effect& grave = addUnseenScenery(EffectId::kEndingGrave, 1);
    Effect& sprout = addPicture(EffectId::kEndingSprout, kSproutPosition, 0, grave.getView());
    sprout.setOpacity(0);
    sprout.setViewScale(onScreen(0, 0.7f).y / std::max(1.f, grave.getViewSize().height));

    co_await overTime([&](float seconds) {
      fadeIn(hill, seconds, 0.5f);
      fadeIn(grass, seconds, 1);
      return isOpaque(hill) && isOpaque(grass);
    });
    soul.runAniRepeat(ani::kIdle);
    co_await sink(soul, hill.getViewSize().height * 0.6f, kSinkSpeed);
    startChild(taggedText(EndingText::kSoulPlanted));
    co_await moreThan(2);
    co_await FSM::animation(soul, ani::kAttack);
    co_await sink(soul, hill.getViewSize().height * 0.335f, kSinkSpeed * 1.4f);
    co_await soakAway(soul);
    // This finds the first scene's text, so the second one fades in its own time.
    if (Node* text = Play::getUILayer()->getChildByTag(kTextTag)) text->setVisible(false);

    hide(soul);
    co_await overTime([&](float seconds) {
      fadeOut(hill, seconds, 0.9f);
      fadeOut(grass, seconds, 0.7f);
      fadeIn(grave, seconds, 0.6f);
      return isClear(hill) && isClear(grass) && isOpaque(grave);
    });
    sprout.setOpacity(255);
    co_await FSM::animation(sprout, ani::kIdle);
    co_await moreThan(0.5f);
    hide(hill);
    hide(grass);
  }

  // The picture is cut shorter from below, and stands on its lower edge.
  static Steps soakAway(Effect& soul) {
    constexpr float kSpeed = 10;
    Sprite* view = soul.getView();
    if (!view) co_return;
    for (Rect shown = view->getTextureRect(); shown.size.height > 0;) {
      const float dt = co_await nextUpdate();
      shown.size.height = std::max(0.f, shown.size.height - dt * kSpeed);
      view->setTextureRect(shown);
    }
  }

  static void hide(Effect& picture) {
    picture.stopAni();
    picture.setVisible(false);
  }
};

class WokenByTheGem : public Script {
  Steps steps() override {
    constexpr Vec2 kGemPosition{0, 120};
    constexpr int kGemDepth = 10;

    openCurtain();
    Effect& vesk = addPicture(EffectId::kEndingSleeper, onScreen(0.5f, 0.5f));
    moveUp(vesk, -vesk.getViewSize().height);
    Effect& gem = addPicture(EffectId::kEndingGem, kGemPosition, kGemDepth, &vesk);
    gem.setOpacity(0);
    AchivementProcessWrapper::unlockAchivement(kWokenByTheGem);
    co_await moreThan(2);

    co_await lower(gem);
    co_await melt(gem, vesk);
    co_await moreThan(3);
    co_await FSM::animation(vesk, ani::kWakeup);
    co_await moreThan(1);
    gem.stopAni();

    co_await playChild(lastingText(EndingText::kAwake));
    co_await moreThan(5);
    vesk.runAniOnce(ani::kAttack);
    co_await moreThan(3);
    vesk.stopAni();
    co_await closeAndLeave();
  }

  Steps lower(Effect& gem) {
    constexpr float kSpeed = 10;
    constexpr float kHoverHeight = 60;
    constexpr float kDescentBeforeText = 10;

    co_await overTime([&](float seconds) {
      fadeIn(gem, seconds, 1);
      return isOpaque(gem);
    });
    co_await sink(gem, gem.getPositionY() - kDescentBeforeText, kSpeed);
    startChild(passingText(EndingText::kGemsChoice));
    co_await sink(gem, kHoverHeight, kSpeed);
  }

  // It drips away in sparks, to the left and to the right in turn.
  static Steps melt(Effect& gem, Effect& vesk) {
    constexpr float kSparkSeconds = 0.4f;
    constexpr float kSpread = 13;
    constexpr float kSparkHeight = 55;
    constexpr int kSparkDepth = 20;

    float side = ZaldMath::getRandom_Int(0, 1) == 0 ? 1 : -1;
    for (float clock = 0, lastSpark = 0; !isClear(gem);) {
      clock += co_await nextUpdate();
      fadeOut(gem, clock, 0.1f);
      if (clock - lastSpark <= kSparkSeconds) continue;
      lastSpark = clock;
      side = -side;
      const Vec2 position{side * ZaldMath::getRandom_Float(0, kSpread), kSparkHeight};
      vesk.addChild(Effect::create(position, EffectId::kEndingSpark), kSparkDepth);
    }
  }
};

class BackInDaylight : public RoomScript {
  static constexpr int kThresholdPoint = 1;

  void onEnter() override {
    openCurtain();
    AchivementProcessWrapper::unlockAchivement(kBackInDaylight);
    RoomScript::onEnter();
  }

  Steps steps() override {
    resumeRoom();
    co_await FSM::until(
        [] { return Play::getPlayerBodyAreaCenter().y > Play::getGuideInfo(kThresholdPoint).y; });
    co_await holdHero();
    co_await moreThan(0.5f);
    co_await panTo(kEntranceViewPoint);
    co_await moreThan(0.1f);
    co_await bossOrder();
    co_await returnCameraToHero();
    releaseHero();
    setOnHero(troops());
    Play::getUILayer()->setVisible_forPlay(true);
    co_await moreThan(5);

    co_await fadeToBlack();
    stopPhysics();
    co_await playChild(lastWords());
    co_await moveToLobby();
  }

  // The HUD keeps its own curtain to itself, so a second one tells when it has closed.
  static Steps fadeToBlack() {
    constexpr int kDepth = 9;
    const Effect& curtain = addPicture(EffectId::kFadeToBlack, {}, kDepth);
    closeCurtain();
    co_await FSM::until([&] { return isOpaque(curtain); });
  }

  static FSM::State* lastWords() {
    constexpr int kOverTheCurtain = 31;
    auto* text = passingText(EndingText::kNotAfraid, kMidScreen);
    text->zOrder = kOverTheCurtain;
    text->displayTime = 2;
    return text;
  }
};

}  // namespace

FSM::EnginePtr Ending10::create(Node* zone) { return scriptOf(zone, new SoulSentAway); }

FSM::EnginePtr Ending11::create(Node* zone) { return scriptOf(zone, new WokenByTheGem); }

FSM::EnginePtr Ending12::create(Node* zone) { return scriptOf(zone, new BackInDaylight); }

}  // namespace AI::ZoneAI
