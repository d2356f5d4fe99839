/*
 * Fixture that finds pictures by frame name, taps their centers and steps the game until a given
 * scene is up.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/label.h"
#include "support/headless_game.h"
#include "support/screen.h"
#include "support/test_input.h"

using test::isIn;
using test::pictures;
using test::shown;

// The game, seen and handled as a player does: by its pictures and its texts.
class FrontEnd : public testing::Test, public test::HeadlessGame {
 protected:
  FrontEnd() { load(); }

  template <class SceneType>
  bool reaches(float withinSeconds = 1.2f) {
    // Game time passes while this waits, also when it ends in false.
    return runUntil(isIn<SceneType>, withinSeconds);
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const Label* label : shown<Label>()) found.push_back(label->getString());
    return found;
  }

  Vec2 spotOf(std::string_view frame, size_t which = 0) const {
    // at() throws if too few pictures are shown, which fails the test.
    return test::centerOf(pictures(frame).at(which));
  }

  void click(std::string_view frame, size_t which = 0) {
    test::tap(spotOf(frame, which));
    // Gives the game two updates to act on the tap.
    tick(2);
  }

  void hold(Vec2 spot, float seconds) {
    test::touchDown(spot);
    run(seconds);
    test::touchUp(spot);
    tick();
  }

  void pressSpace() {
    test::tap(KeyCode::kSpace);
    tick(2);
  }
};
