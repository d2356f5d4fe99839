/*
 * Runs a visit to a room as a chain of states, each of which hands on when its work is done. The
 * intro freezes the room and picks the way: shut the doors, count the enemies at once, or just
 * start the script. On each of these ways the script gets its start message, either from the child
 * of the counting state or from a state of its own, and the ways meet again at the reward. The
 * chain then rests until a new enemy sends it back to the intro. Flags on the engine's blackboard
 * tell the reward state whether the room was cleared and whether it has already paid out.
 */
#include "level/zone_process.h"

#include <optional>

#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "level/objects/object.h"
#include "level/play_layer.h"
#include "level/region.h"
#include "level/zone.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "tables/drop_table.h"

namespace AI::ZoneAI {
namespace {

using namespace gameNodeTag;

constexpr float kArrivalSeconds = 0.5f;
// Both count from the moment ZoneCloseDoorState is entered: the doors get their message after 1
// second, and the state ends 0.6 seconds later.
constexpr float kDoorsCloseAt = 1;
constexpr float kDoorsShutAt = 1.6f;

// Freezes the room, shows the region's name in its first room, and lets a teleported hero appear.
class ZoneIntroState : public FSM::StateOf<Zone> {
 public:
  enum Exit { kCloseDoors, kCountEnemies, kStartScript };

  void onEnter() override {
    hasEnemy = PlayLayer::hasAny({ACTOR});
    hasCloseDoor = PlayLayer::hasAny({DOOR_ONLY_CLOSE, DOOR_EVENT_OPEN});
    hasClearDoor = PlayLayer::hasAny({DOOR_ZONE_CLEAR});

    if (Region* region = Region::running()) {
      region->physicsRunning = false;
      showRegionName = region->blackboard[Key::kFirstZoneAlert].getBoolValue();
      // Cleared as soon as it is read, so the rooms that follow do not show the name again.
      region->blackboard.set(Key::kFirstZoneAlert, false);
      regionAlias = region->blackboard.get(Key::kRegionAlias);
    }
    PlayLayer::send({ACTOR}, Message::PAUSE);
    for (zaldB2Node* hero : PlayLayer::withTags({PLAYER})) hero->send(Message::HOLD_PLAYER, closesDoors());

    teleportArrival = owner().blackboard[Key::kNeedTeleportEffect].getBoolValue();
    // Erased so that an intro that runs again after ENEMY_ADDED does not play the arrival a second
    // time.
    owner().blackboard.erase(Key::kNeedTeleportEffect);
    step = Step::kUnseen;
    elapsed = 0;
  }

  void update(float dt) override {
    // The exchange keeps this to one call, although a teleported hero keeps the state going for
    // many ticks.
    if (std::exchange(showRegionName, false))
      Play::startFirstZoneAlert(zald::valueOf(regionAlias).getIntValue());
    // The kAppear step clears teleportArrival, and the next tick leaves here. Without a teleport
    // the state ends on its first update.
    if (!teleportArrival)
      return onTransition(closesDoors() ? kCloseDoors : hasEnemy ? kCountEnemies : kStartScript);

    zaldB2Node* hero = Play::getPlayerB2Node();
    // Once the wait is over, one tick makes the flash, the next shows the hero and the third
    // leaves the state.
    switch (step) {
      case Step::kUnseen:
        elapsed += dt;
        if (elapsed > kArrivalSeconds) {
          elapsed = 0;
          step = Step::kFlash;
        }
        break;
      case Step::kFlash:
        if (hero) flashOn(*hero);
        step = Step::kAppear;
        break;
      case Step::kAppear:
        if (hero) hero->setVisible(true);
        teleportArrival = false;
        step = Step::kArrived;
        break;
      case Step::kArrived: break;
    }
    State::update(dt);
  }

 private:
  enum class Step { kUnseen, kFlash, kAppear, kArrived };

