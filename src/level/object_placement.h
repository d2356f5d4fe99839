#pragma once

struct MapObject;

// Turns the objects of a room's map into nodes on its layers. What cannot be made is left out.
namespace zald {

class B2TMXTileMap;

// For an object of the "objects" group.
void placeObject(B2TMXTileMap& map, const MapObject& object);

// For an object of the "info" group: the permanent upgrade it marks, unless that is sold out.
void placeUpgradeOffer(B2TMXTileMap& map, const MapObject& object);

}  // namespace zald
