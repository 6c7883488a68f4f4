#include <gmock/gmock.h>

#include <random>

#include "engine/forge/reader.h"
#include "engine/forge/writer.h"
#include "support/scripts.h"

namespace wrenfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string TextOf(const Forge& forge) {
  Script script;
  EmitForgeScript(script, forge);
  return WholeText(script);
}

Forge Read(std::string_view text) { return std::get<Forge>(ReadForgeScript(text)); }

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

/// Recipes of every length, which use every spell, every effect and awkward text.
Forge Sample(int recipes, FireMode mode) {
  const std::string texts[] = {R"(say "hi")", R"(ends in \)", R"(a\nb\\n)",
                               "épée",        R"(", 3);)",    "{} %1"};
  Forge forge = {.SmithItems = {}, .SmithFireMode = mode};
  for (int i = 0; i < recipes; ++i) {
    TSmithItem recipe = {.ResRef = std::to_string(i) + texts[i % 6]};
    if (mode == FireMode::SpellCastAt && i % 84 != 83) recipe.Spell = i % 84;
    if (i % 31 != 0) recipe.Vfx = i % 31;
    for (int j = 0; j < (i + kMostEntries) % (kMostEntries + 1); ++j) {
      recipe.Entries.push_back(j % 7 == 6 ? GoldEntry(j) : texts[j % 7]);
    }
    forge.SmithItems.push_back(recipe);
  }
  return forge;
}

TEST(ForgeFormatTest, WhatIsWrittenReadsBackWithEitherLineEnd) {
  for (const FireMode mode :
       {FireMode::SpellCastAt, FireMode::Disturbed, FireMode::Close, FireMode::Conversation}) {
    const Forge forge = Sample(kMostRecipes, mode);
    const std::string text = TextOf(forge);
    ExpectCompiles(text);
    std::string withLf = text;
    std::erase(withLf, '\r');
    for (const std::string& saved : {text, withLf}) {
      const Forge read = Read(saved);
      EXPECT_EQ(read.SmithFireMode, mode);
      EXPECT_TRUE(read.SmithItems == forge.SmithItems);
    }
  }
}

TEST(ForgeFormatTest, RecipesWithoutAResRefAreLeftOutAndNotCounted) {
  const std::string text = TextOf({.SmithItems = {{"a"}, {.Entries = {"lost"}}, {"b"}, {}}});
  EXPECT_THAT(text, HasSubstr(R"("qxn2", "b")"));
  EXPECT_EQ(text, TextOf({.SmithItems = {{"a"}, {"b"}}}));

  const std::string none = TextOf({});
  EXPECT_THAT(none, HasSubstr("int qxn=0;"));
  EXPECT_THAT(Read(none).SmithItems, ElementsAre(TSmithItem()));
  ExpectCompiles(none);
}

TEST(ForgeFormatTest, AnOlderScriptWithGapsAndUnescapedTextReadsBack) {
  EXPECT_THAT(Read(Golden("forge_with_gaps.nss").substr(1)).SmithItems,
              ElementsAre(TSmithItem{"sword01", 82, 30, {R"(say "hi")", R"(back\slash\)"}},
                          TSmithItem{"ring", {}, {}, {"  gold  5"}}));
}

TEST(ForgeFormatTest, WhatCannotBeReadWholeIsRefused) {
  using enum ForgeFault;
  const std::string good = Golden("forge_spell.nss").substr(1);
  const std::pair<std::string, ForgeFault> cases[] = {
      {"", NotAForgeScript},
      {Replaced(good, "Created by", "Created by "), NotAForgeScript},
      {Replaced(good, "BLACKSMITH", "Blacksmith"), NotAForgeScript},
      {Replaced(good, "qxn=2", "qxn=256"), NotAForgeScript},
      {Replaced(good, "qxn=2", "qxn=-1"), NotAForgeScript},
      {Replaced(good, "qxn=2", "qxn=4294967298"), NotAForgeScript},
      {Replaced(good, "qxstype=0", "qxstype=4"), NotAForgeScript},
      {Replaced(good, "qxstype=0", "qxstype=10"), NotAForgeScript},
      {Replaced(good, "qxstype=0", "qxstype="), NotAForgeScript},
      {Replaced(good, ", 2);", ", two);"), DamagedRecipe},
      {Replaced(good, ", 2);", ", -1);"), DamagedRecipe},
      {Replaced(good, ", 2);", ", 1);"), DamagedRecipe},
      {Replaced(good, ", 2);", ", 3);"), DamagedRecipe},
      {TextOf({.SmithItems = {{.ResRef = "a", .Entries = Lines(26, "b")}}}), DamagedRecipe},
      {Replaced(good, R"("ingot");)", R"("ingot"); )"), DamagedRecipe},
      {Replaced(good, "ingot", std::string(50'000'000, 'x')), DamagedRecipe},
      {good.substr(0, good.rfind("FIREBALL")), DamagedRecipe},
  };
  for (const auto& [text, fault] : cases) {
    const auto read = ReadForgeScript(text);
    const auto* found = std::get_if<ForgeFault>(&read);
    EXPECT_TRUE(found && *found == fault) << text.substr(0, 700);
  }
}

TEST(ForgeFormatTest, DamagedTextIsRefusedOrGivesRecipesThatCanBeSavedAgain) {
  const std::string whole = TextOf(Sample(5, FireMode::SpellCastAt));
  const std::string good = whole.substr(0, whole.find("void CreateGold"));
  std::mt19937 random(1);
  int accepted = 0;
  constexpr int kRounds = 5000;
  for (int round = 0; round < kRounds; ++round) {
    std::string text = good;
    for (int harm = 0; harm <= round % 3 && !text.empty(); ++harm) {
      const size_t at = random() % text.size();
      switch (random() % 5) {
        case 0:
          text.resize(at);
          break;
        case 1:
          text.erase(at, random() % 80);
          break;
        case 2:
          text[at] = static_cast<char>(random());
          break;
        case 3:
          text.insert(at, 1, "\"\\\r\n}9"[random() % 6]);
          break;
        default:
          text.insert(at, good, random() % good.size(), random() % 80);
      }
    }
    const auto read = ReadForgeScript(text);
    if (const auto* forge = std::get_if<Forge>(&read)) {
      const std::string saved = TextOf(*forge);
      ASSERT_EQ(TextOf(Read(saved)), saved) << "round " << round;
      if (++accepted % 25 == 0) ExpectCompiles(saved);
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, kRounds);
}

}  // namespace
}  // namespace wrenfold
