#include "support/scripts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/blocks.h"

namespace wrenfold {

std::string AsText(std::span<const std::string> lines) {
  std::string text = "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Golden(std::string_view name) {
  std::ifstream file(fmt::format("{}/golden/{}", TESTS_FOLDER, name), std::ios::binary);
  EXPECT_TRUE(file) << "There is no golden file " << name;
  return (std::ostringstream() << "\n" << file.rdbuf()).str();
}

void ExpectCompiles(std::string_view text) {
  static int count = 0;
  const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}.{}.nss", test.test_suite_name(), test.name(), ++count);
  std::ranges::replace(name, '/', '.');

  const std::filesystem::path folder = SCRIPTS_FOLDER;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(std::ofstream(folder / name, std::ios::binary) << text);
}

void ExpectCompiles(Script script) {
  while (script.NestingLevel() > 0) CloseBlock(script);
  ExpectCompiles(WholeText(script));
}

Script ScriptFor(Event event) {
  Script script;
  EmitSkeleton(script, ScriptType::Normal);
  EmitEvent(script, event);
  return script;
}

Script ItemScript() {
  Script script;
  EmitSkeleton(script, ScriptType::UniquePower);
  return script;
}

}  // namespace wrenfold
