/*
 * Keeps one slot's results in a map by save key and turns them into a list of scrambled words and
 * back. load() takes pairs through PairReader, which unscrambles each with the mask of its
 * position and then finds the field by its tag; save() writes the same layout. The masks' order
 * and the two header indexes are therefore part of the file format. add() changes the map, writes
 * the file and then raises the region's flag in GameFlags.
 */
#include "save/region_clear_result_package.h"

#include <algorithm>

#include "platform/host.h"
#include "save/game_flags.h"
#include "save/save_file.h"
#include "tables/region_info.h"

namespace zald {
namespace {

using save::Word;

constexpr const char* kFileNames[save::kSlotCount] = {"kvep.strelsu.racle.s", "kvep.strelsu.racle1.s",
                                                      "kvep.strelsu.racle2.s"};

// The file is a list of (tag, value) pairs: two of header, then eleven for each result. A result's pairs
// take their masks by position.
struct Pair {
  Word tag;
  Word value;
};
// Ten masks for the fields and the last for the end tag, so another field needs another mask. The
// header pairs borrow masks 5 and 7.
constexpr Pair kMasks[] = {
    {0x13A10371, 0x7AEF3748}, {0x4FA29D07, 0x261A5F8E}, {0x756EA074, 0x781C067D}, {0x287A3F9A, 0x50EFB1C1},
    {0x7AF80288, 0x41BC1C99}, {0x27686A85, 0x3A6E3BD3}, {0x392654C7, 0x1F03F531}, {0x1B28CA9B, 0x5686C335},
    {0x73AD11E2, 0x315347F6}, {0x54591278, 0x4C1DF52E}, {0x2A3CA9A3, 0x2CE06819},
};

struct Header {
  Word tag;
  int maskIndex;
};
constexpr Header kDifficultyHeader{134477, 5};
constexpr Header kInUseHeader{142346, 7};
constexpr Word kInUse = 9412;
constexpr Word kNotInUse = 94300;
constexpr Word kHighestDifficulty = 2;

struct Field {
  Word tag;
  int RegionClearResult::*member;
  bool isSigned = false;
};
// Reading goes by tag, not by place in this table, but ID must stay first: its tag marks the start
// of a result.
constexpr Field kFields[] = {
    {27985, &RegionClearResult::ID},
    {32458, &RegionClearResult::remainHP},
    {44890, &RegionClearResult::remainGOLD},
    {54540, &RegionClearResult::remainKEY},
    {62385, &RegionClearResult::weaponID},
    {78712, &RegionClearResult::weaponREINFORCE},
    {85378, &RegionClearResult::instantHP, true},
    {98365, &RegionClearResult::instantATK, true},
    {109762, &RegionClearResult::instantATKSPD, true},
    {116543, &RegionClearResult::instantMOVESPD, true},
};
constexpr Word kIdTag = kFields[0].tag;
constexpr Word kEndTag = 126753;

// Words have no sign bit, so negative numbers count up from here.
constexpr int kNegativeBase = 2000000000;

Word encode(const Field& field, int value) {
  // The unsigned subtraction wraps: -5 becomes 2000000005, which decode() turns back into
  // 2000000000 - 2000000005 = -5.
  return field.isSigned && value < 0 ? kNegativeBase - static_cast<Word>(value) : value;
}

int decode(const Field& field, Word word) {
  const int value = static_cast<int>(word);
  // A clamp would turn a weapon ID above 1,000,000 into a different one.
  if (field.member == &RegionClearResult::weaponID) return value;
  return std::clamp(field.isSigned && value >= kNegativeBase ? kNegativeBase - value : value,
                    -save::kLargestAmount, save::kLargestAmount);
}

Pair scramble(Pair pair, size_t maskIndex) {
  return {save::scramble(pair.tag, kMasks[maskIndex].tag),
          save::scramble(pair.value, kMasks[maskIndex].value)};
}

class PairReader {
 public:
  explicit PairReader(const std::string& name) : words_(save::readWords(name)) {}

  // A lone last word counts as the end, because a pair needs two. An empty list is at its end from
  // the start.
  bool atEnd() const { return next_ + 1 >= words_.size(); }
  // A result's first pair uses mask 0. A header pair is scrambled with another mask, so it does
  // not show the ID tag here.
  bool nextIsResult() const { return !atEnd() && peek(0).tag == kIdTag; }

  // Takes the pair even when its tag is damaged, so that what follows is still in step.
  std::optional<Word> readHeader(const Header& header) {
    if (atEnd()) return std::nullopt;
    const Pair pair = take(header.maskIndex);
    return pair.tag == header.tag ? std::optional(pair.value) : std::nullopt;
  }

