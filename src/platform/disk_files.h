/*
 * Serves the Files interface from two directories on disk, and replaces a save only once its new
 * contents are fully written.
 */
#pragma once

#include "platform/host.h"

namespace platform {

// Assets in one directory and saves in another.
class DiskFiles : public Files {
 public:
  DiskFiles(std::string assetDirectory, std::string saveDirectory);

  bool assetExists(const std::string& path) const override;
  std::optional<std::string> readAsset(const std::string& path) const override;
  bool saveExists(const std::string& name) const override;
  std::optional<std::string> readSave(const std::string& name) const override;
  bool writeSave(const std::string& name, std::string_view bytes) override;

 private:
  // Both are joined to names with a slash, so neither needs a trailing one.
  std::string assetDirectory_;
  std::string saveDirectory_;
};

}  // namespace platform
