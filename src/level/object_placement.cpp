/*
 * Builds the nodes for the objects in a room's map and hangs them on the map's bottom, play or top
 * layer. placeObject() picks a helper or a factory by the object's numeric type, while
 * placeUpgradeOffer() goes by a text type and the player's current upgrades. Positions in the map
 * data are relative to the map, so its own position is added or handed to the factory. Most nodes
 * then go through addByDepth(), which sorts them by height and drops those that could not be made.
 */
#include "level/object_placement.h"

#include "enemies/behaviour_id.h"
#include "enemies/enemy.h"
#include "enemies/npc.h"
#include "framework/fonts.h"
#include "framework/game_object_manager.h"
#include "framework/utilities.h"
#include "level/objects/gate.h"
#include "level/objects/object.h"
#include "level/objects/tmx_object.h"
#include "level/objects/warp.h"
#include "level/room_map.h"
#include "platform/label.h"
#include "player/hud/clear_result_viewer.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "save/user_stats.h"
#include "tables/drop_table.h"
#include "tables/item_info.h"

namespace zald {
namespace {

using common::DropTable;

// The segmented boss. Its records carry the numbers of its behaviours.
constexpr int kHungryEyesHead = BehaviourId::kHungryEyes;
// Used both as the record to create a segment from and as the key to fetch its engine.
constexpr int kHungryEyesBody = BehaviourId::kHungryEyesBody;
constexpr int kSegmentCount = 6;

// An upgrade is on offer up to this level.
constexpr int kLastHpOffer = 4;
// The limit is inclusive, so 0 still allows an offer at level 0 and ends it from level 1 on.
constexpr int kLastTreasureOffer = 0;
constexpr int kLastAttackOffer = 1;

// Accepts null, which lets callers pass a factory's result straight in. The depth is worked out
// here from the node's y, so the position must be set before the call.
void addByDepth(Node* layer, Node* node) {
  if (node) layer->addChild(node, Play::calculateZ(node->getPositionY()));
}

// Gives null when the label cannot be made, so callers check before they style or attach it.
Label* createSharpLabel(const char* font, const std::string& text, Vec2 position) {
  Label* label = Label::create(font, text);
  if (!label) return nullptr;
  label->setPixelSharp();
  label->setPosition(position);
  return label;
}

// Head and segments know each other by name.
void placeSegments(B2TMXTileMap& map, Enemy& head, Vec2 position) {
  // "front" is the engine of the part just ahead: the head at first, then the latest segment.
  FSM::Engine* front = head.getEngine(kHungryEyesHead);
  if (!front) return;
  ValueList* partsNames = valueOf(front->blackboard().get(Key::kPartsNames)).getValueList();
  for (int i = 0; i < kSegmentCount; ++i) {
    Enemy* segment = Enemy::create(kHungryEyesBody, common::ItemIdx::kNone, position + Vec2{0, 1});
    FSM::Engine* engine = segment ? segment->getEngine(kHungryEyesBody) : nullptr;
    // Stops at the first segment that fails, so the chain gets shorter but has no gap in it.
    if (!engine) return;
    addByDepth(map.getPlayLayer(), segment);

    // The head lists the segments from front to back. Besides that, a segment stores the head's
    // name and that of the part ahead, and the part ahead stores the segment's. The second segment
    // thus has the first as its front, and the last one gets no back part here.
    if (partsNames) partsNames->push_back(makeValue(segment->getName()));
    engine->blackboard().set(Key::kHungryEyes, head.getName());
    engine->blackboard().set(Key::kFrontPartsName, front->getOwner()->getName());
    front->blackboard().set(Key::kBackPartsName, segment->getName());
    front = engine;
  }
}

// The name has to be set before placeSegments() runs, because the segments store the head's name
// to find it by.
void placeEnemy(B2TMXTileMap& map, const MapObject& placed) {
  Enemy* enemy = Enemy::create(map.getPosition(), placed);
  if (!enemy) return;
  addByDepth(map.getPlayLayer(), enemy);
  enemy->setName(common::EnemyNameGenerator::make());
  if (enemy->getInfo().idx == kHungryEyesHead)
    placeSegments(map, *enemy, map.getPosition() + placed.getPosition());
}

// A gate without an offset lies on the bottom layer; others stand among the play objects. The
// offset is taken off the y used for sorting, so a gate at y 200 with an offset of 32 is sorted as
// if at 168.
void placeGate(B2TMXTileMap& map, const MapObject& placed) {
  Gate* gate = Gate::create(map.getPosition(), placed);
  if (!gate) return;
  Node* layer = gate->getOffsetZ() == 0 ? map.getBottomLayer() : map.getPlayLayer();
  layer->addChild(gate, Play::calculateZ(gate->getPositionY() - gate->getOffsetZ()));
}

void placeWarp(B2TMXTileMap& map, const MapObject& placed) {
  constexpr Vec2 kPanelOffset{0, 16};
  constexpr Vec2 kFloorLabelOffset{0, -32};
  constexpr Color kFloorLabelColor{45, 45, 45};

  Warp* warp = Warp::create(map.getPosition(), placed);
  if (!warp) return;
  addByDepth(map.getBottomLayer(), warp);

  // The panel and the label are extras: if either cannot be made, the warp still stands. The panel
  // goes on the play layer, 16 above the warp, and is sorted by its own height.
  if (warp->IsShowClearResultViewer()) {
    if (Node* panel = UI::ClearResultViewer::create(warp->getTargetRegion())) {
      panel->setPosition(warp->getPosition() + kPanelOffset);
      addByDepth(map.getPlayLayer(), panel);
    }
  }
  // Needs both the warp's consent and a text in the map, 32 below the warp.
  if (warp->IsShowFloorLabel() && placed.has("floorLabel")) {
    const Vec2 below = warp->getPosition() + kFloorLabelOffset;
    if (Label* label = createSharpLabel(Fonts::kPrice, placed.getText("floorLabel"), below)) {
      label->setColor(kFloorLabelColor);
      addByDepth(map.getBottomLayer(), label);
    }
  }
}

// Behind everything on its layer, for good.
void addFlat(Node* layer, Object& object) {
  object.followBody = false;
  layer->addChild(&object, 0);
}

// The type from the object's record decides two things: the layer, and whether the object is
// sorted by depth or lies flat behind the rest.
void placeFurniture(B2TMXTileMap& map, const MapObject& placed) {
  Object* object = Object::create(map.getPosition(), placed);
  if (!object) return;
  using enum common::objectInfo::TYPE;
  switch (const auto type = object->getInfo().type) {
    case kDamageArea:
    case kSleepAttackTrap:
    case kShopSpot: return addByDepth(map.getBottomLayer(), object);
    case kRegionFlagTrigger:
    case kSendEventTrigger:
    case kFlagViewer:
    case kGuideDecoration: return addFlat(map.getBottomLayer(), *object);
    default:
      // The range test relies on the order of the enum: a type inserted between kCloseOnlyDoor and
      // kRegionFlagDoor is treated as a door too.
      const bool isDoor =
          type == kZoneClearDoor || type == kKeyDoor || (type >= kCloseOnlyDoor && type <= kRegionFlagDoor);
      return isDoor ? addFlat(map.getPlayLayer(), *object) : addByDepth(map.getPlayLayer(), object);
  }
}

// Here the layer is named in the object's record, and depth sorting applies on all three.
void placeTmxObject(B2TMXTileMap& map, const MapObject& placed) {
  TmxObject* object = TmxObject::create(map.getPosition(), placed);
  if (!object) return;
  switch (object->getInfo().targetLayer) {
    case common::tmxObjectInfo::Layer::kPlayBottom: return addByDepth(map.getBottomLayer(), object);
    case common::tmxObjectInfo::Layer::kPlay: return addByDepth(map.getPlayLayer(), object);
    case common::tmxObjectInfo::Layer::kPlayTop: return addByDepth(map.getTopLayer(), object);
  }
}

// The label shows the level the purchase leads to, so a current level of 0 reads "+1". As a child
// of the offer it is positioned relative to it. Without a label the plain offer is returned, and a
// failed offer comes back as null for addByDepth() to drop.
Item* createTreasureOffer(Vec2 position) {
  Item* offer = Item::createForShop(common::ItemIdx::kTreasureUpgrade, position);
  const std::string nextLevel = '+' + std::to_string(Inventory::getTreasureLv() + 1);
  Label* label = createSharpLabel(Fonts::kCounter, nextLevel, {0, 32});
  if (offer && label) {
    label->setAnchorPoint({0.5f, 0});
    label->setScale(1.4f);
    offer->addChild(label);
  }
  return offer;
}

}  // namespace

// A number that matches no case places nothing. The shop, bonus and gamble cases ask the drop
// table for an item at the moment of placing, so the map fixes the spot but not the item.
void placeObject(B2TMXTileMap& map, const MapObject& object) {
  using enum DropTable::eDropType;
  const Vec2 origin = map.getPosition();
  const Vec2 position = origin + object.getPosition();
  Node* play = map.getPlayLayer();

  switch (static_cast<PlacedType>(object.getInt("type"))) {
    case PlacedType::kEnemy: return placeEnemy(map, object);
    case PlacedType::kNpc: return addByDepth(play, NPC::create(origin, object));
    case PlacedType::kGate: return placeGate(map, object);
    case PlacedType::kWarp: return placeWarp(map, object);
    case PlacedType::kItem: return addByDepth(play, Item::createForMapLoad(origin, object));
    case PlacedType::kShopOffer:
      return addByDepth(play, Item::createForShop(DropTable::getItemIdx(kShop), position));
    case PlacedType::kRandomBonus:
      return addByDepth(play, Item::create(DropTable::getItemIdx(kBonus), position, false));
    case PlacedType::kRandomGamble:
      return addByDepth(play, Item::create(DropTable::getItemIdx(kGamble), position, false));
    case PlacedType::kObject: return placeFurniture(map, object);
    case PlacedType::kTmxObject: return placeTmxObject(map, object);
  }
}

// Offers appear at additional HP up to 4, treasure level 0 and additional attack up to 1. The
// first two are read from UserStats, the attack from Inventory. Beyond the limit, or with another
// type, nothing is placed.
void placeUpgradeOffer(B2TMXTileMap& map, const MapObject& object) {
  const std::string& type = object.getText("type");
  const Vec2 position = map.getPosition() + object.getPosition();
  Node* play = map.getPlayLayer();

  if (type == "pivotHP" && UserStats::get_AdditionalHP() <= kLastHpOffer) {
    addByDepth(play, Item::createForShop(common::ItemIdx::kHpUpgrade, position));
  } else if (type == "pivotTreasure" && UserStats::get_TreasureLV() <= kLastTreasureOffer) {
    addByDepth(play, createTreasureOffer(position));
  } else if (type == "pivotATK" && Inventory::getAdditionalAtk() <= kLastAttackOffer) {
    addByDepth(play, Item::createForShop(common::ItemIdx::kAttackUpgrade, position));
  }
}

}  // namespace zald
