#include "enemies/monster.h"
#include "framework/game_object_manager.h"
#include "framework/sound.h"
#include "level/play_layer.h"
#include "level/scripts/directions.h"
#include "level/scripts/ending_frame.h"
#include "level/scripts/ending_scripts.h"

namespace AI::ZoneAI {
namespace {

using FSM::moreThan;
using ZoneAI_CommonPackage::resumeEnemies;
namespace ani = zald::ani;

Steps openOnRoom() {
  openCurtain();
  co_await FSM::nextUpdate();
  resumeEnemies();
}

class Specimen : public Script {
  Steps steps() override {
    co_await openOnRoom();
    Play::sendToHero(Message::HOLD_PLAYER);
    startChild(textAfterAWhile(EndingText::kSpecimen));
    do {
      co_await moreThan(0.1f);
    } while (!hasAssistantLeft());
    co_await closeAndLeave();
  }

  static bool hasAssistantLeft() {
    constexpr int kExitPoint = 10;
    const Node* assistant = PlayLayer::named("labchiefA");
    return !assistant || assistant->getPositionX() > Play::getGuideInfo(kExitPoint).x;
  }
};

class SlimesSupper : public Script {
  Steps steps() override {
    isSupperOver_ = false;
    co_await openOnRoom();
    co_await FSM::until([this] { return isSupperOver_; });
    co_await closeAndLeave();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::DIE) isSupperOver_ = true;
    Script::onEvent(event);
  }

  bool isSupperOver_ = false;
};

// Vesk seems to float in the dark, until the king shows around him.
class InsideTheKing : public Script {
  Steps steps() override {
    openCurtain();
    zald::Effect& king = addPicture(EffectId::kEndingBlackKing, {}, 1);
    king.setOpacity(0);
    enlarge(king);
    king.setPositionX(onScreen(1, 0).x - king.getViewSize().width / 2);
    addPicture(EffectId::kEndingAdrift, onScreen(0.5f, 0.8f)).setViewScale(king.getViewScale() * 0.4f);

    co_await moreThan(4);
    co_await overTime([&](float seconds) {
      fadeIn(king, seconds, 0.5f);
      return isOpaque(king);
    });
    co_await moreThan(2);
    co_await playChild(passingText(EndingText::kSwallowed));
    co_await overTime([&](float seconds) {
      fadeOut(king, seconds, 0.8f);
      return isClear(king);
    });
    king.setVisible(false);
    co_await closeAndLeave();
  }
};

// The new slime has not forgotten its trade.
class SlimeWithBroom : public Script {
  enum Pose { kRest, kHop, kSweepLeft, kSweepRight };
  struct Motion {
    Pose pose;
    float seconds;
  };
  // clang-format off
  static constexpr Motion kRoutine[] = {
      {kRest, 1},   {kHop, .7f},        {kRest, .3f}, {kSweepLeft, .7f},  {kRest, .3f}, {kHop, .3f},
      {kRest, .1f}, {kHop, .3f},        {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, 2},
      {kRest, 1},   {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepRight, .5f},
      {kRest, .1f}, {kSweepRight, .1f}, {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepLeft, .5f},
      {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepRight, .1f},
      {kRest, .1f}, {kHop, .1f},        {kRest, .1f}, {kSweepLeft, .1f},  {kRest, .1f}, {kHop, .1f},
      {kRest, .1f}, {kHop, 2}};
  // clang-format on
  static constexpr float kSeconds = 30;

  Steps steps() override {
    openCurtain();
    zald::Effect& slime = addPicture(EffectId::kEndingSlime, onScreen(0.5f, 0.5f), 1);
    slime.setPositionY(slime.getPositionY() - slime.getViewSize().height / 2);
    co_await moreThan(2);

    startChild(textAfterAWhile(EndingText::kBatSlime));
    Steps routine = dance(slime);
    routine.advance(0);
    for (float clock = 0; clock <= kSeconds;) {
      const float dt = co_await FSM::nextUpdate();
      routine.advance(dt);
      clock += dt;
    }
    co_await closeAndLeave();
  }

  static Steps dance(zald::Effect& slime) {
    for (size_t i = 0;;) {
      co_await FSM::atLeast(kRoutine[i].seconds);
      i = (i + 1) % std::size(kRoutine);
      strike(slime, kRoutine[i].pose);
    }
  }

  static void strike(zald::Effect& slime, Pose pose) {
    if (pose == kRest) return slime.runAniOnce(ani::kIdle);
    if (pose != kHop) slime.setScaleX(std::abs(slime.getScaleX()) * (pose == kSweepRight ? -1 : 1));
    slime.runAniOnce(pose == kHop ? ani::kSkill1 : ani::kSkill2);
    playFX(Sound::fx_WhooshFast_03);
  }
};

class UninvitedShips : public Script {
  Steps steps() override {
    openCurtain();
    co_await FSM::nextUpdate();
    Play::getPlayerB2Node()->setActiveB2Body(false);
    co_await moreThan(2);
    co_await breakIn();

    const RefPtr<zaldNode> king = PlayLayer::named("han");
    if (king) co_await hurryCameraTo(king->getPosition());
    cameraFollows(Play::getPlayerNode());
    co_await playChild(lastingText(EndingText::kHannibalsGuest));
    co_await moreThan(2.5f);
    if (king) {
      king->send(Message::RESUME);
      king->send(Message::TRIGGER);
      cameraFollows(king);
    }
    co_await moreThan(3.5f);
    setOnHero(castOf(Role::kScoutShip));

    closeCurtain();
    co_await moreThan(2.5f);
    stopPhysics();
    co_await moveToLobby();
  }

  static Steps breakIn() {
    for (int knock = 0; knock < 3; ++knock) {
      if (knock > 0) co_await moreThan(1);
      co_await cameraShake();
    }
    co_await panTo(kEntranceViewPoint);
    co_await cameraShake();
    if (zaldNode* door = PlayLayer::named(kEntranceDoor)) {
      door->dead();
      playFX(Sound::fx_DieBoss_01);
    }
    resumeEnemies();
    co_await enemyAction(castOf(Role::kScoutShip), 1);
  }
};

}  // namespace

FSM::EnginePtr Ending01::create(Node* zone) { return scriptOf(zone, new Specimen); }

FSM::EnginePtr Ending02::create(Node* zone) { return scriptOf(zone, new SlimesSupper); }

FSM::EnginePtr Ending03::create(Node* zone) { return scriptOf(zone, new InsideTheKing); }

FSM::EnginePtr Ending04::create(Node* zone) { return scriptOf(zone, new SlimeWithBroom); }

FSM::EnginePtr Ending05::create(Node* zone) { return scriptOf(zone, new UninvitedShips); }

}  // namespace AI::ZoneAI
