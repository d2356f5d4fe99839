#include "scenes/title_scene.h"

#include <algorithm>

#include "app/company_scene.h"
#include "framework/achievements.h"
#include "framework/sound.h"
#include "level/transition_scenes.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "player/hud/title_pictures.h"
#include "player/items/inventory.h"
#include "save/user_stats.h"
#include "scenes/scene_parts.h"
#include "scenes/setting_scene.h"
#include "scenes/slot_select_scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/story_flags.h"
#include "tables/setting.h"

using namespace scenes;
using zald::GameFlags;

namespace {

// The buttons and the logo are laid out for a window this high.
constexpr float kLayoutHeight = 240;
constexpr int kStartText = 3001;
constexpr float kClearHoldSeconds = 3;

enum Depth { kPictureDepth = 2, kGlowDepth = 3, kSparkleDepth = 4, kLogoDepth = 10, kButtonDepth = 20 };

constexpr float kOpaque = 255;
constexpr float kDimmest = 120;
constexpr float kRestSeconds = 0.9f;
// In opacity a second.
constexpr float kFadeInRate = 100;
constexpr float kDimRate = kOpaque * 0.85f;
constexpr float kBrightenRate = kOpaque * 0.65f;

Sprite* loadPicture(const std::string& path) {
  Sprite* picture = Sprite::createFromFile(path);
  if (picture) picture->getTexture().setFilter(platform::Texture::Filter::kNearest);
  return picture;
}

void setOpacities(const std::array<Node*, 3>& nodes, float opacity) {
  for (Node* node : nodes) {
    if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
  }
}

// The very first start shows the settings on its way to the slots.
Scene* goNext() {
  const bool firstStart = !hasPassed(GameFlags::kTitlePassed);
  markPassed(GameFlags::kTitlePassed);
  if (firstStart && !hasPassed(GameFlags::kSettingsVisited)) return settingScene::create(true);
  return playDataSlotSelectScene::create();
}

Scene* goSetting() { return settingScene::create(false); }

Scene* goStaffroll() { return staffRollScene::create(); }

Scene* goPractice001() { return zald::gameoverLoadingScene::create("world/practice.json"); }

Scene* goNext_withClearSaveData() {
  zald::UserStats::clearAllSaveData();
  GameFlags::clearSaveData();
  zald::Inventory::clearAllSaveData();
  return companyScene::create();
}

}  // namespace

titleScene::titleScene() {
  auto* background = makeNode<ColorLayer>(zald::UI::kSkyColor);
  addChild(background);
  addPictures(background);
  addButtons(background);
  addClearSquare();
  listen({.onKeyPressed = [this](KeyCode key) { onKeyPressed(key); }});
}

void titleScene::addPictures(Node* background) {
  const Size window = getContentSize();
  constexpr Vec2 kLeftHalf{1, 0.5f};
  constexpr Vec2 kRightHalf{0, 0.5f};

  const auto addHalf = [&](const std::string& path, Vec2 anchor, int z) {
    Sprite* half = place(background, loadPicture(path), window.center(), z);
    if (half) {
      half->setAnchorPoint(anchor);
      half->setScale(window.height / half->getContentSize().height);
    }
    return half;
  };
  const bool japanese = common::Setting::isJapaneseOnly();
  Sprite* left =
      addHalf(japanese ? "textures/titleJp_01.png" : "textures/titleKr_01.png", kLeftHalf, kPictureDepth);
  Sprite* right = addHalf("textures/titleJp_02.png", kRightHalf, kPictureDepth);
  Sprite* leftGlow = addHalf("textures/titleJp_03.png", kLeftHalf, kGlowDepth);
  Sprite* rightGlow = addHalf("textures/titleJp_04.png", kRightHalf, kGlowDepth);

  const float scale = right ? right->getScaleX() : 1;
  Sprite* sparkle = place(background, loadPicture("textures/titleJp_05.png"),
                          window.center() + Vec2{30, 40} * scale, kSparkleDepth);
  if (sparkle) sparkle->setScale(scale);

  Node* logo = place(background, zald::UI::TitleObject::create(0.4f * window.height / kLayoutHeight),
                     {std::trunc(window.width * 0.75f), std::trunc(window.height * 0.7f)}, kLogoDepth);

  stills_ = {left, right, logo};
  glows_ = {leftGlow, rightGlow, sparkle};
  setOpacities(stills_, 0);
  setOpacities(glows_, 0);
}