  // Doors that open on a cleared room shut only when there is an enemy: without one the chain
  // skips the state that opens them again. The other two kinds shut in any case.
  bool closesDoors() const { return (hasEnemy && hasClearDoor) || hasCloseDoor; }

  static void flashOn(zaldB2Node& hero) {
    const Vec2 inFront = hero.getPosition() - Vec2{0, 1};
    const Vec2 toCenter = hero.getBodyAreaCenter() - hero.getPosition();
    Play::addChildToPlayZone(zald::Effect::create(inFront, EffectId::kTeleport, &hero, toCenter));
  }

  bool hasEnemy = false;
  bool hasCloseDoor = false;
  bool hasClearDoor = false;
  bool showRegionName = false;
  zald::ValuePtr regionAlias;
  bool teleportArrival = false;
  Step step = Step::kUnseen;
  float elapsed = 0;
};

class ZoneCloseDoorState : public FSM::State {
 public:
  enum Exit { kCountEnemies, kStartScript };

  void onEnter() override {
    hasEnemy = PlayLayer::hasAny({ACTOR});
    elapsed = 0;
    doorsClosed = false;
  }

  void update(float dt) override {
    elapsed += dt;
    // The flag limits this to one tick, since the condition on the time stays true until the state
    // ends.
    if (elapsed > kDoorsCloseAt && !doorsClosed) closeDoors();
    if (elapsed > kDoorsShutAt) return onTransition(hasEnemy ? kCountEnemies : kStartScript);
    State::update(dt);
  }

 private:
  void closeDoors() {
    doorsClosed = true;
    // Both sends are done before their results are joined. Written inside one || expression, a
    // success of the first would skip the second and leave those doors open.
    const bool forFight = hasEnemy && PlayLayer::send({DOOR_ZONE_CLEAR}, Message::CLOSE_DOOR);
    const bool forGood = PlayLayer::send({DOOR_ONLY_CLOSE, DOOR_EVENT_OPEN}, Message::CLOSE_DOOR);
    if (forFight || forGood) playFX(Sound::fx_DoorClose_01);
  }

  bool hasEnemy = false;
  float elapsed = 0;
  bool doorsClosed = false;
};

// Serves in two places: as the child of the counting state, so that the script starts while the
// count is kept, and as a state of its own for rooms with nobody to fight.
struct PlayCustomAIState : FSM::State {
  void update(float) override {
    PlayLayer::send({DOOR_REGION_FLAG}, Message::TRIGGER);
    Play::sendToZone(Message::START_ZONE_SCRIPT);
    onTransition();
  }
};

class CheckZoneClearState : public FSM::Package {
 public:
  // The child leaves the package after its single update. From then on only the count holds up
  // CheckZoneClearState::update.
  CheckZoneClearState() { addState(new PlayCustomAIState, true)->addNormalTransition(FSM::kLeave); }

  void onEnter() override {
    // Not those already on their way out: their farewell may have come before the count.
    enemyCount = static_cast<int>(PlayLayer::withTags({ACTOR}).size());
    Package::onEnter();
  }

  void onEvent(const FSM::Event& event) override {
    if (event.message == Message::ENEMY_REMOVED) --enemyCount;
    // Enemies that join during the fight keep the doors shut until they are gone too.
    if (event.message == Message::ENEMY_ADDED) ++enemyCount;
    Package::onEvent(event);
  }

  void update(float dt) override {
    // The script must start even when nobody is left to fight, or the room would stay frozen; and a count
    // that an extra farewell has taken below nothing must not keep the doors shut for good.
    if (enemyCount > 0 || currentChild()) return Package::update(dt);
    blackboard().set(Key::kZoneClear, true);
    onTransition();
  }

