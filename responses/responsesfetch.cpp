#include "responses/responsesfetch.h"

#include "responses/responsesreply.h"
#include "service/apiclient.h"
#include "service/replyjudgement.h"
#include "service/serviceconnection.h"
#include "service/session.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QUrl>

#include <utility>

namespace {

// The padding the JSON reader may read behind the body; kept free so it reads it in place.
constexpr qsizetype kReadPadding = 64;

// The outcome of a finished responses reply, the body of a success kept unread. The local copy
// goes when this returns, so the kept bytes are not shared and can be read in place.
ApiResult judge(QNetworkReply& reply, QByteArray body) {
    return judgeReply(reply.error(),
                      reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), body,
                      Expect::Raw);
}

} // namespace

ResponsesFetch::ResponsesFetch(const QString& formId, const QJsonArray& questions, QObject* parent)
    : QObject(parent), path(ApiClient::formPath(formId, QStringLiteral("/responses"))),
      questions(questions) {}

ResponsesFetch::~ResponsesFetch() {
    cancel();
}

void ResponsesFetch::start() {
    // An empty path comes from an id that must never be sent.
    if (path.isEmpty()) {
        outcome.failure = ApiResult::Failure::Refused;
        QMetaObject::invokeMethod(this, &ResponsesFetch::finish, Qt::QueuedConnection);
        return;
    }
    reply = ServiceConnection::manager()->get(
        Session::authReq(QUrl(Session::apiBase() + path, QUrl::TolerantMode)));
    connect(reply, &QNetworkReply::readyRead, this, &ResponsesFetch::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &ResponsesFetch::onReplyFinished);
}

void ResponsesFetch::cancel() {
    if (cancelled)
        return;
    cancelled = true;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    body = QByteArray();
}

std::optional<ResponseTable> ResponsesFetch::takeTable() {
    if (!table || !*table)
        return std::nullopt;
    return std::exchange(*table, std::nullopt);
}

void ResponsesFetch::onReadyRead() {
    // The body is gathered here rather than in the reply, grown once when its size is known.
    if (body.isEmpty()) {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > 0)
            body.reserve(qsizetype(length) + kReadPadding);
    }
    body.append(reply->readAll());
    // Told with every piece: Qt's own progress signal is held back while a burst arrives, so a
    // reply that stalls after one would show nothing of it.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    emit progress(body.size(), length.isValid() ? length.toLongLong() : -1);
}

void ResponsesFetch::onReplyFinished() {
    onReadyRead();
    outcome = judge(*reply, std::exchange(body, QByteArray()));
    reply->deleteLater();
    if (outcome.ok())
        readBody();
    else
        finish();
}

void ResponsesFetch::readBody() {
    emit reading();
    table = std::make_shared<std::optional<ResponseTable>>();
    QThread* thread =
        QThread::create([result = table, bytes = std::exchange(outcome.raw, QByteArray()),
                         questions = questions]() mutable {
            *result = takeResponsesReply(std::move(bytes), questions);
        });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this] {
        // A reply without the list is not a form without responses.
        if (!*table)
            outcome.failure = ApiResult::Failure::BadReply;
        finish();
    });
    thread->start();
}

void ResponsesFetch::finish() {
    if (!cancelled)
        emit finished();
}
