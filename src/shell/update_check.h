#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "platform/http.h"

namespace wrenfold {

struct UpdateServer {
  QUrl VersionFile;
  DownloadLimits Limits;
};

/// The server of the build settings.
UpdateServer MakersUpdateServer();

struct UpdateResult {
  /// The web page of a newer version or a patch; empty if there is none.
  QString Page;
  /// This check has failed, and so have at least the twenty before it.
  bool AlwaysFails = false;
};

/// Returns at once, and calls back unless `context` is gone by then. Keeps count of the failures.
void CheckForNewVersion(const UpdateServer& server, QObject* context,
                        std::function<void(const UpdateResult&)> onDone);

}  // namespace wrenfold
