/*
 * Interprets the outcome of a service call for the rest of the program: whether the server could
 * be reached at all, and what to tell the user. Both methods only read the fields already set in
 * the result.
 */
#include "service/apiresult.h"

#include <QCoreApplication>

bool ApiResult::unreachable() const {
    // A status means that some HTTP answer arrived, so a network error after it doesn't count as
    // unreachable.
    if (status != 0)
        return false;
    switch (networkError) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer timeout
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: // e.g. no route: the network is down
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    // Other errors, such as a failed TLS handshake, are not taken as a missing connection.
    default:
        return false;
    }
}

QString ApiResult::reason() const {
    // A detail text takes precedence over the general sentences below, whatever the kind of
    // failure.
    const QString text = detail();
    if (!text.isEmpty())
        return text;
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::Refused:
        return QCoreApplication::translate("ApiResult", "The request was not sent.");
    case Failure::Network:
        return QCoreApplication::translate("ApiResult",
                                           "Can't reach the server. Check your connection.");
    case Failure::Timeout:
        return QCoreApplication::translate("ApiResult", "The server took too long to answer.");
    case Failure::Http:
        return QCoreApplication::translate("ApiResult", "The server answered with an error (%1).")
            .arg(status);
    case Failure::BadReply:
        return QCoreApplication::translate("ApiResult",
                                           "The server sent a reply that can't be read.");
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return QString();
}
