/*
 * Turns save files into lists of words and back, and builds the keyed format on top of that.
 * Reading stops at the first bad line and keeps the words before it, so KeyedFormat fills the
 * fields it can and leaves the others at 0. The caller's span must have a place for each field.
 */
#include "save/save_file.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "platform/host.h"
#include "platform/log.h"

namespace zald::save {
namespace {

constexpr size_t kLongestLine = 127;

// Read as signed, so a word above 2147483647 counts as damage. Masks without the top bit keep
// scrambled words below that.
std::optional<Word> parseLine(std::string_view line) {
  std::int32_t number = 0;
  const char* const start = std::to_address(line.begin());
  const char* const end = std::to_address(line.end());
  const auto [stop, error] = std::from_chars(start, end, number);
  // Digits must fill the line: a carriage return or a space after them makes it damaged.
  if (error != std::errc() || stop != end || line.size() > kLongestLine) return std::nullopt;
  return static_cast<Word>(number);
}

}  // namespace

std::vector<Word> readWords(const std::string& name) {
  const std::string text = platform::files().readSave(name).value_or("");
  std::vector<Word> words;
  for (std::string_view rest = text; !rest.empty();) {
    // A line without its line feed may have lost digits too.
    const size_t length = rest.find('\n');
    const auto word = length != rest.npos ? parseLine(rest.substr(0, length)) : std::nullopt;
    if (!word) {
      // Each good line gave one word, so the count is also the number of lines read.
      platform::logBadFile(name, "damaged from line " + std::to_string(words.size() + 1));
      break;
    }
    words.push_back(*word);
    rest.remove_prefix(length + 1);
  }
  return words;
}

void writeWords(const std::string& name, std::span<const Word> words) {
  std::string text;
  for (const Word word : words) text += std::to_string(word) + '\n';
  platform::files().writeSave(name, text);
}

void KeyedFormat::load(const std::string& name, std::span<Word> values) const {
  std::ranges::fill(values, 0);
  // The zeros are already in place and are what gets written.
  if (!platform::files().saveExists(name)) return save(name, values);

  const std::vector<Word> words = readWords(name);
  if (words.empty()) return;
  if (words.front() != versionLine) return platform::logBadFile(name, "unknown version");

  // Leaves out the version line and a half pair: 10 words give (10 - 1) / 2 = 4 pairs.
  const size_t pairs = std::min(fields.size(), (words.size() - 1) / 2);
  for (size_t i = 0; i < pairs; ++i) {
    // Field 0 has words 1 and 2, field 1 has words 3 and 4.
    const Word value = words[1 + 2 * i];
    const Word key = words[2 + 2 * i] ^ fields[i].keyMask;
    // Every field has its own place, so another key there is damage and must not reach another field.
    if (key == fields[i].key) values[i] = scramble(value, fields[i].valueMask);
  }
}

void KeyedFormat::save(const std::string& name, std::span<const Word> values) const {
  std::vector<Word> words{versionLine};
  for (size_t i = 0; i < fields.size(); ++i) {
    words.push_back(scramble(values[i], fields[i].valueMask));
    // A plain XOR, which load() undoes with the same mask.
    words.push_back(fields[i].key ^ fields[i].keyMask);
  }
  writeWords(name, words);
}

}  // namespace zald::save
