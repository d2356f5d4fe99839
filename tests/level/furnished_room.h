#pragma once

#include <gmock/gmock.h>

#include "enemies/enemy.h"
#include "level/objects/object.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "support/played_game.h"
#include "support/test_input.h"
#include "tables/item_info.h"

namespace test {

using ObjectType = common::objectInfo::TYPE;
using PropertyTexts = std::map<std::string, std::string>;
using zald::Inventory;

// A room with the hero in its middle, and a second one to step out into.
struct FurnishedRoom : testing::Test, PlayedGame {
  static constexpr Vec2 kStart{320, 240};
  static constexpr Vec2 kAhead{320, 300};
  static constexpr Vec2 kBehind{320, 190};
  static constexpr Vec2 kCorner{40, 440};
  static constexpr ZoneCoords kHere{10, 10};
  static constexpr ZoneCoords kNextDoor{11, 10};
  static constexpr int kZombie = 901;
  // How long a room with doors to shut holds the hero.
  static constexpr float kDoorIntroSeconds = 1.7f;

  // The shipped record of that type with the lowest idx among those that fit.
  template <class Fits>
  static int recordOf(ObjectType type, Fits fits) {
    for (const auto& [idx, info] : common::objectInfoTable::all()) {
      if (info->type == type && fits(*info)) return idx;
    }
    throw std::runtime_error("no such object record");
  }
  static int recordOf(ObjectType type) {
    return recordOf(type, [](const auto& info) {
      return info.bodyRect.size.width >= info.bodyRect.size.height &&
             (info.type != ObjectType::kSendEventTrigger ||
              info.hitRect.size.width == info.hitRect.size.height);
    });
  }

  static Placed object(int idx, Vec2 position, PropertyTexts properties = {}) {
    properties.try_emplace("alias", "it");
    return placed(PlacedType::kObject, idx, position, std::move(properties));
  }
  static Placed object(ObjectType type, Vec2 position, PropertyTexts properties = {}) {
    return object(recordOf(type), position, std::move(properties));
  }
  static Placed floorSwitch(Vec2 position, const std::string& alias = "lever") {
    return object(ObjectType::kSendEventTrigger, position,
                  {{"alias", alias}, {"data", R"(["nobody", "it"])"}});
  }
  static Placed zombie() { return placed(PlacedType::kEnemy, kZombie, kCorner); }

  void furnish(std::vector<Placed> objects, std::vector<Placed> nextDoor = {}) {
    enterArenas({{.objects = std::move(objects)}, {.coords = kNextDoor, .objects = std::move(nextDoor)}});
  }

  void goTo(ZoneCoords coords) {
    region().requestMoveNextZone(coords, Zone::kStartPoint);
    tick(6);
  }
  void leaveAndReturn() {
    goTo(kNextDoor);
    goTo(kHere);
  }

  void hold(KeyCode key, float seconds) {
    press(key);
    run(seconds);
    release(key);
    run(0.2f);
  }

  // Walks up to the spot from below, and a little past it if nothing is in the way.
  bool walksThrough(Vec2 spot = kAhead) {
    moveHeroTo(spot - Vec2{0, 50});
    press(KeyCode::kUp);
    const bool passed = runUntil([&] { return inRoom(hero()).y > spot.y + 36; }, 1.5f);
    release(KeyCode::kUp);
    run(0.2f);
    return passed;
  }

  // One swing at the spot from below.
  void strike(Vec2 spot = kAhead) {
    moveHeroTo(spot - Vec2{0, 34});
    hold(KeyCode::kUp, kTick * 2);
    tap(KeyCode::kSpace);
    run(0.8f);
  }

  void killEnemies() {
    for (zaldNode* enemy : tagged(gameNodeTag::ACTOR)) {
      while (!enemy->isDead()) static_cast<Enemy*>(enemy)->onDamage(&hero());
    }
  }

  void giveKey() {
    Play::addChildToPlayZone(zald::Item::create(common::ItemIdx::kKey, hero().getPosition(), false));
    Inventory::pickUp(static_cast<zald::Item*>(tagged(gameNodeTag::ITEM).back()));
    run(0.1f);
  }

  static zald::Object* find(const std::string& alias = "it") {
    for (const Node* layer : {zone().getBottomLayer(), zone().getPlayLayer()}) {
      if (Node* node = layer->getChildByName(alias)) return dynamic_cast<zald::Object*>(node);
    }
    return nullptr;
  }

  // Whether the object shows the picture that this animation of its record ends on.
  static bool rests(zald::ani::eIdx animation, const std::string& alias = "it") {
    const zald::Object& found = *find(alias);
    return found.getView()->showsFrame(found.getInfo().animation.animations.at(animation)->frames.back());
  }

  static int enemies() { return static_cast<int>(tagged(gameNodeTag::ACTOR).size()); }
};

}  // namespace test
