#pragma once

#include <array>
#include <optional>
#include <vector>

#include "behaviour/a_star.h"
#include "level/walk_grid.h"

class zaldB2Node;

// Vanishing, reappearing, and finding room to do so. Without a current zone no cell is free.
namespace AI {

// In a flash; the body is off until the node reappears.
void vanish(zaldB2Node& node, Vec2 flashOffset = {});
void reappear(zaldB2Node& node);
// Moves both the node and its body.
void placeAt(zaldB2Node& node, Vec2 position);

// The free ground cells of the square ring so many cells out from a point's cell, column by column. A
// stride skips cells along the ring.
std::vector<GridCell> freeCellsAround(Vec2 point, int distance, int stride = 1);
// The point itself if its cell is free; otherwise the centre of the first free neighbour, looking along
// each of the rows in turn: by default its own, the one above and the one below.
std::optional<Vec2> freeSpotNear(Vec2 point, MoveType moveType, std::array<int, 3> rows = {0, 1, -1});

}  // namespace AI
