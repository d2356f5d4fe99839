#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/label.h"
#include "platform/sprite.h"
#include "support/headless_game.h"
#include "support/test_input.h"

// The game, seen and handled as a player does: by its pictures and its texts.
class FrontEnd : public testing::Test, public test::HeadlessGame {
 protected:
  FrontEnd() { load(); }

  template <class SceneType>
  bool isIn() const {
    return dynamic_cast<SceneType*>(director.getRunningScene());
  }
  template <class SceneType>
  bool reaches(float withinSeconds = 1.2f) {
    return runUntil([this] { return isIn<SceneType>(); }, withinSeconds);
  }

  // The nodes of that type that are not hidden, in the order added.
  template <class NodeType>
  std::vector<NodeType*> shown() const {
    std::vector<NodeType*> found;
    collect(director.getRunningScene(), found);
    return found;
  }

  std::vector<Sprite*> pictures(std::string_view frame) const {
    std::vector<Sprite*> found = shown<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return !sprite->showsFrame(frame); });
    return found;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const Label* label : shown<Label>()) found.push_back(label->getString());
    return found;
  }

  Vec2 spotOf(std::string_view frame, size_t which = 0) const {
    return test::centerOf(pictures(frame).at(which));
  }

  void click(std::string_view frame, size_t which = 0) {
    test::tap(spotOf(frame, which));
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

 private:
  template <class NodeType>
  static void collect(Node* node, std::vector<NodeType*>& found) {
    if (!node->isVisible()) return;
    if (auto* match = dynamic_cast<NodeType*>(node)) found.push_back(match);
    for (Node* child : node->getChildren()) collect(child, found);
  }
};
