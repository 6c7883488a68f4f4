#pragma once

#include <QString>
#include <optional>

// Script files are in Windows-1252, the game's encoding.
namespace wrenfold {

/// Replaces the file whole or not at all. Returns the reason, for the user, if it failed.
[[nodiscard]] std::optional<QString> SaveScriptFile(const QString& path, const QString& text);

struct LoadedScript {
  QString Text;
  /// The reason, for the user, if the file could not be read.
  std::optional<QString> Failure;
};

/// Of a file that is far larger than any script, only the first megabytes are read.
LoadedScript LoadScriptFile(const QString& path);

}  // namespace wrenfold
