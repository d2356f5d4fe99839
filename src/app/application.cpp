/*
 * Brings the game up and down for its host. The constructor starts the random engine, sound and
 * achievements, and onLaunch then turns settings into a frame rate, a window and a design
 * resolution before it hands over to the splash scene. Settings have to be loaded first, since the
 * steps after them read from them. Going to the background stops frames and sound, and coming back
 * starts them again.
 */
#include "app/application.h"

#include <algorithm>

#include "app/company_scene.h"
#include "framework/achievements.h"
#include "framework/effect.h"
#include "framework/game_object_manager.h"
#include "framework/random.h"
#include "framework/sound.h"
#include "level/region.h"
#include "platform/director.h"
#include "platform/log.h"
#include "tables/setting.h"
#include "tables/tables.h"

namespace zald {
namespace {

using common::Setting;

constexpr Size kWindowSize{1024, 768};

// Width and height fall back to the scaled default separately, so a size the host already reports
// is kept.
bool openWindow() {
  const Size current = director().getWinSize();
  const Size wanted = kWindowSize * Setting::instance.winframescale;
  return platform::display().openWindow("zald", {current.width > 0 ? current.width : wanted.width,
                                                 current.height > 0 ? current.height : wanted.height});
}

}  // namespace

Size chooseDesignResolution(Size frame) {
  // How far above a whole scale a screen may be before the next one is taken.
  constexpr double kMaxExcess = 0.2;

  const float widthRate = frame.width / Setting::baseWidth;
  const float heightRate = frame.height / Setting::baseHeight;
  platform::logf("frame size - %f, %f", frame.width, frame.height);
  platform::logf("scale rate- %f, %f", widthRate, heightRate);
  // The screen is no wider in shape than the base layout: the width becomes the base width and the
  // height follows the frame's own proportions.
  if (widthRate <= heightRate) return {Setting::baseWidth, frame.height * Setting::baseWidth / frame.width};

  platform::log("-- Resolution setup with pixel perfect");
  const float wholeRate = std::trunc(heightRate);
  // A height rate of 2.3 is 0.15 above 2, so the frame height is divided by 2; a rate of 2.5 is
  // 0.25 above it, so the divisor becomes 3. Below 1 the whole part is 0, and the first test keeps
  // it out of the division; the divisor is then 1.
  const bool scaleUp = wholeRate > 0 && (heightRate - wholeRate) / wholeRate <= kMaxExcess;
  platform::log(scaleUp ? "--- scale up" : "--- scale down");
  const float height = frame.height / (scaleUp ? wholeRate : wholeRate + 1);
  const float scale = height / frame.height;
  platform::logf("--- new scale rate - %f", scale);
  // Both sides get the same factor, so the picture is not stretched.
  return {scale * frame.width, height};
}

Application::Application() {
  common::resetRandomEngine();
  common::zaldSound::start();
  common::AchivementProcessWrapper::init();
}

// What lives for the whole process holds nodes and textures, which have to go before the host does.
Application::~Application() {
  director().end();
  Play::end();
  Effect::clearCachingEffects();
  common::unloadTables();
  common::zaldSound::end();
}

Application::ContextAttributes Application::getContextAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool Application::onLaunch() {
  Setting::load();
  // The floor of 1 keeps a zero or negative setting from giving an endless or negative interval.
  director().setFrameInterval(1.0 / std::max(1.f, Setting::instance.fps));
  director().setShowsStats(Setting::instance.debuginfo);
  // A window that the host has already opened is used as it is. A failure ends the launch before a
  // scene is made.
  if (!platform::display().hasWindow() && !openWindow()) return false;

  const Size design = chooseDesignResolution(director().getFrameSize());
  director().setDesignResolution(design);
  const Size result = director().getWinSize();
  platform::logf("Design Resolution Request Size - %f, %f", design.width, design.height);
  platform::logf("Design Resolution Result Size - %f, %f", result.width, result.height);

  director().replaceScene(companyScene::create());
  return true;
}

void Application::onEnterBackground() {
  director().stopAnimation();
  common::zaldSound::pauseAll();
}

void Application::onEnterForeground() {
  // There may be no running region, for instance during the splash. The reset comes before frames
  // start again.
  if (Region* region = Region::running()) region->resetForBluetoothProblem();
  director().startAnimation();
  common::zaldSound::resumeAll();
  platform::log("application will enter foreground");
}

}  // namespace zald
