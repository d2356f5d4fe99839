/*
 * Plays a short sequence in the middle of the screen, written as a coroutine that `update` moves
 * on. `start` sets the number and schedules the updates, and `update` unschedules itself once the
 * steps are done. `play` awaits one `fadeIn` after another and then dims all the pieces together,
 * about four seconds in all.
 */
#include "player/hud/region_banner.h"

#include <algorithm>

#include "framework/effect.h"
#include "framework/fonts.h"
#include "platform/director.h"
#include "platform/label.h"

namespace zald::UI {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr float kPitch = 50;
constexpr float kSignFadeSeconds = 0.5f;
constexpr float kNumberFadeSeconds = 2;
constexpr float kFadeOutSeconds = 1;

Label* makeNumber(int number) {
  Label* label = Label::create(Fonts::kPrice, std::to_string(number));
  if (!label) return nullptr;
  label->setPixelSharp();
  label->setScale(3);
  return label;
}

// Tells `show` in each update how far the fade has come, from 0 to 255.
FSM::Wait fade(float seconds, std::function<void(std::uint8_t)> show) {
  return FSM::Wait([seconds, show = std::move(show), clock = 0.f](float dt) mutable {
    clock += dt;
    // The cap keeps the cast within a byte and makes the last call show exactly 255. Halfway
    // through, 0.5 * 255 gives 127.
    show(static_cast<std::uint8_t>(std::min(clock / seconds, 1.f) * kOpaque));
    return clock >= seconds;
  });
}

}  // namespace

void RegionBanner::start(int number) {
  number_ = number;
  scheduleUpdate();
}

void RegionBanner::update(float dt) {
  if (steps_.advance(dt)) unscheduleUpdate();
}

FSM::Steps RegionBanner::play() {
  Effect* doorway = Effect::create({}, EffectId::kBannerDoorway);
  co_await fadeIn(doorway, -kPitch, kSignFadeSeconds);
  Effect* arrow = Effect::create({}, EffectId::kBannerArrow);
  co_await fadeIn(arrow, 0, kSignFadeSeconds);
  // `number_` is read only here, after both signs have faded in.
  Label* number = makeNumber(number_);
  co_await fadeIn(number, kPitch, kNumberFadeSeconds);

  const auto dim = [this](std::uint8_t progress) {
    // Goes through the children, so pieces that could not be made need no check.
    for (Node* piece : getChildren()) piece->setOpacity(kOpaque - progress);
  };
  co_await fade(kFadeOutSeconds, dim);
  if (doorway) doorway->dead();
  if (arrow) arrow->dead();
  if (number) number->removeFromParent();
}

FSM::Steps RegionBanner::fadeIn(Node* piece, float offsetX, float seconds) {
  // A missing piece takes no time: the next one starts without the pause.
  if (!piece) co_return;
  piece->setPosition(director().getVisibleSize().center() + Vec2{offsetX, 0});
  // Set before the piece is added, so that it does not flash up at full brightness.
  piece->setOpacity(0);
  addChild(piece);

  const auto brighten = [piece](std::uint8_t progress) { piece->setOpacity(progress); };
  co_await fade(seconds, brighten);
  co_await FSM::nextUpdate();
}

}  // namespace zald::UI
