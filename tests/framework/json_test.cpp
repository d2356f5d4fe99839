/*
 * Checks how the Json reader treats input that doesn't fit, and how animation info is loaded
 * through it. Lookups and conversions never fail loudly: a wrong type gives the caller's default
 * and a missing member gives a null that can be searched further. Loading by file name also writes
 * to the log, which the host in the test collects.
 */
#include "framework/json.h"

#include <gmock/gmock.h>

#include "framework/animation_info.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Json, AWrongTypeReadsAsMissing) {
  const Json row =
      Json::parse(R"({"text": "7", "fraction": 2.5, "list": [1, "x", 3], "one": 1, "big": 1e99})");
  EXPECT_EQ(row["text"].asInt(-1), -1);
  EXPECT_EQ(row["fraction"].asInt(-1), -1);
  EXPECT_EQ(row["big"].asInt(-1), -1);
  // A whole number does pass as a float, but 2.5 does not pass as an int and is not rounded.
  EXPECT_EQ(row["one"].asFloat(), 1);
  EXPECT_EQ(row["one"].asString("none"), "none");
  EXPECT_FALSE(row["one"].asBool(true));
  EXPECT_TRUE(row["absent"].asBool(true));
  EXPECT_THAT(row["list"].asInts(), ElementsAre(1, 3));
  EXPECT_TRUE(row["list"][3].isNull());
  EXPECT_TRUE(row["list"][-1].isNull());
  EXPECT_TRUE(row["list"]["key"][0]["deeper"].embedded().isNull());
  // An object counts as empty in spite of its five members.
  EXPECT_TRUE(row.empty());
}

TEST(Json, AMemberOutlivesItsDocument) {
  // The outer document is a temporary that is gone after this statement, so the member has to keep
  // alive what it reads from.
  const Json inner =
      Json::parse(R"({"data": "{\"pos\": {\"x\": 3, \"y\": -1.5}}"})")["data"].embedded()["pos"];
  EXPECT_EQ(inner.asVec2(), (Vec2{3, -1.5f}));
}

TEST(Json, BrokenTextIsNull) {
  // The million open brackets stand for nesting so deep that a parser recursing without a limit
  // would run out of stack.
  for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string(1'000'000, '[')}) {
    EXPECT_TRUE(Json::parse(text).isNull());
  }
}

TEST(Json, ABadFileIsNamedOnce) {
  test::TestHost host;
  host.files.assets["broken.json"] = "[1,";
  host.files.assets["object.json"] = "{}";
  // Six loads may leave only three lines, because the second round repeats files already
  // complained about.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_TRUE(Json::loadArray("broken.json").isNull());
    EXPECT_TRUE(Json::loadArray("object.json").isNull());
    EXPECT_TRUE(Json::loadObject("absent.json").isNull());
  }
  EXPECT_THAT(host.log.lines,
              ElementsAre(HasSubstr("broken.json"), HasSubstr("object.json"), HasSubstr("absent.json")));
}

TEST(AnimationInfo, KeepsTheFirstOfEachKnownName) {
  using namespace zald;
  const auto info = animationControllerInfo::load(Json::parse(R"({"base": "a.png", "ani": [
      {"name": "suprise_front", "delay": 0.5, "frame": ["a.png", "b.png"]},
      {"name": "suprise_front", "delay": 9, "frame": []},
      {"name": "Idle", "delay": 1, "frame": []}]})"));
  EXPECT_EQ(info.scale, 1);
  ASSERT_EQ(info.animations.size(), 1u);
  EXPECT_EQ(info.animations.begin()->first, 68);
  EXPECT_THAT(info.animations.at(ani::kSupriseFront)->frames, ElementsAre("a.png", "b.png"));
}

}  // namespace
