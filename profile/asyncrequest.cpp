/*
 * Sends a request through a network manager of its own and, once the reply finishes, passes error,
 * status and body through judgeReply to the handler. Control returns to the caller before that
 * happens.
 */
#include "profile/asyncrequest.h"

#include "service/session.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QWidget>

void sendToService(QWidget* window, const QByteArray& method, const QString& path,
                   std::function<void(const ApiResult&)> handler) {
    auto* manager = new QNetworkAccessManager(window);
    const QNetworkRequest request = Session::authReq(QUrl(Session::apiBase() + path));
    // Any method other than "POST" goes out as a GET.
    QNetworkReply* reply =
        method == "POST" ? manager->post(request, QByteArray()) : manager->get(request);
    QObject::connect(
        reply, &QNetworkReply::finished, window, [reply, manager, handler = std::move(handler)] {
            // Deletion waits for the event loop, so the reply can still be read below.
            reply->deleteLater();
            manager->deleteLater();
            // An aborted reply (e.g. timed out) is closed and has no body.
            const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
            // Without an HTTP response the attribute is empty and the status becomes 0.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            handler(judgeReply(reply->error(), status, body, Expect::Object));
        });
}
