/*
 * Offers the fuzzer six targets, each with a function that feeds one input to the game and one
 * that makes seeds in the form the first expects. A feed function puts the input where the game
 * reads its files, loads it with the game's own reader, then plays or draws with the result, and
 * returns whether the input was taken. Since one game serves input after input, the targets for
 * saves, tables and maps put back the file that they replaced. Most of the playing goes through
 * play(), which builds a region and runs it for a few ticks.
 */
#include "targets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/company_scene.h"
#include "framework/effect.h"
#include "level/transition_scenes.h"
#include "platform/bitmap_font.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "platform/sprite_cache.h"
#include "platform/tmx.h"
#include "player/bullets/bullet.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "save/region_clear_results.h"
#include "save/user_stats.h"
#include "scenes/slot_select_scene.h"
#include "support/played_game.h"
#include "support/recorded_renderer.h"
#include "support/test_input.h"
#include "tables/ai_info.h"
#include "tables/effect_info.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/passage_info.h"
#include "tables/projectile_info.h"
#include "tables/region_info.h"
#include "tables/script_table.h"
#include "tables/tables.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace common;
using test::PlayedGame;
using Inputs = std::vector<std::string>;

// Where a target reads several files, an input's first line names the one that the rest stands for.
struct NamedFile {
  // For "a.json\n[]" the name is "a.json" and the bytes start at 7. Without a line break the whole
  // input is the name, and std::min keeps the start within the input, as substr() throws beyond
  // the end.
  explicit NamedFile(const std::string& input)
      : name(input.substr(0, input.find('\n'))),
        bytes(input.substr(std::min(name.size() + 1, input.size()))) {}

  // Has to stay declared before `bytes`, whose initializer reads its size.
  std::string name;
  std::string bytes;
};

// Paths from the asset folder, in order.
std::vector<std::string> assetsIn(const std::string& folder, std::string_view ending) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(test::assetDirectory() + '/' + folder)) {
    if (entry.path().string().ends_with(ending))
      paths.push_back(entry.path().lexically_relative(test::assetDirectory()));
  }
  // The directory iterator promises no order, so sorting is what keeps the seeds in the same order
  // on each run.
  std::ranges::sort(paths);
  return paths;
}

// Builds the region, lets `prepare` add to it, and has the hero walk and swing there for a moment.
bool play(
    PlayedGame& game, const std::string& worldFile, const std::function<void()>& prepare = [] {}) {
  constexpr int kTicks = 12;
  game.show(zald::gameoverLoadingScene::create(worldFile));
  game.tick();
  // Has to be read before the show() at the end, which takes the region's scene away.
  const bool built = Region::running();
  if (built) {
    prepare();
    test::press(KeyCode::kUp);
    test::press(KeyCode::kSpace);
    game.tick(kTicks);
    test::quadsOf(*game.director.getRunningScene());
    test::loseFocus();
  }
  game.show();
  return built;
}

bool playArena(
    PlayedGame& game, const test::Arena& room, const std::function<void()>& prepare = [] {}) {
  return play(game, test::writeArena(game.files, {room}), prepare);
}

// Saves.

bool feedSave(PlayedGame& game, const std::string& input) {
  const NamedFile file(input);
  // Only the last part of the name counts, so "a/b" stands for the file "b" in the game's
  // temporary directory.
  const fs::path path = fs::path(game.tempDirectory.path()) / fs::path(file.name).filename();
  // Only a save that already exists can be replaced. With an error code, a name that the file
  // system refuses gives false instead of an exception.
  if (std::error_code error; !fs::is_regular_file(path, error)) return false;
  const std::string before = *game.files.readSave(path.filename());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // loadGameData() runs.
  std::ofstream(path) << file.bytes;
  // As a fresh launch would, which reads the slots once.
  zald::RegionClearResults::unload();
  loadGameData();
  // Any line in the log counts as a complaint about the save, so the log must be empty on entry,
  // as LLVMFuzzerTestOneInput leaves it. It is read before the playing below can add lines. A save
  // that is not taken is played all the same.
  const bool taken = game.log.lines.empty();

  test::quadsOf(*game.show(playDataSlotSelectScene::create()));
  zald::RegionClearResults::selectDataSlot(0);
  playArena(game, {}, [] {
    zald::Inventory::LoadRegionClearData(RegionIdx::kCastleDungeon);
    zald::Inventory::ApplyUserStatsToUI();
    for (const auto& [idx, item] : itemInfoTable::all()) {
      if (item->type != itemInfo::TYPE::WEAPON && item->type != itemInfo::TYPE::SUB_WEAPON)
        zald::Inventory::pickUp(zald::Item::create(idx, {}, false));
    }
  });
  std::ofstream(path) << before;
  return taken;
}

