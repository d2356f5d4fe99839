#pragma once

#include <optional>

#include "platform/node.h"

struct BitmapFont;
namespace platform {
class Texture;
}

// UTF-8 text in a bitmap font, anchored at its centre. Its content size is that of the text.
// A character that the font lacks is left out.
class Label : public Node {
 public:
  // How the lines sit against the longest one.
  enum class Align { kLeft, kCenter, kRight };

  // Null when the font cannot be loaded.
  static Label* create(const std::string& fontPath, std::string text, Align align = Align::kCenter);

  Label(std::shared_ptr<const BitmapFont> font, std::string text, Align align);

  const std::string& getString() const { return text_; }
  void setString(std::string text);
  // Extra points between the lines.
  void setLineSpacing(float spacing);
  void enableShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }
  // Nearest filtering, for every label of this font.
  void setPixelSharp();

 protected:
  void draw(platform::Renderer& renderer, const Transform& toScreen) const override;

 private:
  struct Letter {
    const platform::Texture* texture;
    Rect source;
    Vec2 position;
  };
  struct Shadow {
    Color color;
    Vec2 offset;
  };

  void layOut();
  void drawLetters(platform::Renderer& renderer, const Transform& toScreen, Color color) const;

  std::shared_ptr<const BitmapFont> font_;
  std::string text_;
  Align align_;
  float lineSpacing_ = 0;
  std::optional<Shadow> shadow_;
  std::vector<Letter> letters_;
};
