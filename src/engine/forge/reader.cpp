#include "engine/forge/reader.h"

#include <charconv>

#include "engine/forge/format.h"
#include "engine/game/forge_spells.h"
#include "engine/game/visual_effects.h"
#include "engine/literals.h"

// Values are cut out by position, never searched for: older scripts hold typed text unescaped, so
// any punctuation may stand inside a resref or a tag.
namespace wrenfold {
namespace {

using namespace std::string_view_literals;

/// More than fits into any field of the forge.
constexpr size_t kLongestLiteral = 100'000;

/// The rest of the line from `start`, less its `ending`. Empty if the line has no such shape.
std::string_view Cut(std::string_view line, size_t start, std::string_view ending = ");") {
  if (line.size() < start + ending.size() || !line.ends_with(ending)) return {};
  return line.substr(start, line.size() - start - ending.size());
}

std::optional<int> NumberUpTo(int most, std::string_view digits) {
  int number = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end || number < 0 || number > most) return std::nullopt;
  return number;
}

std::optional<std::string> TypedText(std::string_view literal) {
  if (literal.size() > kLongestLiteral || literal.find('\0') != literal.npos) return std::nullopt;
  return Unquote(literal);
}

std::optional<int> RowOf(ConstantTable table, std::string_view constant) {
  const auto row = std::ranges::find(table, constant, &GameConstant::Constant);
  if (row == table.end()) return std::nullopt;
  return static_cast<int>(row - table.begin());
}

std::optional<int> GetInternalSpellID(std::string_view constant) {
  return RowOf(ForgeSpells(), constant);
}

std::optional<int> GetInternalVFXID(std::string_view constant) {
  const auto row = RowOf(VisualEffects(), constant);
  return row ? std::optional(*row + 1) : std::nullopt;
}

bool TestIsValidScript(std::string_view& text) {
  return std::ranges::all_of(kForgeHeader, [&](auto line) { return TakeLine(text) == line; });
}

std::optional<int> ReadMode(std::string_view line) {
  const std::string_view rest = Cut(line, "//qxstype="sv.size(), "");
  return NumberUpTo(static_cast<int>(FireMode::Conversation),
                    rest.substr(0, rest.find_first_not_of("0123456789")));
}

/// Takes the lines that follow `firstLine` from the text.
std::optional<TSmithItem> ReadRecipe(std::string_view firstLine, std::string_view& text) {
  constexpr std::string_view kAfterName = R"(", )";
  // The recipe's number may have any length: older scripts skip some.
  const size_t nameEnd = std::min(firstLine.find(kAfterName), firstLine.size());
  const std::string_view literal = Cut(firstLine, nameEnd + kAfterName.size());
  const auto resref = TypedText(literal);
  if (!resref) return std::nullopt;

  // In every other line the name ends with the resref, as it is spelt in the literal.
  const size_t nameTail = literal.size() - 2 + kAfterName.size();
  const auto takeInt = [&] {
    return Cut(TakeLine(text), R"(SetLocalInt(OBJECT_SELF, "qxc_)"sv.size() + nameTail);
  };
  const auto takeEntry = [&](int place) {
    const size_t start =
        R"(SetLocalString(OBJECT_SELF, "qxi_)"sv.size() + std::to_string(place).size();
    return TypedText(Cut(TakeLine(text), start + nameTail));
  };

  const auto entryCount = NumberUpTo(kMostEntries, takeInt());
  if (!entryCount) return std::nullopt;
  TSmithItem recipe = {.ResRef = *resref};
  for (int place = 1; place <= *entryCount; ++place) {
    auto entry = takeEntry(place);
    if (!entry) return std::nullopt;
    recipe.Entries.push_back(std::move(*entry));
  }

  const std::string_view spell = takeInt();
  const std::string_view vfx = takeInt();
  if (spell.empty() || vfx.empty()) return std::nullopt;
  recipe.Spell = GetInternalSpellID(spell);
  recipe.Vfx = GetInternalVFXID(vfx);
  return recipe;
}

void SkipLines(std::string_view& text, int count) {
  while (count-- > 0) TakeLine(text);
}

}  // namespace

std::variant<Forge, ForgeFault> ReadForgeScript(std::string_view text) {
  if (!TestIsValidScript(text)) return ForgeFault::NotAForgeScript;
  SkipLines(text, 1);
  const auto count = NumberUpTo(kMostRecipes, Cut(TakeLine(text), "int qxn="sv.size(), ";"));
  const auto mode = ReadMode(TakeLine(text));
  if (!count || !mode) return ForgeFault::NotAForgeScript;
  SkipLines(text, 3);

  std::vector<TSmithItem> recipes;
  while (std::ssize(recipes) < *count) {
    const std::string_view line = TakeLine(text);
    // Older scripts also count the recipes that they leave out.
    if (line == "}") break;
    auto recipe = ReadRecipe(line, text);
    if (!recipe) return ForgeFault::DamagedRecipe;
    recipes.push_back(std::move(*recipe));
    SkipLines(text, 1);
  }
  if (recipes.empty()) recipes.emplace_back();
  return Forge{.SmithItems = std::move(recipes), .SmithFireMode = static_cast<FireMode>(*mode)};
}

}  // namespace wrenfold