// Saves from within a played arena first, so that there are files to collect. Each becomes its
// name, a line break and its content, as NamedFile splits them.
Inputs saveSeeds(PlayedGame& game) {
  playArena(game, {}, [] {
    zald::UserStats::increase_GEM(25);
    zald::Inventory::SaveRegionClearData(RegionIdx::kIntro);
  });
  Inputs seeds;
  for (const auto& entry : fs::directory_iterator(game.tempDirectory.path())) {
    const std::string name = entry.path().filename();
    seeds.push_back(name + '\n' + *game.files.readSave(name));
  }
  return seeds;
}

// Tables. The input's rows go in front of the game's own, and so replace those with the same "idx".

template <PlacedType type>
void place(PlayedGame& game, int idx) {
  playArena(game, {.objects = {test::placed(type, idx, {320, 270})}});
}

void showEffect(PlayedGame& game, int idx) {
  playArena(game, {}, [idx] {
    Play::addChildToPlayZone(zald::Effect::create(Play::getPlayerPosition(), EffectId{idx}, Play::getPC()));
  });
}

void fireProjectile(PlayedGame& game, int idx) {
  playArena(game, {}, [idx] {
    Bullet::fire({.projectile = idx,
                  .generator = Play::getPC(),
                  .position = Play::getPlayerPosition(),
                  .filter = Filters::kHeroWeaponBullet,
                  .tag = gameNodeTag::PLAYER_BULLET});
  });
}

// A monster holds on to the stats that it was loaded with.
void meetMonsterWithStats(PlayedGame& game, int idx) {
  // Loaded afresh, so that the monsters pick up the stats table that feedTable() has just
  // replaced.
  monsterInfoTable::clear();
  monsterInfoTable::load();
  const auto& monsters = monsterInfoTable::all();
  // Finds a monster whose first stats are the row in question. If no monster has it there, nothing
  // is played.
  const auto found = std::ranges::find(monsters, monsterStatInfoTable::get(idx),
                                       [](const auto& entry) { return entry.second->stats.front(); });
  if (found != monsters.end()) place<PlacedType::kEnemy>(game, found->first);
  // Lets go of the input's stats, before feedTable() puts the game's own table back.
  monsterInfoTable::clear();
}

void justPlay(PlayedGame& game, int) { playArena(game, {}); }

void showSlots(PlayedGame& game, int) {
  test::quadsOf(*game.show(playDataSlotSelectScene::create()));
  game.show();
}

// `clear` empties the loaded table so that loadTables() reads the file again, and `use` brings the
// row with the given idx into play.
struct TableFile {
  std::string path;
  void (*clear)();
  void (*use)(PlayedGame& game, int idx);
};

template <class Record>
TableFile tableOf(void (*use)(PlayedGame&, int)) {
  return {Record::kPath, Table<Record>::clear, use};
}

