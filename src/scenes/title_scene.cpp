/*
 * Builds the title screen and animates it, and leads from it to the other scenes. The constructor
 * places the pictures at opacity 0 and adds the buttons; onEnter then starts the music, the
 * animation, the key listener and a hidden square for erasing all data. The animation fades
 * everything in once and then goes round through rest, dim and brighten, touching only the lights
 * and the sparkle. Buttons and keys hand one of the go functions to the leaving code of the base
 * scene, which needs it to build the next scene.
 */
#include "scenes/title_scene.h"

#include <algorithm>
#include <initializer_list>

#include "app/company_scene.h"
#include "framework/achievements.h"
#include "framework/sound.h"
#include "level/transition_scenes.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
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

// The picture is needed for this scene alone, so it goes with its sprite.
Sprite* loadPicture(const std::string& path) {
  Sprite* picture = Sprite::createFromFile(path);
  if (!picture) return nullptr;
  picture->getTexture().setFilter(platform::Texture::Filter::kNearest);
  spriteCache().removeTexture(picture->getTexture());
  return picture;
}

void setOpacities(std::initializer_list<Node*> nodes, float opacity) {
  for (Node* node : nodes) {
    // Pictures that could not be loaded are null in these lists and are skipped.
    if (node) node->setOpacity(static_cast<std::uint8_t>(opacity));
  }
}

// The very first start shows the settings on its way to the slots.
Scene* goNext() {
  // Has to be read before the next line sets the flag, or no start would count as the first.
  const bool firstStart = !hasPassed(GameFlags::kTitlePassed);
  markPassed(GameFlags::kTitlePassed);
  // A player who has already opened the settings from the title goes straight to the slots, even
  // on the first start.
  if (firstStart && !hasPassed(GameFlags::kSettingsVisited)) return settingScene::create(true);
  return playDataSlotSelectScene::create();
}

Scene* goSetting() { return settingScene::create(false); }

Scene* goStaffroll() { return staffRollScene::create(); }

Scene* goPractice001() { return zald::gameoverLoadingScene::create("world/practice.json"); }

Scene* goNext_withClearSaveData() {
  // This runs when the hold on the hidden square has lasted its full time, not when it begins, so
  // an early release leaves the data untouched.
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
}

void titleScene::addPictures(Node* background) {
  const Size window = getContentSize();
  constexpr Vec2 kLeftHalf{1, 0.5f};
  constexpr Vec2 kRightHalf{0, 0.5f};

  const auto addHalf = [&](const std::string& path, Vec2 anchor, int z) {
    Sprite* half = place(background, loadPicture(path), window.center(), z);
    if (half) {
      // Both halves are placed at the middle of the window. An anchor x of 1 puts a picture's
      // right edge there and 0 its left edge, so the two meet without a gap at any scale.
      half->setAnchorPoint(anchor);
      // Fits the height and lets the width follow: a picture 240 high in a window 480 high is
      // doubled.
      half->setScale(window.height / half->getContentSize().height);
    }
    return half;
  };
  const bool japanese = common::Setting::isJapaneseOnly();
  titleImage01 =
      addHalf(japanese ? "textures/titleJp_01.png" : "textures/titleKr_01.png", kLeftHalf, kPictureDepth);
  titleImage02 = addHalf("textures/titleJp_02.png", kRightHalf, kPictureDepth);
  titleImage03 = addHalf("textures/titleJp_03.png", kLeftHalf, kGlowDepth);
  titleImage04 = addHalf("textures/titleJp_04.png", kRightHalf, kGlowDepth);

  // The sparkle has to sit on the same spot of the picture at every size, so its offset grows with
  // the right half. At scale 2 it is 60 across and 80 up. Without that half the scale is 1.
  const float scale = titleImage02 ? titleImage02->getScaleX() : 1;
  titleImage05 = place(background, loadPicture("textures/titleJp_05.png"),
                       window.center() + Vec2{30, 40} * scale, kSparkleDepth);
  if (titleImage05) titleImage05->setScale(scale);

  // The logo has scale 0.4 in a window 240 high and 0.8 in one 480 high. Its position is cut to
  // whole numbers.
  titleObject = place(background, zald::UI::TitleObject::create(0.4f * window.height / kLayoutHeight),
                      {std::trunc(window.width * 0.75f), std::trunc(window.height * 0.7f)}, kLogoDepth);

  // Matches imageFade, which starts at 0, so nothing shows before the first step of the fade.
  setOpacities({titleImage01, titleImage02, titleImage03, titleImage04, titleImage05, titleObject}, 0);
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
    // The lambda keeps row between calls, so the three centres stand 0, 1.35 and 2.7 button
    // heights above a fifth of the window, with a gap of 0.35 of a height between buttons.
    place(background, button,
          {window.width * 0.09f + size.width / 2, window.height * 0.2f + row++ * size.height * 1.35f},
          kButtonDepth);
  };
  addToColumn("staffbutton.png", [this] { onTouchBegan_forStaffrollButton(); });
  addToColumn("settingbutton.png", [this] { onTouchBegan_forSettingButton(); });
  addToColumn("achivementbutton.png", [this] { onTouchBegan_forAchievementButton(); });

  Widget* start = makeCaptionedButton("startbutton.png", kStartText);
  start->setScale(scale);
  start->setPressHandler([this] { onTouchBegan_forStartButton(); });
  place(background, start, {window.width * 0.85f, window.height * 0.2f}, kPictureDepth);
}