 private:
  int enemyCount = 0;
};

struct OpenNormalDoorsState : FSM::State {
  void update(float) override {
    if (PlayLayer::send({DOOR_ZONE_CLEAR}, Message::ZONE_CLEAR)) playFX(Sound::fx_DoorOpen_01);
    onTransition();
  }
};

class DropZoneClearItemState : public FSM::StateOf<Zone> {
 public:
  void onEnter() override {
    if (!blackboard()[Key::kZoneClear].getBoolValue()) return;
    if (blackboard()[Key::kDropZoneClearItem].getBoolValue()) return;
    // No state here resets this, so a room that is cleared again after new enemies came gives no
    // second reward. It is set even when the map has no spot for one.
    blackboard().set(Key::kDropZoneClearItem, true);
    if (owner().isExist_clearItemGeneratePosition())
      Play::addChildToPlayZone(createReward(owner().getClearItemGeneratePosition()));
  }

  void update(float) override { onTransition(); }

 private:
  static Node* createReward(Vec2 spot) {
    using common::DropTable;
    using common::ZaldMath;
    constexpr float kItemUpTo = 10;
    constexpr float kIronChestUpTo = 40;
    constexpr float kWoodChestUpTo = 81;
    constexpr float kSparedPercent = 70;

    // The gold chest needs a key, so a hero who has none is mostly spared it.
    const bool spared =
        zald::Inventory::getKeys() <= 0 && ZaldMath::getRandom_Float(0, 100) <= kSparedPercent;
    // The limits are upper bounds on one roll, so the iron chest gets 40 - 10 = 30 of 100, the
    // wood chest 41, the gold chest 19 and a plain item 10. A spared hero's roll ends at 81, which
    // cuts off the gold chest and leaves the others in the same proportion, about 37, 51 and 12
    // percent.
    const float roll = ZaldMath::getRandom_Float(0, spared ? kWoodChestUpTo : 100);
    if (roll <= kItemUpTo)
      return zald::Item::create(DropTable::getItemIdx(DropTable::eDropType::kZoneClear), spot, false);
    if (roll <= kIronChestUpTo) return zald::Object::create(spot, ObjectIdx::kIronChest);
    if (roll <= kWoodChestUpTo) return zald::Object::create(spot, ObjectIdx::kWoodChest);
    return zald::Object::create(spot, ObjectIdx::kGoldChest);
  }
};

}  // namespace

FSM::EnginePtr CommonProcess::create() {
  // The values stand for the states' places in the root, so they must keep the order of the
  // addState calls below.
  enum Child { kIntro, kCloseDoors, kCountEnemies, kOpenDoors, kReward, kStartScript, kIdle };

  auto engine = std::make_unique<CommonProcess>();
  engine->blackboard().addValue(Key::kZoneClear, false);
  engine->blackboard().addValue(Key::kDropZoneClearItem, false);
  engine->blackboard().addValue(Key::kDoorSleepDone, false);

  FSM::Package& root = engine->root();
  auto* intro = root.addState(new ZoneIntroState, true);
  auto* closeDoors = root.addState(new ZoneCloseDoorState);
  auto* countEnemies = root.addState(new CheckZoneClearState);
  auto* openDoors = root.addState(new OpenNormalDoorsState);
  auto* reward = root.addState(new DropZoneClearItemState);
  auto* startScript = root.addState(new PlayCustomAIState);
  auto* idle = root.addState(new FSM::State);

  // A state names its way out by number, so these lists must keep the order of the Exit enums. In
  // ZoneIntroState kCountEnemies is 1, and the second transition added here leads to the counting
  // state.
  for (const Child next : {kCloseDoors, kCountEnemies, kStartScript}) intro->addNormalTransition(next);
  for (const Child next : {kCountEnemies, kStartScript}) closeDoors->addNormalTransition(next);
  countEnemies->addNormalTransition(kOpenDoors);
  openDoors->addNormalTransition(kReward);
  startScript->addNormalTransition(kReward);
  reward->addNormalTransition(kIdle);
  // An enemy that turns up after the reward starts the chain anew, beginning with the freeze.
  idle->addEventTransition(kIntro, Message::ENEMY_ADDED);
  return engine;
}

}  // namespace AI::ZoneAI
