/*
 * Shows the splash and loads the game behind it. A timer calls goNext, which walks through the
 * steps in order: load, hold, fade the logos, fade the background, leave for the opening scene.
 * stepTime_ is the clock of the current step, and begin() is what moves on and sets it back to
 * zero.
 */
#include "app/company_scene.h"

#include <algorithm>
#include <array>

#include "framework/fonts.h"
#include "framework/sound.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "player/items/inventory.h"
#include "save/game_flags.h"
#include "save/user_setting.h"
#include "save/user_stats.h"
#include "scenes/opening_scene.h"
#include "tables/drop_table.h"
#include "tables/setting.h"
#include "tables/tables.h"

namespace {

constexpr char kStepTimer[] = "goNext";
constexpr float kLogoScale = 0.28f;
constexpr float kLoadAfterSeconds = 0.5f;
constexpr float kHoldSeconds = 1;
constexpr float kFadePerSecond = 400;

constexpr const char* kSheets[] = {"effectRsc0001", "ui0001",      "pc0001",        "actorRsc0001",
                                   "enemy0003",     "itemRsc0001", "objectRsc0001", "meditator001"};

// A sheet is one texture with one filter. Set here, it does not depend on which scene used the sheet first.
void addPixelArtSheet(const std::string& name) {
  const std::string stem = "textures/" + name;
  // A sheet that cannot be added is skipped here and does not make loadGameData fail.
  if (!spriteCache().addSheet(stem + ".plist")) return;
  if (const auto texture = spriteCache().getTexture(stem + ".png"))
    texture->setFilter(platform::Texture::Filter::kNearest);
}

}  // namespace

bool loadGameData() {
  for (const char* sheet : kSheets) addPixelArtSheet(sheet);
  // Or the first price or speech would decode its font in the middle of play.
  for (const std::string& font :
       std::array<std::string, 3>{Fonts::kCounter, Fonts::kPrice, common::Setting::getFontPath_forScript()})
    spriteCache().getFont(font);
  // The saves are read only once the tables are in, so a failed try leaves them untouched.
  if (!common::loadTables()) return false;

  zald::GameFlags::load();
  zald::UserStats::load();
  common::DropTable::load();
  zald::Inventory::load();
  zald::UserSetting::load();
  return true;
}

companyScene::companyScene() : background_(makeNode<ColorLayer>(kWhite)) {
  addLogo("textures/companyLogo.png", 0.72f);
  addLogo("textures/publisherLogo.png", 0.28f);
  addChild(background_);
  schedule(kStepTimer, 0, [this](float dt) { goNext(dt); });
}

void companyScene::addLogo(const std::string& path, float shareOfWidth) {
  Sprite* logo = Sprite::createFromFile(path);
  // A missing picture costs its logo but does not stop the boot.
  if (!logo) return;
  // Shown once a launch, so it goes with the splash.
  spriteCache().removeTexture(logo->getTexture());
  const Size window = director().getWinSize();
  logo->setPosition({shareOfWidth * window.width, window.height / 2});
  // The logo grows with the window: at the base height the scale is 0.28, at twice that height
  // 0.56.
  logo->setScale(window.height / common::Setting::baseHeight * kLogoScale);
  background_->addChild(logo, 0);
}

void companyScene::onEnter() {
  Scene::onEnter();
  common::zaldSound::stopBGM();
}

void companyScene::goNext(float dt) {
  stepTime_ += dt;
  // The fade falls from 255 to 0 in about 0.64 seconds. It is held at 0 because a negative float
  // has no defined conversion to an unsigned byte.
  const float fade = std::max(255 - kFadePerSecond * stepTime_, 0.f);
  switch (step_) {
    case Step::kLoad:
      // Loading runs inside this one call and holds up the frame, so the wait gives the logos time
      // to appear. After a failure the step stays the same and the next call tries again.
      if (stepTime_ > kLoadAfterSeconds && loadGameData()) begin(Step::kHold);
      break;
    case Step::kHold:
      if (stepTime_ > kHoldSeconds) begin(Step::kFadeLogos);
      break;
    case Step::kFadeLogos:
      for (Node* logo : background_->getChildren()) logo->setOpacity(static_cast<std::uint8_t>(fade));
      if (fade <= 0) begin(Step::kFadeBackground);
      break;
    case Step::kFadeBackground:
      background_->setOpacity(static_cast<std::uint8_t>(fade));
      if (fade <= 0) begin(Step::kLeave);
      break;
    case Step::kLeave:
      // The timer goes first, so that no further call can ask for a second opening scene.
      unschedule(kStepTimer);
      director().replaceScene(openingScene::create());
      break;
  }
}

void companyScene::begin(Step step) {
  step_ = step;
  stepTime_ = 0;
}
