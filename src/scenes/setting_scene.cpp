/*
 * Offers three buttons in a column, each leading to another scene. A press goes through
 * leaveWithClick, which locks the menu and makes the next scene only after the delay. The forIntro
 * flag given at creation is handed on and picks between two versions of every destination.
 */
#include "scenes/setting_scene.h"

#include "framework/sound.h"
#include "level/transition_scenes.h"
#include "platform/color_layer.h"
#include "scenes/scene_parts.h"
#include "scenes/slot_select_scene.h"
#include "scenes/story_flags.h"
#include "scenes/title_scene.h"

using namespace scenes;

namespace {

enum Text { kControllerText = 2001, kArrowText = 2002 };
enum Tag { kBackgroundTag = 1001 };

// The two files are variants of one region, so the way in is the same and only the path differs.
Scene* goSelectController(bool forIntro) {
  return zald::gameoverLoadingScene::create(forIntro ? "world/settingControllerSelect_forIntro.json"
                                                     : "world/settingControllerSelect.json");
}

Scene* goAdjustArrowPosition(bool forIntro) {
  return zald::gameoverLoadingScene::create(forIntro ? "world/settingArrowAdjust_forIntro.json"
                                                     : "world/settingArrowAdjust.json");
}

Scene* goMoveNextScene(bool forIntro) {
  if (forIntro) return playDataSlotSelectScene::create();
  return titleScene::create();
}

}  // namespace

settingScene::settingScene(bool forIntro) : forIntro(forIntro) {
  auto* background = makeNode<ColorLayer>(kBlack);
  background->setTag(kBackgroundTag);
  addChild(background);

  const auto addButton = [&](Widget* button, float rise, void (settingScene::*onPress)()) {
    button->setPressHandler(std::bind_front(onPress, this));
    place(background, button, getContentSize().center() + Vec2{0, rise}, 2);
  };
  Widget* controller = makeCaptionedButton("settingMain_01.png", kControllerText);
  // Twice the button's height leaves one height free between rows: at a height of 30 the middles
  // lie at 60, 0 and -60.
  const float step = 2 * controller->getContentSize().height;
  addButton(controller, step, &settingScene::onTouchBegan_forSelectController);
  addButton(makeCaptionedButton("settingMain_02.png", kArrowText), 0,
            &settingScene::onTouchBegan_forAdjustArrowPosition);
  addButton(Widget::createWithPicture(kLeaveFrame), -step, &settingScene::onTouchBegan_forMoveNextScene);
}

void settingScene::onEnter() {
  MenuScene::onEnter();
  common::zaldSound::stopBGM();
  // Set on arrival, whatever is chosen later, and read by the opening to decide whether it still
  // has to lead here.
  markPassed(zald::GameFlags::kSettingsVisited);
}

void settingScene::onTouchBegan_forSelectController() {
  // The lambda runs only after the delay and reads forIntro then, so the scene has to live until
  // that moment.
  leaveWithClick([this] { return goSelectController(forIntro); });
}

void settingScene::onTouchBegan_forAdjustArrowPosition() {
  leaveWithClick([this] { return goAdjustArrowPosition(forIntro); });
}

void settingScene::onTouchBegan_forMoveNextScene() {
  leaveWithClick([this] { return goMoveNextScene(forIntro); });
}
