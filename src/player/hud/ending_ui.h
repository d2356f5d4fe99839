#pragma once

#include "platform/node.h"

class Widget;

// The stop button over an ending that the player can take part in. It leaves the region.
class endingUI : public Node {
 public:
  static endingUI* create() { return makeNode<endingUI>(); }
  endingUI();

  void onExit() override;

 private:
  void onTouchEvent_forStop();
  void releaseTouchCallback();

  Widget* button_;
};
