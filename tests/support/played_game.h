#pragma once

#include "framework/game_object_manager.h"
#include "level/object_placement.h"
#include "level/region.h"
#include "level/zone.h"
#include "player/hero/player_node.h"
#include "support/arena.h"
#include "support/headless_game.h"

namespace test {

// The headless game with its data loaded, to be played in a region:
//   struct Zombie : testing::Test, test::PlayedGame {};
//   TEST_F(Zombie, Chases) { enterArena({.objects = {placed(PlacedType::kEnemy, 1, {100, 100})}}); run(2);
//   ... }
class PlayedGame : public HeadlessGame {
 public:
  explicit PlayedGame(const HostOptions& options = {});

  // Each starts a new run, and ticks until a room with no doors and no script has let the hero go.
  // They throw, with the log, when the region cannot be built.
  void enterRegion(const std::string& worldFile);
  void enterArena(const Arena& room = {}) { enterArenas({room}); }
  // For `members`, see writeArena.
  void enterArenas(const std::vector<Arena>& rooms, const std::string& members = "");

  static Region& region() { return *Region::running(); }
  static Zone& zone() { return *Play::getPlayZone(); }
  static playerNode& hero() { return *Play::getPC(); }

  // From a position in the current room to one in the world, and back.
  static Vec2 inWorld(Vec2 inRoom) { return zone().getOrigin() + inRoom; }
  static Vec2 inRoom(const Node& node) { return node.getPosition() - zone().getOrigin(); }
  static void moveHeroTo(Vec2 inRoom);

  // The nodes on the room's three layers that carry the tag, and are not dead.
  static std::vector<zaldNode*> tagged(int tag);
  // The first of them; throws when there is none.
  template <class T = zaldB2Node>
  static T& first(int tag) {
    return dynamic_cast<T&>(*tagged(tag).at(0));
  }
};

}  // namespace test
