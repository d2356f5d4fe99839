#pragma once

#include <vector>

#include "platform/color_layer.h"

class Label;

// The result's panel: the defeated enemies along the bottom, the hero's hits along the top, and between
// them the score, which ends as coins. It counts each thing once, however the tally is paced. The tally
// finds it among the scene's children by its tag, and the score label among its own.
class ResultBoard : public ColorLayer {
 public:
  enum Tag { kPanelTag = 10, kScoreLabelTag = 11 };

  // The monster indexes in order of defeat, and the hits that the hero took.
  ResultBoard(std::vector<int> enemies, int hits);

  bool hasEnemyLeft() const { return enemyProcessedCount_ < enemies_.size(); }
  void showEnemy(bool asPortrait = false);

  bool isFlawless() const { return hits_ == 0; }
  // One picture for each hit, or a single cheering one.
  bool hasPlayerLeft() const { return playerProcessedCount_ < (isFlawless() ? 1 : hits_); }
  void showPlayer();

  void bounceScore();
  // Adds them to the run's money, the first time only.
  void grantCoins();

 private:
  Label& scoreLabel() const;
  void addPicture(const std::string& frame, Vec2 foot);
  void addScore(int points);

  std::vector<int> enemies_;
  int hits_;
  int totalScore_ = 0;
  size_t enemyProcessedCount_ = 0;
  int playerProcessedCount_ = 0;
  bool coinViewProcessed_ = false;
};