void titleScene::addButtons(Node* background) {
  const Size window = getContentSize();
  const float scale = window.height / kLayoutHeight;

  // They are all of one size, and stack upward.
  auto addToColumn = [&, row = 0.f](const char* frame, std::function<void()> onPress) mutable {
    Widget* button = Widget::createWithPicture(frame);
    button->setScale(scale);
    button->setPressHandler(std::move(onPress));
    const Size size = button->getScaledSize();
    place(background, button,
          {window.width * 0.09f + size.width / 2, window.height * 0.2f + row++ * size.height * 1.35f},
          kButtonDepth);
  };
  addToColumn("staffbutton.png", leaveOnPress(goStaffroll));
  addToColumn("settingbutton.png", leaveOnPress(goSetting));
  addToColumn("achivementbutton.png", common::AchivementProcessWrapper::showAchivementUI);

  Widget* start = makeCaptionedButton("startbutton.png", kStartText);
  start->setScale(scale);
  start->setPressHandler(leaveOnPress(goNext));
  place(background, start, {window.width * 0.85f, window.height * 0.2f}, kPictureDepth);
}

// Invisible, in the top left corner. Holding it erases everything.
void titleScene::addClearSquare() {
  const float height = getContentSize().height;
  const float side = 0.1f * height;
  auto* square = makeNode<Widget>(Size{side, side});
  square->setTouchHandler([this](const Touch& touch) { onTouchEvent_ClearSaveData(touch); });
  place(this, square, {side / 2, height - side / 2}, 2);
}

void titleScene::onEnter() {
  MenuScene::onEnter();
  common::zaldSound::playBGM(Music::kOpening);
  schedule("updateForTitleImage", 0, [this](float dt) { updateForTitleImage(dt); });
}

void titleScene::updateForTitleImage(float dt) {
  imageTimer_ += dt;
  switch (imagePhase_) {
    case ImagePhase::kFadeIn: {
      const float opacity = std::min(imageTimer_ * kFadeInRate, kOpaque);
      setOpacities(stills_, opacity);
      setOpacities(glows_, opacity);
      if (opacity == kOpaque) setImagePhase(ImagePhase::kRest);
      break;
    }
    case ImagePhase::kRest:
      if (imageTimer_ > kRestSeconds) setImagePhase(ImagePhase::kDim);
      break;
    case ImagePhase::kDim: {
      const float opacity = std::max(kOpaque - imageTimer_ * kDimRate, kDimmest);
      setOpacities(glows_, opacity);
      if (opacity == kDimmest) setImagePhase(ImagePhase::kBrighten);
      break;
    }
    case ImagePhase::kBrighten: {
      const float opacity = std::min(kDimmest + imageTimer_ * kBrightenRate, kOpaque);
      setOpacities(glows_, opacity);
      if (opacity == kOpaque) setImagePhase(ImagePhase::kRest);
      break;
    }
  }
}

void titleScene::setImagePhase(ImagePhase phase) {
  imagePhase_ = phase;
  imageTimer_ = 0;
}

void titleScene::onKeyPressed(KeyCode key) {
  if (key == KeyCode::kSpace) leave(kMenuDelay, goNext);
  if (key == KeyCode::k1) leave(kMenuDelay, goPractice001);
}

void titleScene::onTouchEvent_ClearSaveData(const Touch& touch) {
  if (touch.type == TouchEventType::kBegan && !isLocked()) {
    playFX(Sound::fx_Click_03);
    setLocked(true);
    holdingClear_ = true;
    startLeaving(kClearHoldSeconds, goNext_withClearSaveData);
  } else if (touch.isLifted() && std::exchange(holdingClear_, false)) {
    setLocked(false);
    cancelLeaving();
  }
}
