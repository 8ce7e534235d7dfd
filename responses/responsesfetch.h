#pragma once

#include "responses/responsetable.h"
#include "service/apiresult.h"

#include <QByteArray>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QNetworkReply;

// One fetch of a form's responses that never blocks the caller: the reply downloads with
// progress reports, and is then read into the table of the given questions on a thread of its
// own. finished() comes exactly once, unless cancel() came first.
class ResponsesFetch : public QObject {
    Q_OBJECT
public:
    ResponsesFetch(const QString& formId, const QJsonArray& questions, QObject* parent = nullptr);
    ~ResponsesFetch() override;

    void start();
    // Aborts the download, or drops the table being read; nothing is reported afterwards.
    void cancel();

    // After finished(): the outcome (a reply that does not read as responses is a bad reply)
    // and, when it is ok, the table.
    const ApiResult& result() const { return outcome; }
    std::optional<ResponseTable> takeTable();

signals:
    // Bytes of the reply body received so far, and its size (-1 while unknown).
    void progress(qint64 received, qint64 total);
    // The body is complete and being read.
    void reading();
    void finished();

private:
    void onReadyRead();
    void onReplyFinished();
    void readBody();
    void finish();

    QString path;
    QJsonArray questions;
    QPointer<QNetworkReply> reply;
    QByteArray body;
    ApiResult outcome;
    // Filled by the reading thread, which may outlive this fetch after a cancel.
    std::shared_ptr<std::optional<ResponseTable>> table;
    bool cancelled = false;
};
