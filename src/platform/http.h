#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace wrenfold {

struct DownloadLimits {
  /// For the whole download, however steadily it trickles.
  std::chrono::milliseconds Time = std::chrono::seconds(5);
  qsizetype Bytes = 64 * 1024;
};

/// Returns at once. Unless `context` is gone by then, `onDone` later gets the body of the answer,
/// whatever its status, or nothing if no whole answer came within the limits.
void GetInetFile(const QUrl& url, DownloadLimits limits, QObject* context,
                 std::function<void(std::optional<QByteArray>)> onDone);

}  // namespace wrenfold
