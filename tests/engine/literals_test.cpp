#include "engine/literals.h"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

TEST(LiteralsTest, QuoteEscapesWhatWouldEndTheString) {
  const std::pair<const char*, const char*> cases[] = {
      {"", R"("")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(ends in \)", R"("ends in \\")"},
      {R"(\")", R"("\\\"")"},
      {R"(typed\nbreak)", R"("typed\nbreak")"},
      {R"(\\n)", R"("\\\n")"},
      {"a\nb\r\nc\rd", R"("a\nb\nc\nd")"},
      {"%1 {} é", R"("%1 {} é")"},
  };
  for (const auto& [typed, literal] : cases) EXPECT_EQ(Quote(typed), literal);
}

TEST(LiteralsTest, AFloatIsADecimalNumber) {
  const std::pair<const char*, const char*> accepted[] = {
      {"15.12", "15.12"}, {"-4.56", "-4.56"}, {"12", "12.0"}, {"-3", "-3.0"},
      {" 7 ", "7.0"},     {".5", ".5"},       {"2.", "2."},   {"1.5f", "1.5f"},
  };
  for (const auto& [typed, literal] : accepted) EXPECT_EQ(FloatLiteral(typed), literal);
  for (const char* typed : {"", ".", "-", "f", "1,5", "1.2.3", "1e5", "--1", "1 2", "twelve"}) {
    EXPECT_EQ(FloatLiteral(typed), std::nullopt) << typed;
  }
}

}  // namespace
}  // namespace wrenfold
