#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A scriptable HTTP/1.1 peer on 127.0.0.1 for client tests. Every request is recorded; each answer
// is chosen per method and path (query included) or by a handler.
class FakeServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;                          // with the query, exactly as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        int connection = 0; // which connection carried it: 1 for the first accepted, and so on

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
        // The body parsed as a JSON object (empty when it is not one).
        QJsonObject json() const;
    };

    struct Reply {
        // Partial: the head (with the whole body's length) and the first `sent` bytes of the
        // body, then nothing more. Trickle: the head, then the body `sent` bytes at a time, one
        // piece every `everyMs`.
        enum class Mode { Answer, NeverAnswer, Close, Partial, Trickle };
        Mode mode = Mode::Answer;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers; // further response headers
        qsizetype sent = 0;                           // Partial: body bytes sent
        int everyMs = 0;                              // Trickle: between pieces

        static Reply redirect(const QString& location, int status = 307);

        static Reply json(const QJsonObject& object, int status = 200);
        static Reply json(const char* text, int status = 200); // raw text sent as JSON
        static Reply raw(const QByteArray& body, int status = 200,
                         const QByteArray& contentType = "text/plain");
        static Reply never() { return Reply{Mode::NeverAnswer, 0, {}, {}, {}}; }
        static Reply close() { return Reply{Mode::Close, 0, {}, {}, {}}; }
        static Reply partial(const QByteArray& body, qsizetype sent);
        static Reply trickle(const QByteArray& body, qsizetype piece, int everyMs);
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit FakeServer(QObject* parent = nullptr);
    ~FakeServer() override;

    // "http://127.0.0.1:<port>"
    QString url() const;
    // Makes TOVRANE_API point here for the lifetime of this server.
    void becomeService();

    // The answer to method + path (path with query, exact). Later calls replace earlier ones.
    void on(const QByteArray& method, const QString& path, const Reply& reply);
    void on(const QByteArray& method, const QString& path, const Handler& handler);
    // The answer to anything without a route of its own (default: 404 {"detail":"Not found."}).
    void otherwise(const Handler& handler);

    const QList<Request>& requests() const { return received; }
    // Connections accepted so far.
    int connectionCount() const { return accepted; }
    // Requests whose method and path match (path with query, exact).
    QList<Request> requestsTo(const QByteArray& method, const QString& path) const;
    void clearRequests() { received.clear(); }
    // Waits until at least count requests have arrived; false after timeoutMs.
    bool waitForRequests(int count, int timeoutMs = 5000);

signals:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer server;
    QHash<QString, Handler> routes;
    Handler fallback;
    QList<Request> received;
    QHash<QTcpSocket*, QByteArray> buffers;
    QHash<QTcpSocket*, int> connectionOf;
    int accepted = 0;
    QByteArray previousApi;
    bool hadPreviousApi = false;
    bool changedApi = false;
};
