#pragma once

#include "platform/node.h"

// The boot splash: it shows the logos on white while it loads all that the game needs.
class companyScene : public Scene {
 public:
  static companyScene* create() { return makeNode<companyScene>(); }

  companyScene();
  void onEnter() override;

 private:
  enum class Step { kLoad, kHold, kFadeLogos, kFadeBackground, kLeave };

  void addLogo(const std::string& path, float shareOfWidth);
  void goNext(float dt);
  void begin(Step step);

  Step step_ = Step::kLoad;
  float stepTime_ = 0;
  Node* background_;
};

// The sprite sheets, the fonts, the tables and the saves. False when a table fails; it is safe to try again.
bool loadGameData();
