#pragma once

#include <QString>
#include <functional>

class QWidget;

// The system's own small windows. Each blocks its opener and returns at once; the answer comes
// later.
namespace wrenfold {

/// A question with Yes and No. Escape and the close box answer No.
void Ask(QWidget* opener, const QString& caption, const QString& text,
         std::function<void(bool yes)> onAnswer);

void Tell(QWidget* opener, const QString& caption, const QString& text);

void ReportError(QWidget* opener, const QString& caption, const QString& reason);

enum class FileUse { Open, Save };

/// Nothing is called if the user cancels.
void ChooseScriptFile(QWidget* opener, FileUse use, std::function<void(const QString&)> onChosen);

}  // namespace wrenfold
