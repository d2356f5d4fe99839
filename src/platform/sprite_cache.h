#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/graphics.h"

struct BitmapFont;

// A named rectangle of a sprite sheet, in texels from the top left.
struct SpriteFrame {
  std::shared_ptr<platform::Texture> texture;
  Rect rect;
};

// Textures, sprite frames, fonts and shaders, each loaded once. Frames stay where they are for good.
class SpriteCache {
 public:
  // A texture lasts only while somebody holds it, so the pictures of a scene or a room go with it.
  std::shared_ptr<platform::Texture> getTexture(const std::string& path);
  bool hasTexture(const std::string& path) const;
  // Forgets the texture, so that it goes with the last node that holds it; asking for it loads it anew.
  void removeTexture(const platform::Texture& texture);

  // Adds the frames of a ".plist" sheet; adding one again is harmless.
  bool addSheet(const std::string& path);
  void addFrame(const std::string& name, const SpriteFrame& frame);
  const SpriteFrame* getFrame(std::string_view name) const;

  std::shared_ptr<const BitmapFont> getFont(const std::string& path);
  bool hasFont(const std::string& path) const { return fonts_.contains(path); }
  // The same for a font and its pages.
  void removeFont(const std::string& path);

  std::shared_ptr<platform::Shader> getShader(const std::string& path);
  std::shared_ptr<platform::Shader> rebuildShader(const std::string& path);

 private:
  std::map<std::string, std::weak_ptr<platform::Texture>> textures_;
  std::set<std::string> sheets_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
  std::map<std::string, std::shared_ptr<platform::Shader>> shaders_;
};

// The director's.
SpriteCache& spriteCache();
