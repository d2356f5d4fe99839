#pragma once

#include "framework/fsm.h"

// The values that the requests to leave a region carry.
enum class SceneEffect { kFlash = 0, kWarpLight = 2 };
enum class RegionMoveType { kPlain = 0, kShortcut = 1, kDownStairs = 2, kGameOver = 3 };
enum class ExitType { kLobby = 0, kTitle = 101, kSettings = 201, kFirstStartSettings = 202 };
enum class FadeType { kNone = 0, kFlash = 1 };

namespace AI::RegionAI {

// The region's own engine. It turns each request to teleport or to leave into a short sequence: hold the
// hero, flash the screen, then go. Its owner is the Region.
class ChangeRegion : public FSM::Engine {
 public:
  static FSM::EnginePtr create();
};

}  // namespace AI::RegionAI
