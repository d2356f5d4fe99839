#pragma once

#include "platform/node.h"

class SpriteCache;
namespace platform {
struct Host;
class InputQueue;
}  // namespace platform

// Runs the scenes. One is alive at a time, and the game reaches it, and its host, through director().
class Director {
 public:
  explicit Director(const platform::Host& host);
  ~Director();

  // Input, the scene's update, node updates, timers, autoreleased nodes, scene swap.
  void tick(float dt);
  void draw(platform::Renderer& renderer) const;

  Scene* getRunningScene() const { return scene_; }
  // Takes effect at the end of the tick: the old scene exits and is destroyed, then the new one enters.
  // A null scene is ignored.
  void replaceScene(Scene* scene);
  bool isReplacingScene() const { return nextScene_ != nullptr; }
  // Takes the running scene down, for the end of the game.
  void end();

  // While paused, updates, timers and actions stop; drawing and input go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // While stopped, the host neither ticks nor draws.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // How often the host draws, in seconds, and whether it shows its frame statistics.
  double getFrameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  bool showsStats() const { return showsStats_; }
  void setShowsStats(bool shows) { showsStats_ = shows; }

  // The design resolution is scaled to fill the frame with no borders; what sticks out is cut off.
  void setDesignResolution(Size size) { designSize_ = size; }
  Size getWinSize() const { return designSize_; }
  Rect getVisibleRect() const;
  Size getVisibleSize() const { return getVisibleRect().size; }
  Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
  // In pixels.
  Size getFrameSize() const;

  const platform::Host& getHost() const { return host_; }
  platform::Scheduler& getScheduler() { return *scheduler_; }
  platform::InputQueue& getInput() { return *input_; }
  SpriteCache& getSpriteCache() { return *spriteCache_; }

 private:
  friend void autorelease(Ref* object);

  void releaseAutoreleased();
  void dropRunningScene();

  const platform::Host& host_;
  std::unique_ptr<platform::Scheduler> scheduler_;
  std::unique_ptr<platform::InputQueue> input_;
  std::unique_ptr<SpriteCache> spriteCache_;
  std::vector<RefPtr<Ref>> autoreleased_;
  RefPtr<Scene> scene_;
  RefPtr<Scene> nextScene_;
  Size designSize_;
  double frameInterval_ = 1.0 / 60;
  bool paused_ = false;
  bool animating_ = true;
  bool showsStats_ = false;
};

Director& director();
