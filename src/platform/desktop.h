#pragma once

#include <QString>

namespace wrenfold {

/// Sounds the system's default beep.
void Beep();

/// How often `Beep` has sounded; a machine without a speaker has no other way to tell.
int BeepCount();

/// Opens a web page or a mail address in the user's own program for it.
void OpenAddress(const QString& address);

}  // namespace wrenfold
