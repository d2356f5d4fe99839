#pragma once

#include "platform/application.h"
#include "platform/geometry.h"

namespace zald {

// The game as its host sees it. A director has to be alive for as long as this is.
class Application : public platform::Application {
 public:
  Application();
  ~Application() override;

  ContextAttributes getContextAttributes() const override;
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};

// On a wide screen the base layout's height is scaled by a whole number, so that pixel art stays crisp;
// on any other its width fills the screen.
Size chooseDesignResolution(Size frame);

}  // namespace zald
