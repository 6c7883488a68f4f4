#include <benchmark/benchmark.h>

#include <QPushButton>
#include <chrono>

#include "actions/give_stuff.h"
#include "actions/level_up.h"
#include "actions/spawn_creature.h"
#include "actions/spawn_placeable.h"
#include "app/action_chooser.h"
#include "app/checks.h"
#include "conditions/iffollower.h"
#include "conditions/inspect.h"
#include "conditions/make_else.h"
#include "conditions/other_restrict.h"
#include "conditions/pcstats_int.h"
#include "conditions/restraint_norm.h"
#include "conditions/stat_warning.h"
#include "itemscripts/acquire_item.h"
#include "itemscripts/black_smith.h"
#include "itemscripts/choose_smith.h"
#include "itemscripts/unique_power.h"
#include "shell/confirm_clear.h"
#include "shell/confirm_exit.h"
#include "shell/heartbeat_notice.h"
#include "shell/help_doc.h"
#include "shell/help_windows.h"
#include "shell/if_warning.h"
#include "shell/popup.h"
#include "wizard.h"

namespace wrenfold {
namespace {

constexpr int kOpenings = 20;

/// `open` returns the window that it has opened.
template <typename Open>
void TimeOpening(benchmark::State& state, Open open) {
  for (auto _ : state) {
    QWidget* window = open();
    AwaitPaint(*window);

    state.PauseTiming();
    state.SetLabel(window->windowTitle().toStdString());
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::sync();
    state.ResumeTiming();
  }
}

void Briefly(benchmark::internal::Benchmark* run) { run->Iterations(kOpenings)->UseRealTime(); }

void OpenAction(benchmark::State& state) {
  Wizard wizard;
  auto* chooser = wizard.flow.Open<Teventchooser>(wizard.flow);
  AwaitPaint(*chooser);
  TimeOpening(state, [&] {
    chooser->findChild<RadioGroup*>()->setCurrentIndex(static_cast<int>(state.range()));
    for (QPushButton* button : chooser->findChildren<QPushButton*>()) {
      if (button->text() == "SCRIPT") button->click();
    }
    return QApplication::activeModalWidget();
  });
}
BENCHMARK(OpenAction)->DenseRange(0, 29)->Apply(Briefly);

void OpenConditionalCheck(benchmark::State& state) {
  Wizard wizard;
  TimeOpening(state, [&] {
    OpenCheck(wizard.flow, static_cast<int>(state.range()));
    return QApplication::activeModalWidget();
  });
}
BENCHMARK(OpenConditionalCheck)->DenseRange(1, 7)->Apply(Briefly);

template <typename Window>
void Open(benchmark::State& state) {
  Wizard wizard;
  Forge forge;
  TimeOpening(state, [&] {
    if constexpr (std::same_as<Window, Teventchooser>) {
      return wizard.flow.Open<Window>(wizard.flow);
    } else if constexpr (std::same_as<Window, Tblacksmith>) {
      return wizard.flow.Open<Window>(forge);
    } else if constexpr (std::same_as<Window, Tpcstats>) {
      return wizard.flow.Open<Window>(std::vector{Stat::SkillRoll});
    } else {
      return wizard.flow.Open<Window>();
    }
  });
}

template <typename... Windows>
bool RegisterOpening() {
  (benchmark::RegisterBenchmark("OpenOther", Open<Windows>)->Apply(Briefly), ...);
  return true;
}

const bool kRegistered =
    RegisterOpening<Teventchooser, Tlevelup, Tfollowers, Trestraint, Totherrestrictions, Tmakeelse,
                    Tinspect, Tpcstats, Tstatwarning, Tuniquepower, Tacquire, Tchoose_blacksmith,
                    Tblacksmith, Tconfirmclear, Tconfirmexit, Tifwarning, Tpopup_ev,
                    Theartbeatnotice, Thelpdoc, Tusehow, Tnormscripthelp, Tconcept_help, Tcodegen,
                    Tonce_tut, Tpartydoc, Twhentofire, Tfakespelldoc>();

QWidget* PaletteOf(Dialog& opener) {
  opener.findChild<PaletteButton*>()->click();
  return opener.findChild<Dialog*>();
}

void OpenPalette(benchmark::State& state) {
  Wizard wizard;
  Dialog& opener = *wizard.flow.Open<Tgivestuff>();
  AwaitPaint(opener);
  TimeOpening(state, [&] { return PaletteOf(opener); });
}
BENCHMARK(OpenPalette)->Apply(Briefly);

/// Expands every category of a new tree, and reports the one that took longest.
template <typename Window>
void ExpandSlowestCategory(benchmark::State& state) {
  Wizard wizard;
  for (auto _ : state) {
    Dialog& dialog = *wizard.flow.Open<Window>();
    QWidget& window = dialog.findChild<PaletteButton*>() ? *PaletteOf(dialog) : dialog;
    AwaitPaint(window);
    auto& tree = *window.findChild<QTreeWidget*>();

    std::chrono::duration<double> slowest{};
    for (QTreeWidgetItem* row = tree.topLevelItem(0); row; row = tree.itemBelow(row)) {
      if (row->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator) continue;
      tree.scrollToItem(row);
      AwaitPaint(window);
      const auto start = std::chrono::steady_clock::now();
      row->setExpanded(true);
      AwaitPaint(window);
      slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.SetIterationTime(slowest.count());
    dialog.close();
  }
}
BENCHMARK(ExpandSlowestCategory<Tgivestuff>)->Iterations(kOpenings)->UseManualTime();
BENCHMARK(ExpandSlowestCategory<Tcrspawn>)->Iterations(kOpenings)->UseManualTime();
BENCHMARK(ExpandSlowestCategory<Tplspawn>)->Iterations(kOpenings)->UseManualTime();

}  // namespace
}  // namespace wrenfold
