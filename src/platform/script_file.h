#pragma once

#include <QString>
#include <optional>

// Script files are in Windows-1252, the game's encoding.
namespace wrenfold {

/// Replaces the file whole or not at all. Returns the reason, for the user, if it failed.
[[nodiscard]] std::optional<QString> SaveScriptFile(const QString& path, const QString& text);

}  // namespace wrenfold
