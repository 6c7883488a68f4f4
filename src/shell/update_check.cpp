#include "shell/update_check.h"

#include <QStringList>
#include <algorithm>
#include <limits>

#include "engine/product.h"
#include "platform/settings.h"

namespace wrenfold {
namespace {

constexpr char kMarker[] = "WRENFOLD";
constexpr int kFailuresTolerated = 20;

/// The file comes over plain HTTP, and opening any other kind of address might run a program.
bool IsWebPage(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
         !url.host().isEmpty();
}

/// The page that the version file offers: empty if we are up to date, nothing if it makes no sense.
std::optional<QString> OfferedPage(const QByteArray& versionFile) {
  enum Line { Marker, NewestVersion, VersionPage, PatchPage };
  const QStringList lines = QString::fromUtf8(versionFile).replace("\r\n", "\n").split('\n');
  if (lines.value(Marker) != kMarker) return std::nullopt;

  const QString newest = lines.value(NewestVersion);
  if (newest == kVersion) return QString();
  const QString page = lines.value(newest.contains("Patch") ? PatchPage : VersionPage).trimmed();
  if (!IsWebPage(page)) return std::nullopt;
  return page;
}

/// Returns how many checks in a row have now failed.
int UpdateSuccessOrFailure(bool success) {
  const int before = settings::Read(settings::kFailedAutoUpdate);
  const int failures = success ? 0 : std::min(before, std::numeric_limits<int>::max() - 1) + 1;
  settings::Write(settings::kFailedAutoUpdate, failures);
  return failures;
}

}  // namespace

UpdateServer MakersUpdateServer() {
  return {QUrl(QString("http://") + kUpdateHost + "/qx/files/currvers.txt")};
}

void CheckForNewVersion(const UpdateServer& server, QObject* context,
                        std::function<void(const UpdateResult&)> onDone) {
  const auto judge = [onDone = std::move(onDone)](const std::optional<QByteArray>& file) {
    const std::optional<QString> page = file ? OfferedPage(*file) : std::nullopt;
    const int failures = UpdateSuccessOrFailure(page.has_value());
    onDone({.Page = page.value_or(QString()), .AlwaysFails = failures > kFailuresTolerated});
  };
  GetInetFile(server.VersionFile, server.Limits, context, judge);
}

}  // namespace wrenfold
