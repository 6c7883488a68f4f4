#include "app/checks.h"

#include "conditions/gold_int.h"
#include "conditions/item_int.h"
#include "conditions/journal_int.h"
#include "conditions/local_int.h"
#include "conditions/num_items.h"
#include "conditions/pcstats_int.h"
#include "conditions/random_int.h"
#include "conditions/stat_warning.h"
#include "conditions/statchoose_box.h"
#include "shell/help_windows.h"

namespace wrenfold {
namespace {

void OpenNothing(Flow&) {}

void OpenStats(Flow& flow) {
  auto* chooser = flow.Open<Tstatchoose>();
  QObject::connect(chooser, &Tstatchoose::Continued, chooser, [&flow, chooser] {
    const std::vector<Stat> stats = chooser->Ticked();
    if (stats.empty()) return Open<Tstatwarning>(flow);
    QObject::connect(flow.Open<Tpcstats>(stats), &QDialog::finished, chooser, &QDialog::done);
  });
}

void OpenLocal(Flow& flow) {
  flow.OpenOn<Tpartydoc>(flow.Open<Tlocal>(), &Tlocal::PartyHelpRequested);
}

constexpr void (*kRows[])(Flow&) = {
    OpenNothing, Open<TRandomint>,   Open<Titemint>, Open<Tnumitems>, Open<Tgoldint>,
    OpenStats,   Open<Tjournalsint>, OpenLocal,      OpenNothing,     Open<Tonce_tut>,
};

}  // namespace

void OpenCheck(Flow& flow, int row) { kRows[row](flow); }

}  // namespace wrenfold
