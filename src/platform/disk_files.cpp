/*
 * Reads and writes whole files by joining a directory and a name. Assets and saves share one
 * reader, which logs a failure and gives no value, while a save is written to a draft that then
 * takes the old file's place.
 */
#include "platform/disk_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool exists(const std::string& directory, const std::string& name) {
  return access((directory + '/' + name).c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& directory, const std::string& name) {
  const File file(std::fopen((directory + '/' + name).c_str(), "rb"));
  std::string bytes;
  // A file that did not open skips the loop. A short read sets the end or error flag, which ends
  // it.
  while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
    char block[1 << 16];
    bytes.append(block, std::fread(block, 1, sizeof block, file.get()));
  }
  if (!file || std::ferror(file.get())) {
    logBadFile(name, std::strerror(errno));
    return std::nullopt;
  }
  return bytes;
}

// fwrite() gives 0 for an empty block, so empty bytes skip it. The flush and fsync() push the data
// to disk before the caller renames the file.
bool writeToDisk(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

DiskFiles::DiskFiles(std::string assetDirectory, std::string saveDirectory)
    : assetDirectory_(std::move(assetDirectory)), saveDirectory_(std::move(saveDirectory)) {}

bool DiskFiles::assetExists(const std::string& path) const { return exists(assetDirectory_, path); }

std::optional<std::string> DiskFiles::readAsset(const std::string& path) const {
  return read(assetDirectory_, path);
}

bool DiskFiles::saveExists(const std::string& name) const { return exists(saveDirectory_, name); }

std::optional<std::string> DiskFiles::readSave(const std::string& name) const {
  return read(saveDirectory_, name);
}

bool DiskFiles::writeSave(const std::string& name, std::string_view bytes) {
  const std::string path = saveDirectory_ + '/' + name;
  const std::string draft = path + ".tmp";
  // The draft lies in the same directory, so rename() can replace the save in one step; until then
  // the old one is untouched.
  if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;

  logBadFile(name, std::string("not saved: ") + std::strerror(errno));
  // Comes after the message, since unlink() may change errno.
  unlink(draft.c_str());
  return false;
}

}  // namespace platform
