#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QString>

// The outcome of one service call: the reply body as a JSON object (empty when nothing usable came
// back) together with what went wrong, so callers can tell a failure from a success.
struct ApiResult {
    enum class Failure {
        None,     // 2xx/3xx with the body the call expects (see replyjudgement.h)
        Refused,  // not sent: the request itself was unsafe (e.g. an empty or ".." form id)
        Network,  // no connection, name lookup, TLS, closed connection
        Timeout,  // no complete reply within the transfer timeout
        Http,     // HTTP status 400 or above
        BadReply, // a success status without the body the call expects
    };

    QJsonObject body;
    // The reply body as it came, kept instead of body by calls whose caller reads it itself.
    QByteArray raw;
    int status = 0; // HTTP status, 0 when none arrived
    Failure failure = Failure::None;
    // The transport's error, NoError when the reply came whole or nothing was sent.
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;

    bool ok() const { return failure == Failure::None; }
    // The service no longer accepts the stored sign-in.
    bool unauthorized() const { return status == 401; }
    // A conditional fetch found the record as the revision it named (304): there is no body.
    bool unchanged() const { return status == 304 && failure == Failure::None; }
    // No answer came from the service at all: connection refused or closed, host not found,
    // network down, timeout. Worth trying again later as it is; never true once any HTTP status
    // arrived (a 401 or a 500 is an answer), nor for a request that was not sent or a TLS failure.
    bool unreachable() const;
    // A save based on an older revision was refused (412); body member "form" is the form as the
    // service holds it now.
    bool changedElsewhere() const { return status == 412; }
    // The service's own explanation, when the body carries one.
    QString detail() const { return body.value(QLatin1String("detail")).toString(); }
    // A short reason for a person: the service's detail, else a description of the failure.
    QString reason() const;
};