// Built on the first call, so the path of the script table is that of the language set at that
// moment.
const std::vector<TableFile>& tableFiles() {
  static const std::vector<TableFile> kFiles{
      tableOf<monsterInfo>(place<PlacedType::kEnemy>),
      tableOf<itemInfo>(place<PlacedType::kItem>),
      tableOf<objectInfo>(place<PlacedType::kObject>),
      tableOf<tmxObjectInfo>(place<PlacedType::kTmxObject>),
      tableOf<gateInfo>(place<PlacedType::kGate>),
      tableOf<warpInfo>(place<PlacedType::kWarp>),
      tableOf<effectInfo>(showEffect),
      tableOf<projectileInfo>(fireProjectile),
      tableOf<monsterStatInfo>(meetMonsterWithStats),
      tableOf<veskStatInfo>(justPlay),
      tableOf<aiInfo>(justPlay),
      {getTablePath(Setting::getLanguageType()), uiScriptTable::clear, showSlots},
  };
  return kFiles;
}

bool feedTable(PlayedGame& game, const std::string& input) {
  const NamedFile file(input);
  const auto table = std::ranges::find(tableFiles(), file.name, &TableFile::path);
  if (table == tableFiles().end()) return false;

  game.files.assets[file.name] = file.bytes;
  // The input is first read on its own, to turn away whatever is not an array with rows. It has to
  // be erased again before the game's own rows are read under the same name.
  const Json rows = Json::loadArray(file.name);
  game.files.assets.erase(file.name);
  if (rows.empty()) return false;

  const std::string ownRows = *game.files.readAsset(file.name);
  // Joins two arrays as text: the input loses its last bracket and the game's rows their first.
  // [{"idx":1}] and [{"idx":2}] become [{"idx":1},{"idx":2}].
  game.files.assets[file.name] =
      file.bytes.substr(0, file.bytes.rfind(']')) + ',' + ownRows.substr(ownRows.find('[') + 1);
  table->clear();
  const bool taken = loadTables();
  // Only the input's first row is put to use, which suits the seeds, as they hold one row each.
  if (taken) table->use(game, rows[0]["idx"].asInt());

  // Runs whether or not the tables loaded. The replacement has to go first, or loadTables() would
  // read it once more.
  game.files.assets.erase(file.name);
  table->clear();
  loadTables();
  return taken;
}

// The content compiler writes a row to a line.
Inputs tableSeeds(PlayedGame& game) {
  Inputs seeds;
  for (const TableFile& table : tableFiles()) {
    std::istringstream rows(*game.files.readAsset(table.path));
    for (std::string row; std::getline(rows, row);) {
      // Cutting at the last brace drops the comma after a row, so {"idx":1}, becomes [{"idx":1}].
      if (row.starts_with('{')) seeds.push_back(table.path + "\n[" + row.substr(0, row.rfind('}')) + "}]");
    }
  }
  return seeds;
}

// Region files, which may name the two rooms of an arena or any of the game's maps.

std::string writeTwoRooms(PlayedGame& game) {
  return test::writeArena(game.files, {{}, {.coords = {10, 11}, .guideChains = "[[1, 2]]"}});
}

bool feedRegion(PlayedGame& game, const std::string& input) {
  const std::string path = "fuzz.json";
  // The arena's rooms are written once and then stay among the assets for later inputs.
  if (!game.files.assetExists("arena/1.tmx")) writeTwoRooms(game);
  game.files.assets[path] = input;
  // A file that cannot be read ends here, without the cost of playing.
  return RegionFile::read(path) && play(game, path);
}

Inputs regionSeeds(PlayedGame& game) {
  constexpr size_t kLongest = 1000;
  Inputs seeds{*game.files.readAsset(writeTwoRooms(game))};
  for (const std::string& path : assetsIn("world", ".json")) {
    if (const std::string text = *game.files.readAsset(path); text.size() < kLongest) seeds.push_back(text);
  }
  return seeds;
}

// Maps, each played as a region's only room. The first line gives the path, which its pictures lie beside.

