#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/blocks.h"
#include "engine/emit/give_take.h"
#include "engine/forge/reader.h"
#include "engine/forge/writer.h"
#include "widgets/script_view.h"
#include "wizard.h"

namespace wrenfold {
namespace {

void ShowScript(Wizard& wizard) {
  wizard.window.findChild<ScriptView*>()->Show(wizard.script);
  AwaitPaint(wizard.window);
}

/// The worst case: the action adds lines at the very top as well as at the end.
void AddAction(benchmark::State& state) {
  Wizard wizard;
  while (std::ssize(wizard.script.Body) < state.range()) {
    EmitGiveRewards(wizard.script, {.XP = 1}, ObjectRef::PC());
  }
  OpenIf(wizard.script, {"if (GetIsDay())"}, "If it is day");
  const Script before = wizard.script;
  for (auto _ : state) {
    state.PauseTiming();
    wizard.script = before;
    ShowScript(wizard);
    state.ResumeTiming();

    EmitTakeStuff(wizard.script, {.ItemRef = "key", .XP = 1});
    ShowScript(wizard);
  }
}
BENCHMARK(AddAction)->ArgName("lines")->Arg(10)->Arg(10'000)->UseRealTime();

Forge LargestForge() {
  Forge forge = {.SmithItems = std::vector<TSmithItem>(kMostRecipes)};
  for (int number = 0; TSmithItem & recipe : forge.SmithItems) {
    recipe = {.ResRef = fmt::format("sword{}", ++number), .Spell = 82, .Vfx = 30};
    for (int i = 0; i < kMostEntries; ++i) recipe.Entries.push_back(fmt::format("ingot{}", i));
  }
  return forge;
}

void WriteLargestForge(benchmark::State& state) {
  Wizard wizard;
  const Forge forge = LargestForge();
  for (auto _ : state) {
    state.PauseTiming();
    wizard.script = {};
    ShowScript(wizard);
    state.ResumeTiming();

    EmitForgeScript(wizard.script, forge);
    ShowScript(wizard);
  }
}
BENCHMARK(WriteLargestForge)->UseRealTime();

void ReadLargestForge(benchmark::State& state) {
  Script script;
  EmitForgeScript(script, LargestForge());
  const std::string text = WholeText(script);
  for (auto _ : state) benchmark::DoNotOptimize(std::get<Forge>(ReadForgeScript(text)));
}
BENCHMARK(ReadLargestForge)->UseRealTime();

}  // namespace
}  // namespace wrenfold
