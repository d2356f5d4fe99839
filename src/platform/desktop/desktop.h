#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/application.h"

namespace platform {

// Runs an application in a window until that is closed, and gives the process's exit status.
// The application is made once the host is there for it to use, and destroyed before the host is.
int runOnDesktop(const std::string& program, std::span<char* const> arguments,
                 const std::function<std::unique_ptr<Application>()>& makeApplication);

}  // namespace platform
