#include "platform/http.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace wrenfold {
namespace {

QNetworkRequest Request(const QUrl& url) {
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader,
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  // Uncompressed, so that the size limit is on what we keep.
  request.setRawHeader("Accept-Encoding", "identity");
  return request;
}

/// Qt numbers the faults of the connection below those that an HTTP status stands for.
bool CameWhole(const QNetworkReply& reply) {
  return reply.error() == QNetworkReply::NoError ||
         reply.error() >= QNetworkReply::ContentAccessDenied;
}

}  // namespace

void GetInetFile(const QUrl& url, DownloadLimits limits, QObject* context,
                 std::function<void(std::optional<QByteArray>)> onDone) {
  auto* network = new QNetworkAccessManager(context);
  QNetworkReply* reply = network->get(Request(url));
  const auto tooLong = [reply, limits] { return reply->bytesAvailable() > limits.Bytes; };

  reply->setReadBufferSize(limits.Bytes + 1);
  QTimer::singleShot(limits.Time, reply, &QNetworkReply::abort);
  QObject::connect(
      reply, &QNetworkReply::readyRead, reply,
      [reply, tooLong] {
        if (tooLong()) reply->abort();
      },
      Qt::QueuedConnection);

  QObject::connect(reply, &QNetworkReply::finished, context, [=, onDone = std::move(onDone)] {
    network->deleteLater();
    onDone(CameWhole(*reply) && !tooLong() ? std::optional(reply->readAll()) : std::nullopt);
  });
}

}  // namespace wrenfold
