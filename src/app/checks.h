#pragma once

#include "app/flow.h"

namespace wrenfold {

/// Opens the window for a row of the main window's list of checks. The hint and the dividing line
/// in that list have none.
void OpenCheck(Flow& flow, int row);

}  // namespace wrenfold
