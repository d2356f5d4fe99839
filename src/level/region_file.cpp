/*
 * Turns a region's JSON file into a RegionFile, or refuses it with a logged reason. read fills the
 * structure first, leaves out zones at coordinates already taken, and then lets findFault judge
 * both the raw JSON and the result. Whoever gets a RegionFile can rely on a zone at the start and
 * a map path for each zone.
 */
#include "level/region_file.h"

#include <algorithm>

#include "platform/log.h"

namespace {

ZoneCoords readCoords(const Json& object) { return {object["x"].asInt(), object["y"].asInt()}; }

ZoneEntry readZone(const Json& zone) {
  // A channel outside 0 to 255 wraps round: 300 becomes 44.
  const auto channel = [&](int index) { return static_cast<std::uint8_t>(zone["bgcolor"][index].asInt()); };
  return {.coords = readCoords(zone),
          .color = {channel(0), channel(1), channel(2)},
          .mapPath = zone["map"].asString(),
          .script = zone["ai"].asInt(),
          .guideChainPath = zone["data"].asString(),
          .bgm = zone["bgm"].asEnum<Music>()};
}

bool hasZoneAt(const RegionFile& file, ZoneCoords coords) {
  return std::ranges::find(file.zones, coords, &ZoneEntry::coords) != file.zones.end();
}

// Further out, a position in the world is too coarse to tell one point from the next.
bool isOutOfReach(const ZoneEntry& zone) {
  constexpr int kFarthest = 200;
  // For (150, -210) least is -210 and most is 150, so the first test refuses the zone. A
  // coordinate of exactly 200 or -200 still passes.
  const auto [least, most] = std::minmax(zone.coords.x, zone.coords.y);
  return least < -kFarthest || most > kFarthest;
}

// What keeps the region from being played, if anything.
const char* findFault(const RegionFile& file) {
  const Json& json = file.document;
  if (!json["id"].tryInt()) return "no \"id\" number";
  if (!json["start"].isObject()) return "no \"start\" object";
  if (!json["reinforceMax"].tryInt()) return "no \"reinforceMax\" number";
  if (!json["monterHPRate"].isObject()) return "no \"monterHPRate\" object";
  if (!json["regions"].isArray()) return "no \"regions\" array";
  if (std::ranges::any_of(file.zones, &std::string::empty, &ZoneEntry::mapPath))
    return "a zone has no \"map\"";
  if (std::ranges::any_of(file.zones, isOutOfReach)) return "a zone lies too far out";
  if (!hasZoneAt(file, file.start)) return "no zone lies at \"start\"";
  return nullptr;
}

}  // namespace

std::optional<RegionFile> RegionFile::read(const std::string& path) {
  const Json json = Json::loadObject(path);
  if (!json.isObject()) return std::nullopt;

  RegionFile file{.id = json["id"].asInt(),
                  .showAlias = json["show_alias"].asBool(),
                  .alias = json["alias"].asInt(kNoAlias),
                  .start = readCoords(json["start"]),
                  .reinforceMax = json["reinforceMax"].asInt(),
                  .monsterHPRateMin = json["monterHPRate"]["min"].asFloat(),
                  .monsterHPRateMax = json["monterHPRate"]["max"].asFloat(),
                  .document = json};
  // Without a number the default kStop stays, so zones without music of their own are silent.
  if (json["bgm"].tryInt()) file.bgm = json["bgm"].asEnum<Music>();
  for (const Json& zone : json["regions"]) {
    // The first zone listed at a place wins; a later one with the same coordinates is skipped.
    if (!hasZoneAt(file, readCoords(zone))) file.zones.push_back(readZone(zone));
  }

  if (const char* fault = findFault(file)) {
    platform::logBadFile(path, fault);
    return std::nullopt;
  }
  return file;
}
