#pragma once

#include <functional>
#include <map>

#include "framework/ani.h"
#include "platform/sprite.h"

struct FrameAnimation;

namespace zald {

struct animationControllerInfo;

// The mix-in that gives a node its one animated sprite, the view. Playing an animation that the node
// lacks does nothing, and so does everything else while there is no view.
class animationController {
 public:
  virtual ~animationController();

  // Builds the view as a child of the owner; false when the base frame is missing.
  bool load(Node* owner, const animationControllerInfo& info, bool customShader);
  // Replaces the view and its animations.
  void reset(const animationControllerInfo& info);
  Sprite* getView() const { return view_; }

  // Each stops whatever was playing.
  void runAniOnce(ani::eIdx id);
  void runAniRepeat(ani::eIdx id);
  void runAniCallback(ani::eIdx id, std::function<void()> callback);
  void runAniOnceWithScale(float scaleX, float scaleY, ani::eIdx id);
  void runAniRepeatWithScale(float scaleX, float scaleY, ani::eIdx id);
  void runAniCallbackWithScale(float scaleX, float scaleY, ani::eIdx id, std::function<void()> callback);
  // Loops it without starting it over if it is playing.
  void keepAniRepeating(ani::eIdx id) {
    if (!isRunAni(id)) runAniRepeat(id);
  }
  bool hasAni(ani::eIdx id) const { return animations_.contains(id); }
  bool isRunAni(ani::eIdx id) const { return view_ && view_->isActionRunning(id); }
  void stopAni();
  // Sets the time of the whole animation.
  void setAniDelay(ani::eIdx id, float seconds);
  void clearAnimations() { animations_.clear(); }
  // Stops playing and shows one frame.
  void setCurrentView(std::string_view frameName);

  Vec2 getViewPosition() const { return view_ ? view_->getPosition() : Vec2{}; }
  float getViewPositionX() const { return getViewPosition().x; }
  float getViewPositionY() const { return getViewPosition().y; }
  Vec2 getViewPosition_origin() const { return originPosition_; }
  void setViewPosition(Vec2 position);
  void setViewPositionX(float x) { setViewPosition({x, getViewPositionY()}); }
  void setViewPositionY(float y) { setViewPosition({getViewPositionX(), y}); }
  void initViewPosition() { setViewPosition(originPosition_); }

  // Scaled, so a mirrored view has a negative width.
  Size getViewSize() const { return view_ ? view_->getScaledSize() : Size{}; }
  Size getViewContentSize() const { return view_ ? view_->getContentSize() : Size{}; }
  float getViewScaleX() const { return view_ ? view_->getScaleX() : 1; }
  float getViewScaleY() const { return view_ ? view_->getScaleY() : 1; }
  void setViewScaleX(float scale);
  void setViewScaleY(float scale);
  void setViewScale(float scale);
  // Back to the description's scale; a mirrored view stays mirrored.
  void initViewScale();
  float getViewAngle() const { return view_ ? view_->getRotation() : 0; }
  void setViewAngle(float degrees);
  void setViewOpacity(std::uint8_t opacity);

  // With the custom shader the colour is added to the picture; without, it multiplies it.
  void setViewColor(float r, float g, float b, float a);
  void setupCustomShader(bool enable);
  void resetCustomShader();

 private:
  bool play(ani::eIdx id, bool repeat, std::function<void()> callback);
  void scaleWhile(bool playing, float scaleX, float scaleY);

  RefPtr<Sprite> view_;
  std::map<ani::eIdx, std::shared_ptr<FrameAnimation>> animations_;
  Vec2 originPosition_;
  float viewScale_ = 1;
};

// The node's controller, or null when it has none.
animationController* animationOf(Node* node);

// A node whose opacity is that of its view.
template <class Base>
class WithView : public Base, public animationController {
 public:
  std::uint8_t getOpacity() const override {
    return getView() ? getView()->getOpacity() : Base::getOpacity();
  }
  void setOpacity(std::uint8_t opacity) override { setViewOpacity(opacity); }
};

}  // namespace zald