bool feedMap(PlayedGame& game, const std::string& input) {
  const NamedFile file(input);
  if (!game.files.assetExists("arena/tiles.png")) test::writeArena(game.files, {{}});
  // The input can only stand in for a map that exists.
  if (!file.name.ends_with(".tmx") || !game.files.assetExists(file.name)) return false;

  game.files.assets["fuzz.json"] = R"({"id": 0, "reinforceMax": 0, "monterHPRate": {"min": 1, "max": 1},
      "start": {}, "regions": [{"map": ")" +
                                   file.name + R"("}]})";
  // Copies all the assets, because the map may be one of them, like the arena's, or come from the
  // asset folder. Erasing the entry afterwards would lose the arena's map. The copy already holds
  // fuzz.json, which therefore stays.
  const auto kept = game.files.assets;
  game.files.assets[file.name] = file.bytes;
  const bool taken = tmx::read(file.name) && play(game, "fuzz.json");
  game.files.assets = kept;
  return taken;
}

Inputs mapSeeds(PlayedGame& game) {
  test::writeArena(game.files, {{.picture = {"..#", ".~."}, .start = {.position = {8, 8}, .name = "start"}}});
  Inputs seeds{"arena/0.tmx\n" + *game.files.readAsset("arena/0.tmx")};
  for (const std::string& path : assetsIn("maps", ".tmx")) {
    std::string text = *game.files.readAsset(path);
    // feedMap() writes a region with an empty "start", so a map serves as a seed only if it names
    // a start itself.
    if (path.ends_with("_easy.tmx") || text.find("name=\"start\"") == text.npos) continue;
    seeds.push_back(path + '\n' + text);
  }
  return seeds;
}

// Sheets and fonts.

bool feedSheet(PlayedGame& game, const std::string& input) {
  const std::string path = "textures/fuzz.plist";
  game.files.assets[path] = input;
  // A cache of its own for each input, so a frame "a" found in it can only come from this sheet.
  SpriteCache cache;
  if (!cache.addSheet(path)) return false;
  if (const SpriteFrame* frame = cache.getFrame("a")) {
    // Sprites look their frames up in the shared cache, so the frame has to go there under a name
    // of its own.
    spriteCache().addFrame("fuzz", *frame);
    test::quadsOf(*Sprite::createFromFrame("fuzz"));
    game.tick();
  }
  return true;
}

// The second seed is a small sheet with a frame "a", the one that feedSheet() goes on to draw.
Inputs sheetSeeds(PlayedGame& game) {
  return {*game.files.readAsset("textures/ui0001.plist"),
          "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>{{1,2},{3,4}}"
          "</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
          "<string>ui0001.png</string></dict></dict></plist>"};
}

bool feedFont(PlayedGame& game, const std::string& input) {
  const std::string path = "fonts/fuzz.fnt";
  game.files.assets[path] = input;
  const auto font = BitmapFont::load(path);
  if (!font) return false;
  // The file itself makes a text with all sorts of bytes in it.
  test::quadsOf(Label(font, input, Label::Align::kCenter));
  return true;
}

Inputs fontSeeds(PlayedGame& game) {
  constexpr size_t kFirstFewCharacters = 1000;
  Inputs seeds;
  for (const std::string& path : assetsIn("fonts", ".fnt")) {
    // The cut may fall within a line, so the kerning line starts with a line break to stand on its
    // own.
    seeds.push_back(game.files.readAsset(path)->substr(0, kFirstFewCharacters) +
                    "\nkerning first=32 second=33 amount=-1\n");
  }
  return seeds;
}

// LLVMFuzzerInitialize looks a target up by the name in the first column.
constexpr Target kTargets[] = {
    {"saves", feedSave, saveSeeds}, {"tables", feedTable, tableSeeds}, {"regions", feedRegion, regionSeeds},
    {"maps", feedMap, mapSeeds},    {"sheets", feedSheet, sheetSeeds}, {"fonts", feedFont, fontSeeds},
};

}  // namespace

// The array lives as long as the program, so a pointer to one of its targets may be kept.
std::span<const Target> targets() { return kTargets; }

}  // namespace fuzz
