/*
 * Reads a region's "uiconfig" into the flags, passing each current value as the fallback, so that
 * loading a second document over the first changes just what that one names.
 */
#include "player/hud/ui_config.h"

#include "framework/json.h"

namespace zald::UI {

void Config::load(const Json& regionDocument) {
  const Json config = regionDocument["uiconfig"];
  const auto read = [&](const char* key, bool& flag) { flag = config[key].asBool(flag); };
  read("needGameHUD", needGameHUD);
  read("showGameHUD", showGameHUD);
  read("needInputHUD", needInputHUD);
  read("showInputHUD", showInputHUD);
  read("needEndingUI", needEndingUI);
  read("showEndingUI", showEndingUI);
  read("controllerSelect", controllerSelect);
  mainMenuType = config["mainMenuType"].asInt(mainMenuType);
}

}  // namespace zald::UI
