/*
 * Keeps loaded assets by path or name. Textures are held weakly and live as long as their users,
 * whereas frames, fonts and shaders are held firmly; a frame also owns its texture, so a sheet's
 * picture stays loaded. Lookups by path load on demand, while frames must have been added first.
 */
#include "platform/sprite_cache.h"

#include "platform/bitmap_font.h"
#include "platform/host.h"

std::shared_ptr<platform::Texture> SpriteCache::getTexture(const std::string& path) {
  // lock() gives null for a new entry and for an expired one, so both load and overwrite the
  // entry.
  auto texture = textures_[path].lock();
  if (!texture) textures_[path] = texture = platform::display().loadTexture(path);
  return texture;
}

bool SpriteCache::hasTexture(const std::string& path) const {
  const auto found = textures_.find(path);
  return found != textures_.end() && !found->second.expired();
}

void SpriteCache::removeTexture(const platform::Texture& texture) {
  std::erase_if(textures_, [&](const auto& entry) { return entry.second.lock().get() == &texture; });
}

// The first frame of a name stays, so pointers from getFrame keep their contents.
void SpriteCache::addFrame(const std::string& name, const SpriteFrame& frame) {
  frames_.try_emplace(name, frame);
}

const SpriteFrame* SpriteCache::getFrame(std::string_view name) const {
  const auto found = frames_.find(name);
  return found != frames_.end() ? &found->second : nullptr;
}

std::shared_ptr<const BitmapFont> SpriteCache::getFont(const std::string& path) {
  auto& font = fonts_[path];
  if (!font) font = BitmapFont::load(path);
  return font;
}

void SpriteCache::removeFont(const std::string& path) {
  const auto found = fonts_.find(path);
  if (found == fonts_.end()) return;
  // The pages are reached through the font, so they are forgotten before its entry goes.
  if (found->second) {
    for (const auto& [page, texture] : found->second->pages) {
      if (texture) removeTexture(*texture);
    }
  }
  fonts_.erase(found);
}

std::shared_ptr<platform::Shader> SpriteCache::getShader(const std::string& path) {
  const auto found = shaders_.find(path);
  return found != shaders_.end() ? found->second : rebuildShader(path);
}

std::shared_ptr<platform::Shader> SpriteCache::rebuildShader(const std::string& path) {
  return shaders_[path] = platform::display().loadShader(path);
}