// Invisible, in the top left corner. Holding it erases everything.
void titleScene::addClearSquare() {
  const float height = getContentSize().height;
  const float side = 0.1f * height;
  // The sheet has to be in the cache before the piece is looked up by its frame name.
  spriteCache().addSheet("textures/ui0001.plist");
  auto* square = makeNode<Widget>(Size{side, side});
  square->setOpacity(100);
  if (Sprite* piece = Sprite::createFromFrame("pieceOfRed.png")) {
    piece->setOpacity(0);
    piece->setAnchorPoint({0, 0});
    const Size size = piece->getContentSize();
    // Stretches the piece over the whole square, each side on its own: on a square of 24, a piece
    // of 10 by 20 is scaled by 2.4 and 1.2. An empty piece would mean a division by zero.
    if (size.width > 0 && size.height > 0) piece->setScale(side / size.width, side / size.height);
    piece->getTexture().setFilter(platform::Texture::Filter::kNearest);
    square->addChild(piece);
  }
  square->setTouchHandler([this](const Touch& touch) { onTouchEvent_ClearSaveData(touch); });
  place(this, square, {side / 2, height - side / 2}, 2);
}

void titleScene::onEnter() {
  MenuScene::onEnter();
  common::zaldSound::playBGM(Music::kOpening);
  schedule("updateForTitleImage", 0, [this](float dt) { updateForTitleImage(dt); });
  keyboardListener = addListener({.onKeyPressed = [this](KeyCode key) { onKeyPressed(key); }});
  addClearSquare();
}

void titleScene::onExit() {
  // The listener and the scheduled update both capture this, so they must not outlive the scene's
  // time on screen.
  removeListener(keyboardListener);
  unschedule("updateForTitleImage");
  MenuScene::onExit();
}

void titleScene::updateForTitleImage(float dt) {
  const auto pulse = [this](float opacity) {
    setOpacities({titleImage03, titleImage04, titleImage05}, opacity);
    // The phases compare this whole number, not the float, with their limits, so a dim ends as
    // soon as the opacity is below 121.
    return static_cast<int>(opacity);
  };
  switch (imagePhase) {
    case kFadeIn:
      if (!titleObject) break;
      // The first picture shows the fade's whole number, which is below full as long as the fade is.
      if (imageFade < kOpaque) {
        // At 100 a second the fade takes about 2.55 seconds.
        imageFade += kFadeInRate * dt;
        setOpacities({titleImage01, titleImage02, titleImage03, titleImage04, titleImage05, titleObject},
                     std::min(imageFade, kOpaque));
      } else {
        setImagePhase(kRest);
      }
      break;
    case kRest:
      imageTimer += dt;
      // Rest follows both the first fade and each brightening, and always leads to the dim, so the
      // full fade is not repeated.
      if (imageTimer > kRestSeconds) setImagePhase(kDim);
      break;
    case kDim:
      if (!titleImage03) break;
      imageTimer += dt;
      // Falls by 216.75 a second, from 255 to the floor of 120 in about 0.62 seconds.
      if (pulse(std::max(kOpaque - imageTimer * kDimRate, kDimmest)) <= kDimmest) setImagePhase(kBrighten);
      break;
    case kBrighten:
      imageTimer += dt;
      // The cap at 255 is what makes the test for equality work, since a step would otherwise jump
      // over the limit. The climb from 120 takes about 0.81 seconds.
      if (pulse(std::min(kDimmest + imageTimer * kBrightenRate, kOpaque)) == kOpaque) setImagePhase(kRest);
      break;
  }
}

void titleScene::setImagePhase(int phase) {
  imagePhase = phase;
  // Each phase measures its time from its own start; an old value would end the next phase early.
  imageTimer = 0;
}

void titleScene::onTouchBegan_forStartButton() { leaveWithClick(goNext); }
void titleScene::onTouchBegan_forSettingButton() { leaveWithClick(goSetting); }
void titleScene::onTouchBegan_forStaffrollButton() { leaveWithClick(goStaffroll); }
void titleScene::onTouchBegan_forAchievementButton() {
  // The scene stays, so this only respects the lock and does not take it.
  if (!locked) common::AchivementProcessWrapper::showAchivementUI();
}

void titleScene::onKeyPressed(KeyCode key) {
  if (key == KeyCode::kSpace) leave(kMenuDelay, goNext);
  if (key == KeyCode::k1) leave(kMenuDelay, goPractice001);
}

void titleScene::onTouchEvent_ClearSaveData(const Touch& touch) {
  if (touch.type == TouchEventType::kBegan && !locked) {
    playFX(Sound::fx_Click_03);
    // Bars a second press and the achievement button while the hold lasts.
    locked = true;
    holdingClear = true;
    startLeaving(kClearHoldSeconds, goNext_withClearSaveData);
  } else if (touch.isLifted() && std::exchange(holdingClear, false)) {
    // Only a hold that began here may undo the lock. A finger lifted from the square while the
    // scene is leaving for another reason finds holdingClear false and changes nothing.
    locked = false;
    cancelLeaving();
  }
}