  // A field that the file lacks keeps the value it has.
  void readResult(RegionClearResult& result) {
    // A result whose ID pair is damaged stays at kNone, which isSaveKey() refuses, so load() drops
    // it.
    result.ID = common::RegionIdx::kNone;
    // Without a readable end tag the loop still stops after eleven pairs, where the next result
    // starts. A shorter result ends at its end tag.
    for (size_t position = 0; position < std::size(kMasks) && !atEnd(); ++position) {
      const Pair pair = take(position);
      if (pair.tag == kEndTag) return;
      const Field* field = std::ranges::find(kFields, pair.tag, &Field::tag);
      if (field != std::end(kFields)) result.*field->member = decode(*field, pair.value);
    }
  }

 private:
  Pair peek(size_t maskIndex) const { return scramble({words_[next_], words_[next_ + 1]}, maskIndex); }

  Pair take(size_t maskIndex) {
    const Pair pair = peek(maskIndex);
    next_ += 2;
    return pair;
  }

  std::vector<Word> words_;
  size_t next_ = 0;
};

int saveKeyOf(int regionIdx) {
  return common::RegionInfo::convertRegionIdx_To_HasSaveDataRegionIdx(regionIdx);
}

// True only for a key that converts to itself, not for a region that is saved under another one's
// key.
bool isSaveKey(int id) { return id != common::RegionIdx::kNone && saveKeyOf(id) == id; }

}  // namespace

// The fresh package resets difficulty, use and results but keeps the slot number, so nothing from
// an earlier load survives.
void RegionClearResultPackage::load() {
  *this = RegionClearResultPackage(slot_);
  if (!platform::files().saveExists(kFileNames[slot_])) return save();

  PairReader file(kFileNames[slot_]);
  std::optional<Word> storedDifficulty;
  std::optional<Word> storedUse;
  // Files from before there was a header start with their first result.
  if (!file.nextIsResult()) {
    storedDifficulty = file.readHeader(kDifficultyHeader);
    storedUse = file.readHeader(kInUseHeader);
  }
  // A larger number is taken as damage and leaves the default difficulty.
  if (storedDifficulty && *storedDifficulty <= kHighestDifficulty) {
    difficulty = static_cast<Difficulty>(*storedDifficulty);
  }
  // An absent mark compares unequal, so it gives false too.
  inUse = storedUse == kInUse;

  for (RegionClearResult result; !file.atEnd();) {
    file.readResult(result);
    // emplace keeps the first of two results with the same ID.
    if (isSaveKey(result.ID)) results_.emplace(result.ID, result);
  }

  // Results prove that the slot was played. With a stored difficulty of 0 and an unreadable mark,
  // the 0 stays; with no readable difficulty, or with kNotInUse, it becomes normal.
  if (!inUse && !results_.empty()) {
    inUse = true;
    // Those old games were all played on normal. One that has only lost its in-use mark knows better.
    if (!storedDifficulty || storedUse == kNotInUse) difficulty = DIFFICULTY_NORMAL;
  }
}

void RegionClearResultPackage::save() const {
  std::vector<Word> words;
  const auto write = [&](Pair pair, size_t maskIndex) {
    const Pair scrambled = scramble(pair, maskIndex);
    words.insert(words.end(), {scrambled.tag, scrambled.value});
  };

  // The header pairs must come in the order in which load() reads them.
  write({kDifficultyHeader.tag, static_cast<Word>(difficulty)}, kDifficultyHeader.maskIndex);
  write({kInUseHeader.tag, inUse ? kInUse : kNotInUse}, kInUseHeader.maskIndex);
  for (const auto& [key, result] : results_) {
    size_t position = 0;
    // The fields take masks 0 to 9, which leaves position at 10 for the end tag.
    for (const Field& field : kFields) write({field.tag, encode(field, result.*field.member)}, position++);
    write({kEndTag, 0}, position);
  }
  save::writeWords(kFileNames[slot_], words);
}

void RegionClearResultPackage::clearAllSaveData() {
  *this = RegionClearResultPackage(slot_);
  save();
}

const RegionClearResult& RegionClearResultPackage::get(int regionIdx) const {
  // Static, so that the returned reference outlives the call.
  static constexpr RegionClearResult kNotCleared;
  const auto found = results_.find(saveKeyOf(regionIdx));
  return found != results_.end() ? found->second : kNotCleared;
}

void RegionClearResultPackage::add(int regionIdx, RegionClearResult result) {
  result.ID = saveKeyOf(regionIdx);
  // A region without a save key of its own changes neither the file nor the flags.
  if (!isSaveKey(result.ID)) return;
  results_[result.ID] = result;
  save();
  GameFlags::set_RegionClearFlag(result.ID);
}

}  // namespace zald
