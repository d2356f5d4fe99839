/*
 * Runs the effects that work without the rest of the game: those that end by themselves, fades,
 * followers of another node, and the pool that hands used ones out again. The fixture writes its
 * own effect table and loads it before it shows a scene. Tests then add effects by kind, let time
 * pass and compare place, scale and opacity. The last test covers the animated figure that serves
 * the others as a target.
 */
#include "framework/effect.h"

#include <gmock/gmock.h>

#include "framework/actor.h"
#include "platform/sprite_cache.h"
#include "support/headless_game.h"
#include "tables/effect_info.h"

namespace {

using zald::Effect;
using Kind = common::effectInfo::Kind;
using enum common::effectInfo::Kind;
namespace ani = zald::ani;

// No frame named "missing" is registered, and it takes up no time: idle lasts 2 times 0.25 seconds
// and not 3 times.
constexpr char kDescription[] = R"({"base": "square", "scale": 2, "ani": [
    {"name": "idle", "delay": 0.25, "frame": ["square", "missing", "square"]},
    {"name": "wakeup", "delay": 0.5, "frame": ["square"]}]})";

// Every kind has a record whose index is the kind's own number.
struct Effects : testing::Test, test::HeadlessGame {
  // The table has to be in the assets before load() reads it, and show() supplies the running
  // scene that add() and addFigure() use.
  Effects() {
    spriteCache().addFrame("square", {std::make_shared<platform::Texture>(Size{50, 50}), {{}, {50, 50}}});
    std::string quoted;
    for (const char letter : std::string(kDescription)) {
      // The description goes into the table as a JSON string, so its quotes are escaped and its
      // line breaks, which such a string may not contain, are dropped.
      if (letter != '\n') quoted += letter == '"' ? "\\\"" : std::string(1, letter);
    }
    // The empty record comes first, so that each later row can begin with a comma.
    std::string rows = "[{}";
    for (const int kind :
         {1, 3, 31, 51, 100, 101, 103, 2101, 3001, 3002, 3101, 5101, 7001, 7012, 10001, 10011}) {
      const std::string number = std::to_string(kind);
      rows += R"(, {"idx": )" + number + R"(, "ai": )" + number + R"(, "rsc": ")" + quoted + "\"}";
    }
    files.assets["data/effect.json"] = rows + ']';
    EXPECT_TRUE(common::effectInfoTable::load());
    show();
  }

  // The kind needs a row in the table, because create() gives null for an index that it does not
  // know.
  Effect* add(Kind kind, Node* node = nullptr, Vec2 vector = {}) {
    Effect* effect = Effect::create({}, EffectId{kind}, node, vector);
    director.getRunningScene()->addChild(effect);
    return effect;
  }

  zald::customAnimationObject* addFigure(Vec2 position) {
    auto* figure =
        zald::customAnimationObject::create(zald::animationControllerInfo::load(Json::parse(kDescription)));
    figure->setPosition(position);
    director.getRunningScene()->addChild(figure);
    return figure;
  }
};

TEST_F(Effects, ThoseThatEndThemselvesDoSoWhenAndWhereTheyShould) {
  struct Case {
    Kind kind;
    float seconds;
    Vec2 end;
  };
  // The effects start at the origin. The vector (300, 400) is a goal for one kind and has no
  // influence on the end of the others.
  for (const auto [kind, seconds, end] : {Case{AI_ANI_ONCE_AND_DEAD, 0.5f, {}},
                                          {AI_MOVE_TO_DIRECTION, 4.17f, {0, 2500}},
                                          {AI_MOVE_TO_POSITION, 0.7f, {300, 400}},
                                          {AI_MOVE_DOWN, 4, {0, -40}},
                                          {AI_TWINKLE_OF_ENDING, 3.65f, {}}}) {
    SCOPED_TRACE(kind);
    Effect* effect = add(kind, nullptr, {300, 400});
    // Stops 0.05 seconds early, when the effect must still be visible. It then has to leave its
    // parent within 0.15, so the end may be up to 0.1 late.
    run(seconds - 0.05f);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_TRUE(runUntil([&] { return !effect->getParent(); }, 0.15f));
    EXPECT_LT(effect->getPosition().distance(end), 0.1f);
  }
}

TEST_F(Effects, FadesReachTheirOpacityAndStay) {
  struct Case {
    Kind kind;
    float seconds;
    int opacity;
  };
  // The slow blink appears twice, since it comes back: 70 at 0.73 seconds and 255 again at 0.98.
  // None of the effects may end itself meanwhile.
  for (const auto [kind, seconds, opacity] : {Case{AI_SCREEN_BLINK, 3, 0},
                                              {AI_SCREEN_BLINK_RISE, 3, 255},
                                              {AI_SCREEN_BLINK_SLOW_FALL, 1, 127},
                                              {AI_OPACITY_BLINK, 0.73f, 70},
                                              {AI_OPACITY_BLINK, 0.98f, 255}}) {
    Effect* effect = add(kind);
    run(seconds);
    EXPECT_NEAR(effect->getOpacity(), opacity, 1) << kind;
    EXPECT_TRUE(effect->isRunning());
  }
}

