#pragma once

#include <array>

#include "platform/color_layer.h"

class Sprite;

namespace zald::UI {

inline constexpr Color kSkyColor{181, 252, 255};

// The landscape behind the save slots, with its sky drifting by.
class BackgroundObject01 : public ColorLayer {
 public:
  static BackgroundObject01* create();
  BackgroundObject01();

  // Both are about the pictures; the colour behind them stays.
  void setOpacity(std::uint8_t opacity) override;
  std::uint8_t getOpacity() const override;
  void update(float dt) override;

 private:
  void setupBackground();

  Sprite* landscape_ = nullptr;
  std::array<Sprite*, 2> skies_{};
};

// The game's name in the player's language.
class TitleObject : public Node {
 public:
  static TitleObject* create(float scale) { return makeNode<TitleObject>(scale); }
  explicit TitleObject(float scale);

  void setOpacity(std::uint8_t opacity) override;

 private:
  Sprite* logo_;
};

}  // namespace zald::UI
