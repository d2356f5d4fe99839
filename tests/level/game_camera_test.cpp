/*
 * Drives a gameCamera over a bare scene, with no region or hero. The fixture hangs a target in a
 * world node and hands it to the camera, and viewCenter() turns the camera's position back into
 * the world point in mid-screen. The tests move the target or send messages, let frames pass, and
 * compare that point.
 */
#include "level/game_camera.h"

#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace {

struct Camera : testing::Test, test::HeadlessGame {
  Camera() {
    Scene* scene = show();
    auto* world = makeNode<Node>();
    target = makeNode<Node>();
    camera = gameCamera::create(world);
    target->setPosition({1000, 1000});
    camera->setTarget(target);
    world->addChild(target);
    scene->addChild(world);
    scene->addChild(camera);
    tick();
  }

  // Half the screen minus the camera's position: a camera at (-744, -808) looks at (1000, 1000).
  Vec2 viewCenter() const { return Vec2{256, 192} - camera->getPosition(); }
  float shakeOffset() const { return viewCenter().x - target->getPositionX(); }
  void glide(Vec2 to, float speed) {
    camera->send(Message::CAMERA_MOVE_TO_POSITION, zald::makeValueVector(to, speed));
    tick();
  }

  Node* target;
  gameCamera* camera;
};

TEST_F(Camera, FollowsItsTargetAsFarAsTheBoundaryAllows) {
  EXPECT_EQ(viewCenter(), (Vec2{1000, 1000}));
  // Wider than the screen, and lower.
  camera->setBoundary({{900, 900}, {1000, 300}});
  // The boundary spans x 900 to 1900, so half a screen of 256 keeps the view within 1156 and 1644.
  // Its height of 300 is less than the screen's, so y rests in the middle, 900 + 150.
  for (const auto& [x, viewX] : {std::pair(0.f, 1156.f), {1300, 1300}, {5000, 1644}}) {
    target->setPositionX(x);
    tick();
    EXPECT_EQ(viewCenter(), (Vec2{viewX, 1050}));
  }
}

TEST_F(Camera, AShakeChangesSideEveryFrameAndDiesDownInASecond) {
  const std::pair<FSM::Event, float> cases[] = {
      {FSM::Event::create(Message::CAMERA_SHAKE_ONCE), 8},
      {FSM::Event::create(Message::CAMERA_SHAKE_ONCE, ShakeKind::kTremor), 5}};
  for (const auto& [event, amplitude] : cases) {
    camera->onEvent(event);
    tick(3);
    const float first = shakeOffset();
    EXPECT_NEAR(std::abs(first), amplitude, 0.2);
    tick();
    EXPECT_NEAR(shakeOffset(), -first, 0.2);
    run(0.9f);
    EXPECT_TRUE(camera->isShake());
    run(0.2f);
    EXPECT_FALSE(camera->isShake());
    EXPECT_EQ(shakeOffset(), 0);
  }
  ASSERT_EQ(audio.sounds.size(), 2u);
  EXPECT_NE(audio.sounds[0].path, audio.sounds[1].path);
}

TEST_F(Camera, ARepeatedShakePausesBetweenBoutsUntilItIsStopped) {
  camera->send(Message::CAMERA_SHAKE_REPEAT);
  // Two seconds in, the shake is pausing: still active, but without any offset.
  run(2);
  EXPECT_TRUE(camera->isShake());
  EXPECT_EQ(shakeOffset(), 0);
  run(1.3f);
  EXPECT_NE(shakeOffset(), 0);
  camera->send(Message::CAMERA_SHAKE_STOP);
  tick(2);
  EXPECT_FALSE(camera->isShake());
  EXPECT_EQ(shakeOffset(), 0);
}

TEST_F(Camera, AGlideEndsExactlyOnItsGoalAndStaysWithoutATarget) {
  camera->setTarget(nullptr);
  glide({1300, 1400}, 490);
  run(0.5f);
  EXPECT_TRUE(camera->isMoveToPosition());
  // 490 a second for half a second makes 245 of the 500 points to the goal.
  EXPECT_NEAR(viewCenter().distance({1000, 1000}), 245, 1);
  run(1);
  EXPECT_FALSE(camera->isMoveToPosition());
  EXPECT_EQ(viewCenter(), (Vec2{1300, 1400}));
}

TEST_F(Camera, AGlideOfNoLengthEndsAtOnce) {
  glide(target->getPosition(), 200);
  tick();
  EXPECT_FALSE(camera->isMoveToPosition());
}

}  // namespace
