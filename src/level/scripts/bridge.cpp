#include "level/scripts/bridge.h"

#include "framework/game_object_manager.h"
#include "level/objects/object.h"
#include "level/scripts/directions.h"
#include "level/scripts/script.h"
#include "player/hero/player_node.h"

namespace AI::ZoneAI {
namespace {

using FSM::moreThan;
using FSM::until;
namespace ani = zald::ani;

enum GuidePoint { kFarBank = 1, kBridgehead = 12, kBridgeView = 21, kGap = 31 };
constexpr int kChainToBridgehead = 0;
constexpr int kSwings = 2;

bool heroPlays(ani::eIdx front, ani::eIdx side, ani::eIdx back) {
  const playerNode& hero = *Play::getPC();
  return hero.isRunAni(front) || hero.isRunAni(side) || hero.isRunAni(back);
}

Steps swing() {
  Play::sendToHero(Message::ATTACK_GESTURE);
  co_await until([] { return heroPlays(ani::kAttackFront, ani::kAttackSide, ani::kAttackBack); });
  co_await until([] { return heroPlays(ani::kIdleFront, ani::kIdleSide, ani::kIdleBack); });
  co_await moreThan(0.5f);
}

void blowUpBridge() {
  Play::addChildToPlayZone(zald::Object::create(Play::getGuideInfo(kGap), ObjectIdx::kBridgeGap));
  if (auto* bridge = dynamic_cast<zaldNode*>(Play::getBottomLayer()->getChildByName("bridge")))
    bridge->send(Message::DIE);
}

class CutTheBridge : public RoomScript {
  Steps steps() override {
    resumeRoom();
    if (!isFirstVisit()) co_return;

    co_await until([] { return Play::getPlayerPosition().y >= Play::getGuideInfo(kFarBank).y; });
    co_await holdHero();
    co_await moreThan(1.5f);
    co_await walkHero(kChainToBridgehead, kBridgehead);
    co_await moreThan(1.5f);
    for (int i = 0; i < kSwings; ++i) co_await swing();
    co_await moreThan(0.5f);

    co_await panTo(kBridgeView);
    co_await moreThan(1);
    blowUpBridge();
    co_await moreThan(5);

    co_await hurryCameraTo(Play::getPlayerPosition());
    co_await moreThan(0.2f);
    cameraFollows(Play::getPlayerNode());
    co_await moreThan(0.2f);
    resumeRoom();
  }
};

}  // namespace

FSM::EnginePtr Level001_10_09::create(Node* zone) { return scriptOf(zone, new CutTheBridge); }

}  // namespace AI::ZoneAI
