#pragma once

struct MapObject;

// The "type" of an object in a map's "objects" group.
enum class PlacedType {
  kEnemy = 1001,
  kNpc = 1002,
  kGate = 2001,
  kWarp = 2101,
  kItem = 4001,
  kShopOffer = 4011,
  kRandomBonus = 4101,
  kRandomGamble = 4201,
  kObject = 5001,
  kTmxObject = 5011,
};

// Turns the objects of a room's map into nodes on its layers. What cannot be made is left out.
namespace zald {

class B2TMXTileMap;

// For an object of the "objects" group.
void placeObject(B2TMXTileMap& map, const MapObject& object);

// For an object of the "info" group: the permanent upgrade it marks, unless that is sold out.
void placeUpgradeOffer(B2TMXTileMap& map, const MapObject& object);

}  // namespace zald
