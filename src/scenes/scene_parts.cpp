/*
 * Builds the common labels, buttons and panels from the platform's own pieces, adding a fallback
 * font, the script font and the scaling to the window. The larger makers rest on the smaller ones,
 * so a captioned button gets its label, fallback included, through makeScriptLabel and makeLabel.
 */
#include "scenes/scene_parts.h"

#include <algorithm>

#include "platform/bitmap_font.h"
#include "platform/color_layer.h"
#include "platform/director.h"
#include "tables/script_table.h"

namespace scenes {

Label* makeLabel(const std::string& fontPath, std::string text) {
  Label* label = Label::create(fontPath, text);
  // A label with a default font stands in, so callers can use the result unchecked.
  if (!label) return makeNode<Label>(std::make_shared<BitmapFont>(), std::move(text), Label::Align::kCenter);
  label->setPixelSharp();
  return label;
}

Label* makeScriptLabel(std::string text) {
  Label* label = makeLabel(common::Setting::getFontPath_forScript(), std::move(text));
  label->setLineSpacing(5);
  return label;
}

Widget* makeCaptionedButton(const std::string& frame, int textId) {
  Widget* button = Widget::createWithPicture(frame);
  place(button, makeScriptLabel(common::uiScriptTable::get(textId)), button->getContentSize().center());
  return button;
}

Widget* makeIconButton(std::string_view frame) { return Widget::createWithPicture(frame, {45.6f, 45.6f}); }

ColorLayer* makePanel(Size size) {
  auto* panel = makeNode<ColorLayer>(kBlack);
  layOutAsPanel(*panel, size);
  return panel;
}

void layOutAsPanel(ColorLayer& panel, Size size) {
  const Size window = director().getWinSize();
  panel.setContentSize(size);
  // Follows the height alone; a wider window just leaves more room at the sides.
  panel.setScale(window.height / common::Setting::baseHeight);
  panel.setPosition(window.center() - size.center());
}

void setOpacityShare(Node* node, float share) {
  // The clamp keeps the product within a byte: 0.5 gives 127, and 1.2 gives 255.
  if (node) node->setOpacity(static_cast<std::uint8_t>(255 * std::clamp(share, 0.f, 1.f)));
}

}  // namespace scenes
