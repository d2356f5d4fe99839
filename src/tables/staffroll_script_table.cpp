/*
 * Composes the credits as a list of cards, each one string with its spacing written into the text.
 * card() and tuneCard() give the repeated layouts, and makeCredits() sets the order. The longer
 * list is made by extending the shorter one, so a change to the common cards reaches both, and
 * get() picks one by language.
 */
#include "tables/staffroll_script_table.h"

#include "tables/setting.h"

namespace common {
namespace {

using Cards = std::vector<std::string>;

std::string card(const std::string& heading, const std::string& entry) {
  // Three newlines leave two blank lines under the heading. Only the first line of the entry gets
  // its leading space here; an entry of several lines brings the space for the others itself.
  return "- " + heading + " -\n\n\n " + entry;
}

std::string tuneCard(const std::string& titles) {
  // The titles continue the line begun by "None. ", so they are passed without a leading space or
  // a final line break.
  return card("External Resource : BGM", "None. " + titles +
                                             "\n by the zald maintainers\n\n"
                                             " from the scores in content/sound/music\n\n\n"
                                             " License : our own work\n\n\n"
                                             " Changes : none, written for this game");
}

Cards makeCredits() {
  // The first two cards bypass card() because their layout differs: one has no heading, and the
  // other has one blank line under it instead of two.
  return {
      " Produced by the zald maintainers",
      "- Game Design, Program, Dot and SoundFX -\n\n The zald maintainers",
      card("Test Play", "The zald maintainers and their test suite"),
      card("English Localization", "The zald maintainers"),
      card("Test Device Provider", "Xvfb, a screen that is not there"),
      card("Test Device Provider", "The headless host, which has not even that"),
      card("External Resource : Font",
           "M+ Bitmap Fonts made by coz\n"
           " Baekmuk Gulim made by Kim Jeong-Hwan\n\n"
           " using this game's own rasteriser\n\n\n"
           " License : M+ Fonts License, Baekmuk License"),
      card("External Resource : FX",
           "None. Blades, blows and blasts\n\n"
           " from this game's own synthesiser\n\n\n"
           " Changes : none, made for this game"),
      card("External Resource : FX",
           "None. Doors, coins and clicks by the zald maintainers\n\n"
           " from this game's own synthesiser\n\n\n"
           " License : our own work\n\n\n"
           " Changes : none, made for this game"),
      tuneCard("The music-box waltz"),
      tuneCard("The lobby stroll and the torchlight march"),
      tuneCard("The two battle tunes"),
      tuneCard("The daylight march"),
  };
}

Cards makeCreditsWithThanks() {
  // Works on its own copy, to which the thanks are added after the last tune.
  Cards cards = makeCredits();
  for (const char* name : {"The makers of SDL", "The makers of Box2D", "The makers of RapidJSON",
                           "The makers of pugixml", "The makers of zlib", "The makers of NumPy and Pillow",
                           "The makers of GoogleTest", "You, for playing"}) {
    cards.push_back(card("Thanks to", name));
  }
  return cards;
}

}  // namespace

const std::vector<std::string>& staffrollScriptTable::get() {
  // Both lists are built on the first call, whichever is returned, and are kept from then on, so
  // callers may hold the reference between calls.
  static const Cards credits = makeCredits();
  static const Cards creditsWithThanks = makeCreditsWithThanks();
  return Setting::isJapaneseOnly() ? credits : creditsWithThanks;
}

}  // namespace common
