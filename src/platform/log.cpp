/*
 * Passes log lines on to the host's log, after formatting or joining them where needed.
 */
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>

#include "platform/host.h"

namespace platform {

void log(const std::string& line) { host().log.write(line); }

void logf(const char* format, ...) {
  // Longer output is cut to 255 characters plus the terminating null.
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  log(line);
}

void logOnce(const std::string& line) { host().log.writeOnce(line); }

void logBadFile(const std::string& path, const std::string& reason) { logOnce(path + ": " + reason); }

}  // namespace platform
