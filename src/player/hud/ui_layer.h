#pragma once

#include "platform/node.h"

// TODO(hero): skeleton.
class uiLayer : public Node {
 public:
  void uiEffect(int) {}
  void startFirstZoneAlert(int) {}
};
