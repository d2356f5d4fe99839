/*
 * Keeps the touch control settings in one static object and copies them to a JSON file. load()
 * starts from the defaults and lays the file's values over them, and each setter changes its value
 * and then writes the whole file.
 */
#include "save/user_setting.h"

#include "framework/json.h"
#include "platform/host.h"

namespace zald {
namespace {

constexpr const char* kFileName = "kvep.tengits.resu";

}  // namespace

UserSetting UserSetting::instance;

void UserSetting::load() {
  instance = {};
  if (!platform::files().saveExists(kFileName)) return save();

  const Json file = Json::loadSavedObject(kFileName);
  if (const auto type = file["controllerType"].tryInt()) {
    instance.controllerType_ = static_cast<eUserSetting_ControllerType>(*type);
  }
  Vec2& pad = instance.arrowPos_;
  // Both fallbacks are read before pad is assigned, so they are still the defaults.
  pad = {file["arrowX"].asFloat(pad.x), file["arrowY"].asFloat(pad.y)};
}

void UserSetting::save() {
  // These names must match the ones in load(), or the stored values are not found.
  const std::string text = writeJsonObject({
      {"controllerType", static_cast<int>(instance.controllerType_)},
      {"arrowX", double{instance.arrowPos_.x}},
      {"arrowY", double{instance.arrowPos_.y}},
  });
  platform::files().writeSave(kFileName, text + '\n');
}

void UserSetting::setControllerType(eUserSetting_ControllerType type) {
  instance.controllerType_ = type;
  save();
}

void UserSetting::setArrowPos(Vec2 position) {
  instance.arrowPos_ = position;
  save();
}

}  // namespace zald
