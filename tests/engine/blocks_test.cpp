#include "engine/blocks.h"

#include <gtest/gtest.h>

#include "engine/lines.h"
#include "engine/objects.h"
#include "support/scripts.h"

namespace wrenfold {
namespace {

void Fade(Script& script) { AddAction(script, "FadeToBlack({});", Use(script, ObjectRef::PC())); }

TEST(BlocksTest, ABindingMadeInOneBranchCountsInNoOther) {
  Script script = ItemScript();
  const auto steps = [&] {
    OpenIf(script, {"if (GetIsDay())"}, "");
    Fade(script);
    OpenElseIf(script, {"if (GetIsDusk())"}, "");
    Fade(script);
    OpenElse(script);
    CloseBlock(script);
    Fade(script);
  };
  EXPECT_EQ(Written(script, steps), R"(
if (GetIsDay())
   {
   oPC = GetItemActivator();

   FadeToBlack(oPC);

   }
else if (GetIsDusk())
   {
   oPC = GetItemActivator();

   FadeToBlack(oPC);

   }
else
   {
   }

oPC = GetItemActivator();

FadeToBlack(oPC);

)");
  ExpectCompiles(script);
}

TEST(BlocksTest, ABindingOutlivesOnlyTheBlocksThatLeaveItAlone) {
  Script script = ItemScript();
  const auto steps = [&] {
    EmitPCIsActivatedTarget(script);
    OpenIf(script, {"if (GetIsDay())"}, "");
    CloseBlock(script);
    OpenIf(script, {"if (GetIsDusk())"}, "");
    OpenIf(script, {"if (GetIsDawn())"}, "");
    EmitPCIsItemActivator(script);
    CloseBlock(script);
    OpenElse(script);
    Fade(script);
    CloseBlock(script);
    EmitPCIsActivatedTarget(script);
  };
  EXPECT_EQ(Written(script, steps), R"(
oPC = GetItemActivatedTarget();

if (GetIsDay())
   {
   }
if (GetIsDusk())
   {
   if (GetIsDawn())
      {
      oPC = GetItemActivator();

      }
   }
else
   {
   FadeToBlack(oPC);

   }

oPC = GetItemActivatedTarget();

)");
  ExpectCompiles(script);
}

TEST(BlocksTest, NestingHasNoLimit) {
  Script script = ScriptFor();
  for (int level = 0; level < 100; ++level) OpenIf(script, {"if (GetIsDay())"}, "");
  EXPECT_EQ(Written(script, [&] { Fade(script); }),
            "\n" + std::string(300, ' ') + "FadeToBlack(oPC);\n\n");
  ExpectCompiles(script);
}

}  // namespace
}  // namespace wrenfold
