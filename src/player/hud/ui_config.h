#pragma once

class Json;

namespace zald::UI {

// What a region shows over its rooms: the "uiconfig" of its file.
struct Config {
  Config() = default;
  explicit Config(const Json& regionDocument) { load(regionDocument); }

  // What the document does not say stays as it is.
  void load(const Json& regionDocument);

  bool needGameHUD = true;  // Has no say: the HUD is always built.
  bool showGameHUD = true;
  bool needInputHUD = true;
  bool showInputHUD = true;
  bool needEndingUI = false;
  bool showEndingUI = false;
  int mainMenuType = 1;
  bool controllerSelect = false;
};

}  // namespace zald::UI
