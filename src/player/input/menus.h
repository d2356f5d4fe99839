#pragma once

#include <optional>

#include "player/input/input_device.h"
#include "save/user_setting.h"

class Widget;
enum class ExitType;

// The menus shown during play. They are devices that press no keys: they act on the director, the player's
// settings and the running region.
namespace zald {

class inputLayer;

// A pause button in the top-right corner, which opens a choice between going on and leaving.
// START on the pad opens and closes it too.
class Input_Touch_PauseMenu : public Input_Base {
 public:
  enum Tag { kPauseLayerTag = 99996, kExitButtonTag, kPlayButtonTag, kPauseButtonTag };

  void onGamePause() { setPaused(true); }
  void onGameResume() { setPaused(false); }

 protected:
  // With no exit type the region chooses where to go.
  Input_Touch_PauseMenu(std::string_view exitFrame, std::optional<ExitType> exitType);

 private:
  void setPaused(bool paused);

  Node* pauseButton_;
  Node* pauseLayer_;
};

// Leaves for the lobby.
class Input_Touch_MainMenu01 : public Input_Touch_PauseMenu {
 public:
  static Input_Touch_MainMenu01* create() { return makeNode<Input_Touch_MainMenu01>(); }
  Input_Touch_MainMenu01();
};

// Leaves for the title.
class Input_Touch_MainMenu02 : public Input_Touch_PauseMenu {
 public:
  static Input_Touch_MainMenu02* create() { return makeNode<Input_Touch_MainMenu02>(); }
  Input_Touch_MainMenu02();
};

// A dark panel with a way back to the settings menu, which `forIntro` makes that of the first start.
class Input_Touch_SettingsMenu : public Input_Base {
 public:
  static constexpr int kPanelTag = 99995;
  static constexpr int kExitButtonTag = 99996;

 protected:
  Input_Touch_SettingsMenu(bool forIntro, float shareOfWindowWidth, Size panelSize);

  Node& panel() { return *panel_; }
  void addExitButton(Size size, Vec2 position);
  // Once the exit is pressed, nothing else responds.
  bool isExiting() const { return exiting_; }

 private:
  Node* panel_;
  bool forIntro_;
  bool exiting_ = false;
};

// Moves the direction pad by a handle that sticks out to its right, and stores the place on leaving.
class Input_Touch_MainMenu_ArrowAdjust : public Input_Touch_SettingsMenu {
 public:
  static constexpr int kHandleTag = 99997;

  static Input_Touch_MainMenu_ArrowAdjust* create(bool forIntro) {
    return makeNode<Input_Touch_MainMenu_ArrowAdjust>(forIntro);
  }
  explicit Input_Touch_MainMenu_ArrowAdjust(bool forIntro);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  void addHandle();
  void onHandleTouch(const Touch& touch);
  void followArrow();
  inputLayer* getInputLayer() const;

  Widget* handle_ = nullptr;
  Vec2 handleOffset_;
  Vec2 lastTouch_;
};

// Picks one of the three touch layouts, which is stored and shown at once.
class Input_Touch_MainMenu_ControllerSelect : public Input_Touch_SettingsMenu {
 public:
  enum Tag { kFixedButtonTag = 99997, kJumpingButtonTag, kDraggedButtonTag };

  static Input_Touch_MainMenu_ControllerSelect* create(bool forIntro) {
    return makeNode<Input_Touch_MainMenu_ControllerSelect>(forIntro);
  }
  explicit Input_Touch_MainMenu_ControllerSelect(bool forIntro);

 private:
  void select(UserSetting::eUserSetting_ControllerType type, Vec2 buttonPosition);

  Node* cursor_ = nullptr;
};

}  // namespace zald
