/*
 * Sends one HTTP request and copies the finished reply into a RawReply. It waits in a nested event
 * loop, so other slots and timers of the calling thread can run before it returns.
 */
#include "service/blockingsend.h"

#include <QEventLoop>
#include <QNetworkAccessManager>

RawReply blockingSend(const QByteArray& method, const QNetworkRequest& request,
                      const QByteArray& payload) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr;
    if (method == "POST")
        reply = manager.post(request, payload);
    else if (method == "PUT")
        reply = manager.put(request, payload);
    else if (method == "DELETE")
        reply = manager.deleteResource(request);
    else
        reply = manager.get(request);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit finished again, and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();

    RawReply result;
    // An aborted reply (timed out) is closed and has nothing to read.
    if (reply->isOpen())
        result.body = reply->readAll();
    // When no status arrived the attribute is an invalid QVariant, which toInt turns into 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    reply->deleteLater();
    return result;
}
