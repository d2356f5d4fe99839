#pragma once

#include "bosses/boss_states.h"

// The head and the segments are enemies of their own. They know each other by name, and talk in the PARTS_
// messages.
namespace AI::Actor::NS_HungryEyes {

// The blackboard keys for one neighbour in the chain.
struct Link {
  const char* nameKey;
  const char* nodeKey;
};
inline constexpr Link kFront{Key::kFrontPartsName, Key::kFrontPartsNode};
inline constexpr Link kBack{Key::kBackPartsName, Key::kBackPartsNode};

// Null when the room has no part of that name.
zaldNode* findPart(const std::string& name);

// A state of the head or of a segment.
class PartPackage : public BossPackage {
 protected:
  zaldNode* neighbour(Link link) const;
  // Finds the neighbour whose name the blackboard has.
  void connect(Link link) const;
  void relink(Link link, const FSM::Event& namingEvent) const;
  void disconnect(Link link) const;

  template <class T>
  void tell(Link link, Message message, const T& value) const {
    if (zaldNode* part = neighbour(link)) part->send(message, value);
  }

  // The art faces up.
  void faceVelocity() const;
};

}  // namespace AI::Actor::NS_HungryEyes
