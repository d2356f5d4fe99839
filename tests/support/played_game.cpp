/*
 * Brings the loaded game into a region and gives tests access to its current room. Arenas are
 * written out as a world file first, then entered like any other.
 */
#include "support/played_game.h"

#include <gtest/gtest.h>

#include "level/transition_scenes.h"

namespace test {

PlayedGame::PlayedGame(const HostOptions& options) : HeadlessGame(options) { load(); }

void PlayedGame::enterRegion(const std::string& worldFile) {
  constexpr int kTicksOfIntro = 6;
  show(zald::gameoverLoadingScene::create(worldFile));
  tick();
  // Checked before the further ticks, so that a failed build is reported with its log.
  if (!Region::running()) throw std::runtime_error("no region: " + testing::PrintToString(log.lines));
  tick(kTicksOfIntro);
}

void PlayedGame::enterArenas(const std::vector<Arena>& rooms, const std::string& members) {
  enterRegion(writeArena(files, rooms, members));
}

void PlayedGame::moveHeroTo(Vec2 inRoom) {
  // Without this he would drift on from the new spot with his old speed.
  hero().clearLinearVelocity();
  hero().setB2Position(inWorld(inRoom));
  hero().setAwakeB2Body(true);
}

std::vector<zaldNode*> PlayedGame::tagged(int tag) {
  std::vector<zaldNode*> nodes;
  for (const Node* layer : {zone().getBottomLayer(), zone().getPlayLayer(), zone().getTopLayer()}) {
    for (Node* child : layer->getChildren()) {
      auto* node = dynamic_cast<zaldNode*>(child);
      if (node && node->getTag() == tag && !node->isDead()) nodes.push_back(node);
    }
  }
  return nodes;
}

}  // namespace test
