/*
 * Hands the desktop host the command line and a maker of the application.
 */
#include "app/application.h"
#include "platform/desktop/desktop.h"

int main(int argc, char** argv) {
  return platform::runOnDesktop("zald", {argv, argv + argc},
                                [] { return std::make_unique<zald::Application>(); });
}
