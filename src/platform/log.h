#pragma once

#include <string>

namespace platform {

void log(const std::string& line);
[[gnu::format(printf, 1, 2)]] void logf(const char* format, ...);

// For failures that come up again on every frame or every use.
void logOnce(const std::string& line);

// Names a missing or malformed file and the reason, once.
void logBadFile(const std::string& path, const std::string& reason);

}  // namespace platform
