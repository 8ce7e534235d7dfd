#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>

// What came back for one request sent by blockingSend.
struct RawReply {
    QByteArray body;
    int status = 0; // HTTP status, 0 when none arrived
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Sends one request from a network manager of its own and waits for the whole reply in a local
// event loop (all events keep being processed). "POST" and "PUT" carry payload; "DELETE" deletes;
// anything else is a GET.
RawReply blockingSend(const QByteArray& method, const QNetworkRequest& request,
                      const QByteArray& payload = QByteArray());
