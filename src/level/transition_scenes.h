#pragma once

#include "platform/node.h"

// The scenes between one region and the next scene. Each resets what its way in calls for and only then
// builds that scene, when the last region is gone. A region that cannot be built leads to the title.
namespace zald {

class Effect;

// An empty scene that lasts one frame.
class TransitionScene : public Scene {
 public:
  enum class Audio { kKeepsPlaying, kStops };

  TransitionScene(Audio audio, std::function<void()> goOn);
  void onEnter() override;

 private:
  Audio audio_;
};

// The run and its music go on in the next region.
struct loadingScene {
  static Scene* create(int regionIdx);
};

// A run that starts from the saved result of the region before this one.
struct loadingScene_forShortcut {
  static Scene* create(int regionIdx);
};

struct gameoverLoadingScene {
  // A new run in any region file.
  static Scene* create(const std::string& worldFile);
  static Scene* create_Ending(const std::string& worldFile) { return create(worldFile); }
  // The hero keeps what he has.
  static Scene* create_EndingWithPlay(const std::string& worldFile);
  static Scene* create_StaffRoll();
};

// These three end the run.
struct loadingScene_forSettingScene {
  static Scene* create();
};
struct loadingScene_forSettingForIntroScene {
  static Scene* create();
};
struct loadingScene_forTitleScene {
  static Scene* create();
};

// The hero goes down a flight of stairs, and the run goes on in the next level.
class loadingSceneWithDownStairEffect : public Scene {
 public:
  static Scene* create(int regionIdx) { return makeNode<loadingSceneWithDownStairEffect>(regionIdx); }
  explicit loadingSceneWithDownStairEffect(int regionIdx);

  void onEnter() override;
  void update(float dt) override;

 private:
  enum class Phase { kSlide, kFade, kLeave };

  void begin(Phase phase);

  int regionIdx_;
  Phase phase_ = Phase::kSlide;
  float timer_ = 0;
  float slideStartX_ = 0;
  RefPtr<Effect> stairs_;
};

}  // namespace zald
