// Whatever the code or a record names is there: frames, rows, sounds and glyphs.

#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "framework/sound.h"
#include "level/objects/tmx_object.h"
#include "platform/bitmap_font.h"
#include "platform/sprite_cache.h"
#include "support/played_game.h"
#include "tables/effect_info.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/passage_info.h"
#include "tables/projectile_info.h"
#include "tables/script_table.h"
#include "tables/staffroll_script_table.h"

namespace {

namespace fs = std::filesystem;
using namespace common;

struct References : testing::Test, test::PlayedGame {
  // Fails a test that leaves anything in the log, so a load that reports its trouble there is
  // caught even where no expectation looks at its result.
  void TearDown() override { EXPECT_THAT(log.lines, testing::IsEmpty()); }
};

// The numbers of the enumerators in one of the code's catalogues.
std::set<int> numbersIn(const std::string& header) {
  // A set, so two enumerators with the same number are checked once.
  std::set<int> numbers;
  std::ifstream file(fs::path(test::sourceDirectory()) / header);
  for (std::string line; std::getline(file, line);) {
    // The leading space skips the indentation and %*s discards the rest of the name without
    // counting it, so a result of 1 means that the number was read. "  kOrbZap = 2052," gives
    // 2052, while an enumerator without a written value is passed over.
    if (int number = 0; std::sscanf(line.c_str(), " k%*s = %d,", &number) == 1) numbers.insert(number);
  }
  // With an empty set the callers' loops would pass without checking anything.
  EXPECT_FALSE(numbers.empty()) << header;
  return numbers;
}

// A template because the tables are separate types that need only offer all() and records with an
// animation. The caller's name for the table goes into the failure message.
template <class Table>
void expectFrames(const char* table) {
  for (const auto& [idx, record] : Table::all()) {
    EXPECT_TRUE(spriteCache().getFrame(record->animation.base)) << table << ' ' << idx;
    for (const auto& [id, animation] : record->animation.animations) {
      // The loop below says nothing about an animation with an empty list, so that case has to
      // fail here.
      EXPECT_TRUE(animation->delay > 0 && !animation->frames.empty()) << table << ' ' << idx << ", " << id;
      for (const std::string& frame : animation->frames) EXPECT_TRUE(spriteCache().getFrame(frame)) << frame;
    }
  }
}

TEST_F(References, EveryFrameOfEveryRecordIsInASheet) {
  expectFrames<monsterInfoTable>("monster");
  expectFrames<itemInfoTable>("item");
  expectFrames<projectileInfoTable>("projectile");
  expectFrames<objectInfoTable>("object");
  expectFrames<warpInfoTable>("warp");
  expectFrames<effectInfoTable>("effect");

  enterArena();
  // These records are checked by building the object itself, so whatever its creation logs also
  // fails the test in TearDown.
  for (const auto& [idx, info] : tmxObjectInfoTable::all())
    EXPECT_TRUE(zald::TmxObject::create({}, idx)) << idx;
}

TEST_F(References, EveryPictureAndFileThatTheCodeNamesExists) {
  int named = 0;
  for (const auto& entry : fs::recursive_directory_iterator(test::sourceDirectory())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    // Splitting at quotes yields the text between them and the code around them alike:
    // load("fonts/a.fnt") gives load(, then fonts/a.fnt, then the rest. The filters below pick out
    // the names.
    for (std::string text; std::getline(source, text, '"');) {
      const fs::path name = text;
      // Spaces, line ends and format patterns rule a piece out. An empty piece goes too, as its
      // text[0] is the terminating zero. The mask keeps a negative char out of isalpha, where it
      // would be undefined.
      if (text.find_first_of(" \n%") != std::string::npos || !std::isalpha(text[0] & 0x7F)) continue;
      // A folder and an extension make a file, as in "sh/f.fsh", and headers from include lines
      // are left out. A .png without a folder is looked up as a frame in the sheets instead.
      const bool isAsset = name.has_parent_path() && name.has_extension() && name.extension() != ".h";
      if (!isAsset && name.extension() != ".png") continue;
      ++named;
      EXPECT_TRUE(isAsset ? files.assetExists(text) : spriteCache().getFrame(text) != nullptr)
          << text << " in " << entry.path();
    }
  }
  EXPECT_GT(named, 0);
}

TEST_F(References, EveryEffectProjectileAndSoundThatTheCodeNamesExists) {
  for (const int idx : numbersIn("framework/effect_id.h"))
    EXPECT_TRUE(effectInfoTable::get(idx)) << "effect " << idx;
  for (const int idx : numbersIn("player/bullets/projectiles.h"))
    EXPECT_TRUE(projectileInfoTable::get(idx)) << "projectile " << idx;

  for (const int id : numbersIn("framework/sound.h")) {
    // Music and effects share one range of numbers, split at kSilent: those above it go to playFX
    // and the others to playBGM. These three name no file to play.
    if (Music{id} == Music::kNone || Music{id} == Music::kStop || Sound{id} == Sound::kSilent) continue;
    const size_t played = audio.sounds.size();
    zaldSound::clear_Counter();
    Sound{id} > Sound::kSilent ? playFX(Sound{id}) : zaldSound::playBGM(Music{id});
    // Stops the test here, because the next line reads back(), which needs an entry, and an older
    // entry would hide that this sound never reached the audio.
    ASSERT_GT(audio.sounds.size(), played) << "sound " << id;
    EXPECT_TRUE(files.assetExists(audio.sounds.back().path)) << audio.sounds.back().path;
  }
}

// A pooled bullet keeps the filter of its first firing, and each kind of shooter has a filter of its own.
TEST_F(References, NoProjectileIsSharedByKindsOfShooter) {
  constexpr int kOrbZap = 2052;
  std::map<int, std::string> shooterOf;
  // A std::function, since the lambda calls itself for the projectiles that a record leads to.
  const std::function<void(int, const std::string&)> claim = [&](int idx, const std::string& shooter) {
    const auto projectile = projectileInfoTable::get(idx);
    ASSERT_TRUE(projectile) << "projectile " << idx;
    // emplace keeps the first claim and returns it, so a later claim by another shooter compares
    // unequal. A number claimed by "an enemy" and then by "a weapon" fails; a repeated claim by
    // the same shooter passes.
    EXPECT_EQ(shooterOf.emplace(idx, shooter).first->second, shooter) << "projectile " << idx;
    if (const auto part = projectile->stat["projectile"].tryInt()) claim(*part, "a weapon");
    if (const auto blast = projectile->stat["projectileIdx"].tryInt()) claim(*blast, "a landing shot");
    for (const int monster : projectile->stat["summon"].asInts()) EXPECT_TRUE(monsterInfoTable::get(monster));
  };

  for (const int idx : numbersIn("player/bullets/projectiles.h"))
    claim(idx, idx == kOrbZap ? "a weapon" : "an enemy");
  for (const auto& [idx, item] : itemInfoTable::all()) {
    for (const char* key : {"projectile", "skillProjectile"}) {
      if (!item->data.has(key)) continue;
      // Weapons share one name and may therefore share projectiles. Another item claims under its
      // own number, so two such items with the same projectile fail.
      claim(item->data[key].asInt(),
            item->type == itemInfo::TYPE::WEAPON ? "a weapon" : "item " + std::to_string(idx));
    }
  }
}

std::u32string charactersOf(const std::string& utf8) {
  std::u32string characters;
  for (const unsigned char byte : utf8) {
    // In UTF-8 the leading ones tell the kind of byte: none for ASCII, one for a continuation, two
    // or more for the start of a longer character.
    const int marks = std::countl_one(byte);
    // Clears the marks and keeps the payload. For é, 0xC3 has two marks and gives 3, 0xA9 has one
    // and gives 0x29, and 3 << 6 | 0x29 is 0xE9.
    const char32_t bits = byte & (0x7F >> marks);
    if (marks == 1) {
      // Needs a character already begun, so the text must not start with a continuation byte.
      characters.back() = characters.back() << 6 | bits;
    } else {
      characters += bits;
    }
  }
  return characters;
}

void expectGlyphs(const std::string& fontPath, const std::string& text) {
  const auto font = spriteCache().getFont(fontPath);
  ASSERT_TRUE(font) << fontPath;
  for (const char32_t character : charactersOf(text))
    EXPECT_TRUE(character == '\n' || font->findGlyph(character)) << fontPath << " cannot show " << text;
}

TEST_F(References, EveryTextIsInEveryLanguageAndItsFontCanShowIt) {
  constexpr char kEnglishFont[] = "fonts/DorureVir-English_Number.fnt";
  using enum LanguageType;
  for (const auto pathOf : {getTablePath, NS_OPENINGSCRIPT_TABLE::getTablePath}) {
    std::set<size_t> counts;
    for (const auto& [language, font] : {std::pair<LanguageType, const char*>{kEnglish, kEnglishFont},
                                         {kJapanese, "fonts/jp_normal.fnt"},
                                         {kKorean, "fonts/Opening_KR.fnt"}}) {
      std::map<int, std::string> texts;
      ASSERT_TRUE(loadTexts(texts, pathOf(language)));
      counts.insert(texts.size());
      for (const auto& [idx, text] : texts) expectGlyphs(font, text);
    }
    // One distinct size means that the three languages hold equally many texts; 40, 40 and 39
    // would leave two sizes in the set.
    EXPECT_EQ(counts.size(), 1u);
  }
  for (const std::string& card : staffrollScriptTable::get()) expectGlyphs(kEnglishFont, card);
}

}  // namespace
