#include "level/object_placement.h"

namespace zald {

// TODO(level): place each kind.
void placeObject(B2TMXTileMap&, const MapObject&) {}

void placeUpgradeOffer(B2TMXTileMap&, const MapObject&) {}

}  // namespace zald
