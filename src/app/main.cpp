#include "platform/color_layer.h"
#include "platform/desktop/desktop.h"
#include "platform/director.h"
#include "platform/host.h"

namespace {

// TODO(lead): include "app/application.h" and make a zald::Application instead.
class EmptyApplication : public platform::Application {
 public:
  ContextAttributes getContextAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
  bool onLaunch() override {
    if (!platform::display().openWindow("zald", {1024, 768})) return false;
    director().setDesignResolution({512, 384});
    director().setShowsStats(true);
    auto* scene = makeNode<Scene>();
    scene->addChild(makeNode<ColorLayer>(Color{40, 36, 70}));
    director().replaceScene(scene);
    return true;
  }
  void onEnterBackground() override {}
  void onEnterForeground() override {}
};

}  // namespace

int main(int argc, char** argv) {
  return platform::runOnDesktop("zald", {argv, argv + argc},
                                [] { return std::make_unique<EmptyApplication>(); });
}