TEST_F(Effects, ThePoolTakesAnEffectOnceAndHandsItOutOnlyWhenNobodyHoldsIt) {
  RefPtr<Effect> held = add(AI_BOUNCE);
  Effect* first = held;
  held->setOpacity(9);
  held->dead();
  // The second call must not put it into the pool twice, or two later calls to add() would get the
  // same effect.
  held->dead();
  tick();
  // The reference in held still counts as a user, so a different effect has to come out.
  EXPECT_NE(add(AI_BOUNCE), first);

  held = nullptr;
  EXPECT_EQ(add(AI_BOUNCE), first);
  EXPECT_TRUE(first->isVisible());
  // An effect from the pool is made visible again but keeps its old opacity, so whoever reuses one
  // has to set what matters.
  EXPECT_EQ(first->getOpacity(), 9);
  EXPECT_NE(add(AI_BOUNCE), first);
  EXPECT_EQ(Effect::create({}, EffectId{-5}), nullptr);
}

TEST_F(Effects, OneKilledJustBeforeItsParentLeftDiesOnItsReturn) {
  const RefPtr<Effect> effect = add(AI_BOUNCE);
  effect->dead();
  // Taken out before the tick that would have removed it. The mark outlasts the absence, and the
  // first tick after the return carries it out.
  effect->removeFromParent();
  director.getRunningScene()->addChild(effect);
  tick();
  EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(Effects, AShadowShrinksUnderWhatRisesEndsWithItAndCanBeReused) {
  auto* figure = addFigure({10, 20});
  Effect* shadow = add(AI_SHADOW, figure, {0, -4});
  figure->setViewPositionY(96);
  tick();
  // Only the figure's view has risen, so the shadow stays at the figure's own place plus the
  // offset, (10, 20) and (0, -4), and shrinks to 0.75 at a height of 96.
  EXPECT_EQ(shadow->getPosition(), (Vec2{10, 16}));
  EXPECT_FLOAT_EQ(shadow->getViewScale(), 0.75f);

  figure->removeFromParent();
  tick(4);
  Node* plain = makeNode<Node>();
  director.getRunningScene()->addChild(plain);
  // The reused shadow gets a plain node, which has no view to measure. It must follow that node
  // and not hold on to the figure it had before.
  ASSERT_EQ(add(AI_SHADOW, plain, {3, 0}), shadow);
  tick(2);
  EXPECT_EQ(shadow->getPosition(), (Vec2{3, 0}));
}

TEST_F(Effects, AFollowerChangesSidesAndAFlashCoversItsTarget) {
  auto* figure = addFigure({100, 100});
  figure->setViewScaleY(6);
  figure->setScaleX(-1);
  Effect* follower = add(AI_FOLLOW_GENERATOR_SCALED, figure, {8, 2});
  Effect* flash = add(AI_TELEPORT, figure, {0, 5});
  tick();
  // The mirrored figure turns the offset of 8 to the other side, 100 - 8 = 92, and the 2 is taken
  // off the height. The flash gets half of the figure's view scale, 3 of 6.
  EXPECT_EQ(follower->getPosition(), (Vec2{92, 98}));
  EXPECT_EQ(flash->getScaleY(), 3);
  EXPECT_EQ(flash->getViewPositionY(), 5);
}

// With no hero, the screen's origin stands in for him.
TEST_F(Effects, APupilLooksAtTheHeroHoweverItsEyeIsTurned) {
  Node* eye = addFigure({0, 300});
  Effect* pupil = Effect::create({}, EffectId{AI_LOOKAT});
  eye->addChild(pupil);
  for (const float degrees : {0.f, 90.f, 200.f}) {
    eye->setRotation(degrees);
    tick(3);
    // Both points are taken to world space before they are subtracted. The glance is therefore
    // free of the eye's turn and must stay 7 points straight down towards the origin.
    const Vec2 glance = eye->convertToWorldSpace(pupil->getPosition()) - eye->convertToWorldSpace({});
    EXPECT_LT(glance.distance({0, -7}), 0.1f) << degrees;
  }
}

TEST_F(Effects, ABounceKeepsAMirroredViewMirroredAndPutsItBack) {
  const RefPtr<Effect> effect = Effect::create({}, EffectId{AI_BOUNCE});
  effect->setViewScaleX(-2);
  director.getRunningScene()->addChild(effect);
  // The stretch has to grow away from zero, from -2 to beyond -2.12; one that lost the sign would
  // never get there.
  EXPECT_TRUE(runUntil([&] { return effect->getViewScaleX() < -2.12f; }, 0.3f));
  effect->removeFromParent();
  EXPECT_EQ(effect->getViewScaleX(), -2);
}

TEST_F(Effects, AViewPlaysOneAnimationAtATimeAndIgnoresThoseItLacks) {
  auto* figure = addFigure({});
  bool ended = false;
  // Replaces the 0.5 seconds of the description, so wakeup still plays at 0.9 and has ended by
  // 1.1.
  figure->setAniDelay(ani::kWakeup, 1);
  figure->runAniCallback(ani::kIdle, [] { ADD_FAILURE() << "replaced"; });
  figure->runAniCallback(ani::kWakeup, [&] { ended = true; });
  // The figure has no attack animation, so neither wakeup nor the scale may change. The view scale
  // of 2 at the end is that of the description and not the 9 asked for here.
  figure->runAniRepeatWithScale(9, 9, ani::kAttack);
  run(0.9f);
  EXPECT_TRUE(figure->isRunAni(ani::kWakeup));
  run(0.2f);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(figure->isRunAni(ani::kWakeup));

  figure->setViewColor(2, 0.5f, 0, 1);
  // Parts are given as fractions of 255 and capped there: 2 becomes 255, and 0.5 becomes 127.
  EXPECT_EQ(figure->getView()->getColor(), (Color{255, 127, 0}));
  EXPECT_EQ(figure->getViewScaleX(), 2);
}

}  // namespace
