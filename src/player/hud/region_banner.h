#pragma once

#include "framework/steps.h"
#include "platform/node.h"

namespace zald::UI {

// Greets the hero on a new floor: two signs and the floor's number fade in one after another, then fade
// out together. It plays once.
class RegionBanner : public Node {
 public:
  // While it plays, this only changes a number that is not yet written.
  void start(int number);
  void update(float dt) override;

 private:
  FSM::Steps play();
  FSM::Steps fadeIn(Node* piece, float offsetX, float seconds);

  int number_ = 0;
  FSM::Steps steps_ = play();
};

}  // namespace zald::UI
