#pragma once

#include <map>
#include <string>

#include "platform/ref.h"
#include "support/bot/atlas.h"
#include "support/bot/key_player.h"

namespace test {

// Plays one visit to a region: clears each room, takes what is worth having, presses what can be pressed,
// and leaves when there is nothing more to see.
class Explorer {
 public:
  // The risks are cursed chests and gambles.
  Explorer(TestHost& game, bool takesRisks) : player_(game), takesRisks_(takesRisks) {}

  // Both choose the keys for the next moment.
  void play(float secondsPassed);
  void courtDeath(float secondsPassed);
  void letGo() { player_.hold({}); }

  std::string describeErrand() const;

 private:
  enum class Deed { kNothing, kFight, kStrike, kTouch, kLeave, kRoam };

  struct Errand {
    Deed deed = Deed::kNothing;
    RefPtr<zaldB2Node> target;
    Vec2 spot;
  };

  Errand chooseErrand(const Lookout& lookout);
  Errand nearestChore(const Lookout& lookout);
  Errand wayOn(const Lookout& lookout);
  void pursue(const Lookout& lookout);

  Deed choreFor(const zaldB2Node& thing) const;
  int wayOutRank(const zaldB2Node& thing) const;
  void shunUnwanted(Lookout& lookout) const;

  KeyPlayer player_;
  bool takesRisks_;
  Atlas atlas_;
  std::optional<Atlas::Entrance> cameBy_;
  const Zone* room_ = nullptr;

  Errand errand_;
  float untilRethink_ = 0;
  float idleSeconds_ = 0;
  // He gives up on a chore that takes too long. The nodes are kept, so that no new one gets their address.
  std::map<RefPtr<zaldB2Node>, float> secondsSpentOn_;
};

bool holdsBoss(ZoneCoords room);

}  // namespace test
