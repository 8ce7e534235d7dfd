#include "service/replyjudgement.h"

#include <QJsonDocument>

ApiResult judgeReply(QNetworkReply::NetworkError error, int status, const QByteArray& body,
                     Expect expect) {
    using Failure = ApiResult::Failure;
    ApiResult result;
    result.status = status;
    result.networkError = error;
    if (status >= 400)
        result.failure =
            expect == Expect::Deletion && status == 404 ? Failure::None : Failure::Http;
    else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        result.failure = Failure::Timeout;
    else if (error != QNetworkReply::NoError || status == 0)
        result.failure = Failure::Network;

    // Not modified: the caller already holds the record, so no body is expected.
    if (status == 304 && result.ok())
        return result;
    if (expect == Expect::Raw && result.ok()) {
        result.raw = body;
        return result;
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        result.body = document.object();
    // Only a deletion may succeed without an object: an empty reply to a fetch or a save would
    // otherwise stand for an empty form.
    if (result.ok() && expect == Expect::Object && !document.isObject())
        result.failure = Failure::BadReply;
    return result;
}
