#pragma once

#include "platform/geometry.h"

namespace zald {

// The player's choice of touch controls, for all slots. Every change is saved at once.
class UserSetting {
 public:
  enum class eUserSetting_ControllerType { kType00 = 0, kType01 = 1, kType02 = 2 };

  static void load();
  static void save();

  static eUserSetting_ControllerType getControllerType() { return instance.controllerType_; }
  static void setControllerType(eUserSetting_ControllerType type);
  // Where the direction pad sits.
  static Vec2 getArrowPos() { return instance.arrowPos_; }
  static void setArrowPos(Vec2 position);

 private:
  static UserSetting instance;

  eUserSetting_ControllerType controllerType_ = eUserSetting_ControllerType::kType01;
  Vec2 arrowPos_{75, 62.2f};
};

}  // namespace zald
