#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The form that the progress files share: one decimal word a line, lightly scrambled so that a text editor
// is no cheat menu.
namespace zald::save {

using Word = std::uint32_t;

// No play gets a stat or a purse this far. What a damaged file holds beyond it is cut off, or the sums that
// the game makes with it would overflow.
inline constexpr int kLargestAmount = 1'000'000;

inline constexpr int kSlotCount = 3;
inline constexpr Word kValueBits = 0x7FFFFFFF;

constexpr bool isSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// Doing it twice gives back the low 31 bits.
constexpr Word scramble(Word word, Word mask) { return mask ^ (~word & kValueBits); }

// The words up to the first damaged line; none when the file cannot be read.
std::vector<Word> readWords(const std::string& name);
void writeWords(const std::string& name, std::span<const Word> words);

// A file of a version line, then a value line and a key line for each of a fixed list of fields.
struct KeyedFormat {
  struct Field {
    Word key;
    Word keyMask;
    Word valueMask;
  };

  // One value for each field. What the file does not give is 0, and a missing file is written so.
  void load(const std::string& name, std::span<Word> values) const;
  void save(const std::string& name, std::span<const Word> values) const;

  Word versionLine;
  std::span<const Field> fields;
};

}  // namespace zald::save
