#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/ref.h"

class Monster;
class Node;

// The actors and doors that zone scripts direct. One that is missing is skipped.
namespace AI::ZoneAI {

// The monsters that scripts direct.
namespace Role {
enum : int { kSoldier = 101, kCaptain = 102, kMagician = 103, kScoutShip = 104 };
}
using Cast = std::vector<RefPtr<Monster>>;

// The door through which a room's troops come, and the guide point from which the camera watches them.
inline constexpr char kEntranceDoor[] = "d1";
inline constexpr int kEntranceViewPoint = 1000;

// The living with one of the monster indices, in the order of the indices and then in the order placed.
Cast castOf(const std::vector<int>& monsterIndices);
// The soldiers, then the magicians.
Cast troops();
RefPtr<Monster> captain();

// Sets the actor down on a guide point and starts him along a chain.
void enterAt(Monster& actor, int guidePoint, int chain);

// Tells when a walker has stood still for half a second, so that a walk that stops short of its goal ends.
class Standstill {
 public:
  bool isOver(Vec2 position, float dt);

 private:
  std::optional<Vec2> last_;
  float seconds_ = 0;
};

}  // namespace AI::ZoneAI
