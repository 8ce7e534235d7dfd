// Round trips: the app's actions through a relay that delays every byte, against the development
// service, each action's time against the round trips it needs.
//
//   QT_QPA_PLATFORM=offscreen vellora-bench-roundtrips [--runs R] [--delay-ms D] [--quiet-ms Q]
//                                                      [--connect-rtt] [--log]
//
// The development service runs with its demo data; the client talks to it through a loopback
// relay (its own thread) that holds each direction's bytes for D ms (default 25, so a round trip
// costs 2·D = 50 ms), counts the requests it carries (request heads read from the client's stream)
// and the new connections. With --connect-rtt a new connection's first bytes also wait one round
// trip, as a TCP handshake costs on a real network; without it a connection costs nothing but
// shows in the count. --log prints every connection, request and answer of each measured action.
//
// The token comes from the service's sign-in, once. Each run (R, default 7, after one warm-up run)
// drives a new MainWindow through:
//   start       the window made and shown until the list and the account header are filled;
//   open        a form of nine questions opened;
//   save        its description edited, then saved;
//   publish     saved as published;
//   new         "+ New form": the new form open and in the list;
//   duplicate   the form of nine questions (opened first, not timed) duplicated: the copy open
//               and in the list;
//   delete      the copy deleted, counted from the "Yes" to the question;
//   save 2000   a form of 2,000 questions (opened first, not timed) edited and saved.
// An action is done when what it changes shows (the document, the list, the account header) and
// the relay carries nothing: no request without its whole answer delivered, no byte waiting, and
// nothing for Q ms (default 150) counted from the action's start at the earliest. Its time runs
// from its start to the first moment its change was seen with no answer delivered after it, so
// the quiet wait is not counted, and a call that returns at once is timed as well as one that
// waits.
//
// The floor is the round trips an action needs × 2·D: start 1 (the list and the account in
// parallel; 2 with --connect-rtt, its first connections being new), open 1, save 1, publish 1,
// new 1, duplicate 2, delete 1, save 2000 1 plus the time the same save takes sent straight to the
// service on a kept connection (its bytes at loopback speed and the service's own work, which no
// client avoids). Each figure is the median of the runs. Exits 0 when every action takes at most
// 1.3× its floor, 1 when one is over, 2 when an action could not be measured.
#include "devservice.h"

#include "document/formdocument.h"
#include "service/apicall.h"
#include "service/questiontypes.h"
#include "service/serviceconnection.h"
#include "service/session.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One clock for both threads: the relay stamps what it carries, the main thread what it sees.
QElapsedTimer benchClock;

qint64 nowNs() {
    return benchClock.nsecsElapsed();
}

constexpr qint64 kMs = 1000000;
// A wait that takes longer failed: above the client's 30 s transfer timeout.
constexpr int kWaitMs = 45000;
constexpr double kBudget = 1.3;
constexpr int kBigForm = 2000;

// --- Following HTTP/1.1 messages on one direction of a connection.

// Tells where each message of one direction ends, from its head and Content-Length (what the
// development service and Qt send). A chunked body is not followed: the stream is then lost and
// the figures are flagged.
class MessageStream {
public:
    explicit MessageStream(bool responses) : responses(responses) {}

    // Reads data; returns the first line of each message that ended in it (a request line, a
    // status line). Responses take the method of the request they answer from methods (a HEAD's
    // answer has no body); requests add theirs.
    QList<QByteArray> feed(const QByteArray& data, std::deque<QByteArray>* methods) {
        QList<QByteArray> ended;
        qint64 at = 0;
        const qint64 size = data.size();
        while (at < size) {
            if (state == State::Lost || state == State::UntilClose)
                break;
            if (state == State::Body) {
                const qint64 take = std::min(remaining, size - at);
                remaining -= take;
                at += take;
                if (remaining == 0) {
                    ended.append(firstLine);
                    state = State::Head;
                }
                continue;
            }
            // A head: up to the empty line. Line breaks between messages are skipped.
            if (head.isEmpty()) {
                while (at < size && (data[at] == '\r' || data[at] == '\n'))
                    ++at;
                if (at == size)
                    break;
            }
            const qint64 searchFrom = std::max<qint64>(0, head.size() - 3);
            const qint64 before = head.size();
            head.append(data.constData() + at, size - at);
            const qint64 end = head.indexOf("\r\n\r\n", searchFrom);
            if (end < 0) {
                at = size;
                if (head.size() > 1024 * 1024)
                    state = State::Lost;
                break;
            }
            at += end + 4 - before;
            head.truncate(end + 4);
            if (readHead(methods))
                ended.append(firstLine);
            head.clear();
        }
        return ended;
    }

    // The connection closed: a message read until the close ends here.
    bool endsAtClose() {
        const bool ends = state == State::UntilClose;
        state = State::Head;
        return ends;
    }
    bool lost() const { return state == State::Lost; }

private:
    enum class State { Head, Body, UntilClose, Lost };

    // Reads the head; true when the message ends with it (no body).
    bool readHead(std::deque<QByteArray>* methods) {
        const QList<QByteArray> lines = head.split('\n');
        firstLine = lines.first().trimmed();
        std::optional<qint64> length;
        bool chunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
        }
        if (chunked) {
            state = State::Lost;
            return false;
        }
        if (!responses) {
            methods->push_back(firstLine.left(firstLine.indexOf(' ')));
            return startBody(length.value_or(0));
        }
        const int status = firstLine.mid(firstLine.indexOf(' ') + 1, 3).toInt();
        // An interim answer (100 Continue) is followed by the real one.
        if (status >= 100 && status < 200 && status != 101)
            return false;
        const QByteArray method = methods->empty() ? QByteArray() : methods->front();
        if (!methods->empty())
            methods->pop_front();
        if (method == "HEAD" || status == 204 || status == 304)
            return startBody(0);
        if (!length) {
            state = State::UntilClose;
            return false;
        }
        return startBody(*length);
    }

    bool startBody(qint64 length) {
        if (length <= 0)
            return true;
        remaining = length;
        state = State::Body;
        return false;
    }

    const bool responses;
    State state = State::Head;
    QByteArray head;
    QByteArray firstLine;
    qint64 remaining = 0;
};

// --- The relay.

// What the relay carried so far; read by the main thread.
struct RelayFigures {
    int connections = 0;
    int requests = 0;
    // Answers whose last byte reached the client, and requests whose connection closed before
    // their answer came (Qt sends those again on another).
    int answered = 0;
    int abandoned = 0;
    qint64 bytesUp = 0;   // client to service
    qint64 bytesDown = 0; // service to client
    int chunksWaiting = 0;
    qint64 lastActivityNs = 0;
    qint64 lastDeliveryNs = 0; // last byte written to the client
    bool framingLost = false;
    int eventCount = 0;

    int inFlight() const { return requests - answered - abandoned; }
};

class Relay;

// One client connection and its connection to the service. Each direction's bytes wait in a queue
// until their time has come.
class Pipe : public QObject {
public:
    Pipe(Relay* relay, QTcpSocket* client, int id);
    // The sockets go with the pipe; nothing they say then reaches it.
    ~Pipe() override {
        client->disconnect(this);
        service->disconnect(this);
    }

private:
    struct Chunk {
        qint64 dueNs;
        QByteArray bytes;
        bool close = false;
    };
    struct Way {
        QTcpSocket* from = nullptr;
        QTcpSocket* to = nullptr;
        std::deque<Chunk> queue;
        QTimer timer;
        bool closing = false; // the close is queued
        bool closed = false;  // the close has been passed on
        explicit Way(bool responses) : stream(responses) {}
        MessageStream stream;
    };

    void read(Way& way);
    void enqueue(Way& way, QByteArray bytes, bool close);
    void flush(Way& way);
    void finishIfDone();

    Relay* relay;
    const int id;
    const qint64 openedNs;
    QTcpSocket* client;
    QTcpSocket* service;
    Way up{false};
    Way down{true};
    std::deque<QByteArray> methods;
    int requests = 0;
    int answered = 0;
    bool serviceConnected = false;
    bool finished = false;
};

class Relay : public QObject {
public:
    Relay(quint16 servicePort, qint64 delayNs, bool chargeConnect)
        : servicePort(servicePort), delayNs(delayNs), chargeConnect(chargeConnect) {}

    // In the relay's thread.
    bool listen() {
        server = new QTcpServer(this);
        connect(server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                const int id = ++nextId;
                note(id, "connected", [](RelayFigures& f) { ++f.connections; });
                pipes.removeIf([](const QPointer<Pipe>& pipe) { return pipe.isNull(); });
                pipes.append(new Pipe(this, socket, id));
            }
        });
        if (!server->listen(QHostAddress::LocalHost, 0))
            return false;
        listenPort = server->serverPort();
        return true;
    }
    // In the relay's thread: every connection goes.
    void shutdown() {
        if (server)
            server->close();
        for (const QPointer<Pipe>& pipe : std::as_const(pipes))
            delete pipe.data();
        pipes.clear();
    }

    quint16 port() const { return listenPort; }
    quint16 target() const { return servicePort; }
    qint64 delay() const { return delayNs; }
    bool chargesConnect() const { return chargeConnect; }

    RelayFigures figures() const {
        const QMutexLocker lock(&mutex);
        return counts;
    }
    struct Event {
        qint64 atNs;
        QString what;
    };
    // The log from entry from on.
    QList<Event> events(int from) const {
        const QMutexLocker lock(&mutex);
        return log.mid(from);
    }

    // Notes what happened on connection id, changing the figures under the lock.
    void note(int id, const QByteArray& what, const std::function<void(RelayFigures&)>& change) {
        const qint64 at = nowNs();
        const QMutexLocker lock(&mutex);
        change(counts);
        counts.lastActivityNs = at;
        if (!what.isEmpty()) {
            log.append(Event{at, QStringLiteral("#%1 %2").arg(id).arg(QString::fromUtf8(what))});
            counts.eventCount = int(log.size());
        }
    }

private:
    const quint16 servicePort;
    const qint64 delayNs;
    const bool chargeConnect;
    QTcpServer* server = nullptr;
    quint16 listenPort = 0;
    int nextId = 0;
    // Each goes by itself once both its sides closed.
    QList<QPointer<Pipe>> pipes;
    mutable QMutex mutex;
    RelayFigures counts;
    QList<Event> log;
};

Pipe::Pipe(Relay* relay, QTcpSocket* client, int id)
    : QObject(relay), relay(relay), id(id), openedNs(nowNs()), client(client),
      service(new QTcpSocket(this)) {
    client->setParent(this);
    client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    up.from = client;
    up.to = service;
    down.from = service;
    down.to = client;
    for (Way* way : {&up, &down}) {
        way->timer.setSingleShot(true);
        way->timer.setTimerType(Qt::PreciseTimer);
        connect(&way->timer, &QTimer::timeout, this, [this, way] { flush(*way); });
        connect(way->from, &QTcpSocket::readyRead, this, [this, way] { read(*way); });
        connect(way->from, &QTcpSocket::disconnected, this, [this, way] {
            read(*way);
            enqueue(*way, QByteArray(), true);
        });
    }
    connect(service, &QTcpSocket::connected, this, [this] {
        serviceConnected = true;
        service->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        flush(up);
    });
    connect(service, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // The service could not be reached: the client sees its connection close.
        if (!serviceConnected && service->state() == QAbstractSocket::UnconnectedState)
            enqueue(down, QByteArray(), true);
        // What the client sent meanwhile goes nowhere.
        flush(up);
    });
    service->connectToHost(QHostAddress::LocalHost, relay->target());
    // Bytes that came with the connection.
    read(up);
}

void Pipe::read(Way& way) {
    QByteArray bytes = way.from->readAll();
    if (bytes.isEmpty())
        return;
    if (&way == &up) {
        // A request counts when the client sent it.
        const QList<QByteArray> sent = up.stream.feed(bytes, &methods);
        const bool lost = up.stream.lost();
        requests += int(sent.size());
        for (const QByteArray& line : sent)
            relay->note(id, "→ " + line, [](RelayFigures& f) { ++f.requests; });
        relay->note(id, QByteArray(), [&](RelayFigures& f) {
            f.bytesUp += bytes.size();
            f.framingLost = f.framingLost || lost;
        });
    }
    enqueue(way, std::move(bytes), false);
}

void Pipe::enqueue(Way& way, QByteArray bytes, bool close) {
    if (way.closing)
        return;
    way.closing = close;
    qint64 due = nowNs() + relay->delay();
    // As over TCP: the first bytes leave once the handshake's round trip is over.
    if (&way == &up && relay->chargesConnect())
        due = std::max(due, openedNs + 3 * relay->delay());
    if (!way.queue.empty())
        due = std::max(due, way.queue.back().dueNs);
    way.queue.push_back(Chunk{due, std::move(bytes), close});
    relay->note(id, QByteArray(), [](RelayFigures& f) { ++f.chunksWaiting; });
    if (!way.timer.isActive())
        flush(way);
}

void Pipe::flush(Way& way) {
    while (!way.queue.empty()) {
        const qint64 now = nowNs();
        if (way.queue.front().dueNs > now) {
            way.timer.start(int((way.queue.front().dueNs - now + kMs - 1) / kMs));
            return;
        }
        if (&way == &up && service->state() == QAbstractSocket::ConnectingState)
            return; // sent once connected
        Chunk chunk = std::move(way.queue.front());
        way.queue.pop_front();
        const bool open = way.to->state() == QAbstractSocket::ConnectedState;
        if (chunk.close) {
            way.closed = true;
            const bool endsAnswer = &way == &down && down.stream.endsAtClose();
            answered += endsAnswer;
            relay->note(id, &way == &up ? "client closed" : "service closed", [&](RelayFigures& f) {
                --f.chunksWaiting;
                f.answered += endsAnswer;
                if (endsAnswer) // a close matters to the client only when it ends an answer
                    f.lastDeliveryNs = nowNs();
            });
            if (open)
                way.to->disconnectFromHost();
            continue;
        }
        // Stamped before the write: the client can't have seen the bytes earlier.
        const qint64 delivered = nowNs();
        if (open)
            way.to->write(chunk.bytes);
        if (&way == &down) {
            const QList<QByteArray> ended = down.stream.feed(chunk.bytes, &methods);
            const bool lost = down.stream.lost();
            relay->note(id, QByteArray(), [&](RelayFigures& f) {
                --f.chunksWaiting;
                f.bytesDown += chunk.bytes.size();
                f.lastDeliveryNs = delivered;
                f.framingLost = f.framingLost || lost;
            });
            // An answer counts when its last byte reached the client.
            answered += int(ended.size());
            for (const QByteArray& line : ended)
                relay->note(id, "← " + line, [](RelayFigures& f) { ++f.answered; });
        } else {
            relay->note(id, QByteArray(), [](RelayFigures& f) { --f.chunksWaiting; });
        }
    }
    finishIfDone();
}

void Pipe::finishIfDone() {
    if (finished || !up.closed || !down.closed || !up.queue.empty() || !down.queue.empty())
        return;
    finished = true;
    const int unanswered = std::max(0, requests - answered);
    relay->note(id, unanswered > 0 ? QByteArrayLiteral("gone, a request unanswered") : QByteArray(),
                [&](RelayFigures& f) { f.abandoned += unanswered; });
    client->abort();
    service->abort();
    deleteLater();
}

// --- Requests straight to the service (setup, checks, the floor), not through the relay.

struct Direct {
    int status = 0;
    QJsonObject body;
    double ms = 0;
};

class DirectClient {
public:
    explicit DirectClient(QString base) : base(std::move(base)) {}

    Direct send(const QByteArray& method, const QString& path, const QJsonObject* body = nullptr) {
        QNetworkRequest request(QUrl(base + path));
        request.setRawHeader("Authorization", "Bearer " + Session::token.toUtf8());
        request.setTransferTimeout(kWaitMs);
        QByteArray payload;
        if (body) {
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QStringLiteral("application/json"));
            payload = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        }
        QElapsedTimer clock;
        clock.start();
        QNetworkReply* reply = manager.sendCustomRequest(request, method, payload);
        QTimer wake;
        wake.start(1);
        const QDeadlineTimer deadline(kWaitMs + 1000);
        while (!reply->isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Direct direct;
        direct.ms = clock.nsecsElapsed() / 1e6;
        if (!reply->isFinished())
            reply->abort();
        direct.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        direct.body = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return direct;
    }

    // Creates a form with those questions; its id, empty on failure.
    QString create(const QString& title, const QJsonArray& fields) {
        const QJsonObject post{{"title", title}};
        const QString id = send("POST", "/api/forms", &post).body.value("id").toString();
        if (id.isEmpty())
            return id;
        const QJsonObject put{{"title", title}, {"description", QString()}, {"fields", fields}};
        return send("PUT", "/api/forms/" + id, &put).status == 200 ? id : QString();
    }

    void remove(const QString& id) {
        if (!id.isEmpty())
            send("DELETE", "/api/forms/" + id);
    }

private:
    QString base;
    QNetworkAccessManager manager;
};

QJsonArray makeQuestions(int count) {
    QJsonArray questions;
    for (int q = 0; q < count; ++q) {
        const QString type = kTypes[q % kTypes.size()].first;
        questions.append(QJsonObject{
            {"id", QStringLiteral("q%1").arg(q, 5, 10, QLatin1Char('0'))},
            {"type", type},
            {"label", QStringLiteral("Question %1: how did it go?").arg(q + 1)},
            {"required", q % 3 == 0},
            {"options", choicey(type) ? QJsonArray{"Very well", "Well", "Not so well", "Badly"}
                                      : QJsonArray{}}});
    }
    return questions;
}

// --- Modal question boxes.

// Answers the one question box an action asks (Yes to "Delete …?") the way the tests do: watching
// for the active modal widget, from inside its own event loop too. Any other modal widget is
// closed and remembered: the run then measured something else.
class ModalAnswerer {
public:
    ModalAnswerer() {
        poll.setInterval(1);
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { tick(); });
        poll.start();
    }
    void expect(QMessageBox::StandardButton button) {
        armed = button;
        answeredNs = -1;
    }
    bool answered() const { return answeredNs >= 0; }
    qint64 answeredAt() const { return answeredNs; }
    // The modal widgets nobody expected since the last call, then forgotten.
    QStringList takeUnexpected() { return std::exchange(unexpected, {}); }

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (armed && box && box->button(*armed)) {
            answeredNs = nowNs();
            const QMessageBox::StandardButton button = *armed;
            armed.reset();
            box->button(button)->click();
            return;
        }
        unexpected.append(box ? box->text()
                              : QString::fromLatin1(modal->metaObject()->className()));
        modal->close();
    }

    QTimer poll;
    std::optional<QMessageBox::StandardButton> armed;
    qint64 answeredNs = -1;
    QStringList unexpected;
};

// --- Measuring an action.

struct Options {
    int runs = 7;
    int delayMs = 25;
    int quietMs = 150;
    bool chargeConnect = false;
    bool log = false;
};

struct Outcome {
    double ms = 0;
    int requests = 0;
    int connections = 0;
    qint64 bytesUp = 0;
    qint64 bytesDown = 0;
    QString error; // empty when measured
};

class Bench {
public:
    Bench(const Options& options, Relay* relay, ModalAnswerer* modals)
        : options(options), relay(relay), modals(modals) {
        wake.setInterval(1);
        wake.setTimerType(Qt::PreciseTimer);
    }

    // Nothing carried, nothing waiting, nothing for the quiet time, counted from since at the
    // earliest: an action's requests may reach the relay a while after it started.
    bool settled(const RelayFigures& f, qint64 since = 0) const {
        return f.inFlight() <= 0 && f.chunksWaiting == 0 &&
               nowNs() - std::max(f.lastActivityNs, since) >= qint64(options.quietMs) * kMs;
    }

    // Until the relay is settled and the editor (when given) builds no more rows.
    bool waitIdle(const FormEditor* editor) {
        wake.start();
        const QDeadlineTimer deadline(kWaitMs);
        bool idle = false;
        // No call of the client's under way either: one just started may not be on the wire yet.
        while (!(idle = ApiCall::running() == 0 && settled(relay->figures()) &&
                        !(editor && editor->isBuilding())) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake.stop();
        return idle;
    }

    // Runs action and waits until done holds with the relay settled. From deleteAnswer on, the
    // time counts from the answer to the question the action asked.
    Outcome measure(const QString& name, const std::function<void()>& action,
                    const std::function<bool()>& done, const FormEditor* editor = nullptr,
                    bool fromAnswer = false) {
        Outcome outcome;
        modals->takeUnexpected();
        if (!waitIdle(editor)) {
            outcome.error = QStringLiteral("the relay did not settle before the action");
            return outcome;
        }
        const RelayFigures before = relay->figures();
        const qint64 start = nowNs();
        action();
        wake.start();
        const QDeadlineTimer deadline(kWaitMs);
        // When done was first seen holding with no answer delivered after it.
        qint64 doneAt = -1;
        for (;;) {
            const qint64 checkAt = nowNs();
            const RelayFigures f = relay->figures();
            if (!done())
                doneAt = -1;
            else if (doneAt < 0 || f.lastDeliveryNs > doneAt)
                doneAt = checkAt;
            if (doneAt >= 0 && settled(f, start))
                break;
            if (deadline.hasExpired()) {
                outcome.error = QStringLiteral("not done within %1 s (%2 requests in flight)")
                                    .arg(kWaitMs / 1000)
                                    .arg(f.inFlight());
                break;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        wake.stop();
        const RelayFigures after = relay->figures();
        const qint64 from = fromAnswer && modals->answered() ? modals->answeredAt() : start;
        outcome.ms = double(doneAt - from) / kMs;
        outcome.requests = after.requests - before.requests;
        outcome.connections = after.connections - before.connections;
        outcome.bytesUp = after.bytesUp - before.bytesUp;
        outcome.bytesDown = after.bytesDown - before.bytesDown;
        const QStringList unexpected = modals->takeUnexpected();
        if (outcome.error.isEmpty() && !unexpected.isEmpty())
            outcome.error = QStringLiteral("unexpected question: ") + unexpected.join(" | ");
        // Every action asks the service something: none seen means the wait ended too soon.
        if (outcome.error.isEmpty() && outcome.requests == 0)
            outcome.error = QStringLiteral("no request reached the relay");
        if (outcome.error.isEmpty() && after.framingLost)
            outcome.error = QStringLiteral("the relay could not follow the HTTP messages");
        if (options.log) {
            std::printf("  %s: %.1f ms, %d requests, %d new connections%s\n", qPrintable(name),
                        outcome.ms, outcome.requests, outcome.connections,
                        qPrintable(outcome.error.isEmpty() ? QString() : " — " + outcome.error));
            for (const Relay::Event& event : relay->events(before.eventCount))
                std::printf("    %+8.1f ms  %s\n", double(event.atNs - start) / kMs,
                            qPrintable(event.what));
        }
        return outcome;
    }

private:
    const Options& options;
    Relay* relay;
    ModalAnswerer* modals;
    // Wakes the waits, which look at the relay between events.
    QTimer wake;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString span(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.front() == values.back())
        return QString::number(values.front());
    return QStringLiteral("%1-%2").arg(values.front()).arg(values.back());
}

// The id of each row of the window's form list.
bool listHolds(const QAbstractItemModel* model, const QString& id) {
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::UserRole).toString() == id)
            return true;
    }
    return false;
}

struct Action {
    const char* name;
    int roundTrips;
};

const Action kActions[] = {
    {"window start", 1}, {"open form", 1}, {"save", 1},   {"publish", 1},
    {"new form", 1},     {"duplicate", 2}, {"delete", 1}, {"save 2,000 questions", 1},
};
constexpr int kActionCount = int(std::size(kActions));

// The offscreen platform says on each window that it can't size it to its hints: said once.
QtMessageHandler defaultHandler = nullptr;

void quieterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static bool told = false;
    if (message.contains(QLatin1String("propagateSizeHints"))) {
        if (told)
            return;
        told = true;
    }
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    benchClock.start();
    // Each line shows as it is printed, also into a pipe, and in order with the errors.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    defaultHandler = qInstallMessageHandler(quieterMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Drafts and settings go to throwaway folders, not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Options options;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const bool valued = i + 1 < args.size();
        if (args[i] == QLatin1String("--runs") && valued)
            options.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--delay-ms") && valued)
            options.delayMs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--quiet-ms") && valued)
            options.quietMs = std::max(10, args[++i].toInt());
        else if (args[i] == QLatin1String("--connect-rtt"))
            options.chargeConnect = true;
        else if (args[i] == QLatin1String("--log"))
            options.log = true;
        else {
            std::fprintf(stderr, "usage: vellora-bench-roundtrips [--runs R] [--delay-ms D] "
                                 "[--quiet-ms Q] [--connect-rtt] [--log]\n");
            return 2;
        }
    }
    const double roundTripMs = 2.0 * options.delayMs;

    DevService service;
    service.setSeedDemo(true);
    if (!service.start()) {
        std::fprintf(stderr, "the development service did not start: %s\n",
                     qPrintable(service.errorString()));
        return 2;
    }
    Session::token = service.signIn(DevService::demoEmail(), DevService::demoPassword());
    if (Session::token.isEmpty()) {
        std::fprintf(stderr, "signing in to the development service failed\n");
        return 2;
    }
    DirectClient direct(service.baseUrl());

    // The forms every run uses: nine questions like the demo's feedback form, and 2,000.
    QJsonArray nineQuestions;
    for (const QJsonValue& summary : direct.send("GET", "/api/forms").body["forms"].toArray()) {
        if (summary["title"].toString() == QLatin1String("Customer feedback"))
            nineQuestions = direct.send("GET", "/api/forms/" + summary["id"].toString())
                                .body["fields"]
                                .toArray();
    }
    const QJsonArray bigQuestions = makeQuestions(kBigForm);
    const QString bigId = direct.create(QStringLiteral("Long survey"), bigQuestions);
    // The floor's own copy: its saves straight to the service leave the window's form alone.
    const QString probeId = direct.create(QStringLiteral("Long survey (floor)"), bigQuestions);
    if (nineQuestions.size() != 9 || bigId.isEmpty() || probeId.isEmpty()) {
        std::fprintf(stderr, "the forms could not be set up on the service\n");
        return 2;
    }

    // One save of the long form straight to the service, as the client would send it at best.
    std::vector<double> probeMs;
    qint64 probeBytes = 0;
    for (int run = 0; run <= options.runs; ++run) {
        const QJsonObject body{{"title", "Long survey (floor)"},
                               {"description", QStringLiteral("Probe %1").arg(run)},
                               {"fields", bigQuestions}};
        probeBytes = QJsonDocument(body).toJson(QJsonDocument::Compact).size();
        const Direct put = direct.send("PUT", "/api/forms/" + probeId, &body);
        if (put.status != 200) {
            std::fprintf(stderr, "the long form could not be saved straight to the service\n");
            return 2;
        }
        if (run > 0)
            probeMs.push_back(put.ms);
    }
    const double probe = median(probeMs);

    QThread relayThread;
    relayThread.setObjectName(QStringLiteral("relay"));
    auto* relay = new Relay(quint16(QUrl(service.baseUrl()).port()), qint64(options.delayMs) * kMs,
                            options.chargeConnect);
    relay->moveToThread(&relayThread);
    relayThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        relay, [&] { listening = relay->listen(); }, Qt::BlockingQueuedConnection);
    const auto stopRelay = [&] {
        QMetaObject::invokeMethod(
            relay, [&] { relay->shutdown(); }, Qt::BlockingQueuedConnection);
        relayThread.quit();
        if (!relayThread.wait(5000))
            std::fprintf(stderr, "the relay's thread did not stop\n");
        delete relay;
    };
    if (!listening) {
        std::fprintf(stderr, "the relay could not listen\n");
        stopRelay();
        return 2;
    }
    qputenv("TOVRANE_API", QStringLiteral("http://127.0.0.1:%1").arg(relay->port()).toUtf8());

    ModalAnswerer modals;
    Bench bench(options, relay, &modals);
    std::map<int, std::vector<Outcome>> outcomes;
    QStringList errors;

    std::printf("round trip %.0f ms (%d ms each way)%s; %d runs after a warm-up\n", roundTripMs,
                options.delayMs, options.chargeConnect ? ", a new connection costs one more" : "",
                options.runs);
    for (int run = 0; run <= options.runs; ++run) {
        if (options.log)
            std::printf("run %d%s\n", run, run == 0 ? " (warm-up)" : "");
        // Each run starts from the same list: the form of nine questions made anew.
        const QString smallId = direct.create(QStringLiteral("Visit survey"), nineQuestions);
        const int listed = int(direct.send("GET", "/api/forms").body["forms"].toArray().size());
        if (smallId.isEmpty() || listed == 0) {
            errors << QStringLiteral("run %1: the form could not be set up").arg(run);
            break;
        }
        std::vector<Outcome> one(kActionCount);
        std::unique_ptr<MainWindow> window;
        QPointer<FormDocument> doc;
        QPointer<QAbstractItemModel> list;
        QPointer<QLabel> email;
        QPointer<QLineEdit> titleEdit;
        QPointer<QLineEdit> descriptionEdit;
        QPointer<FormEditor> editor;

        one[0] = bench.measure(
            kActions[0].name,
            [&] {
                // A start is a new sign-in: its account and its connections are new too.
                ServiceConnection::reset();
                window = std::make_unique<MainWindow>();
                window->resize(1080, 720);
                window->show();
                doc = window->findChild<FormDocument*>();
                if (auto* view = window->findChild<QListView*>(QStringLiteral("formList")))
                    list = view->model();
                email = window->findChild<QLabel*>(QStringLiteral("emailLabel"));
                titleEdit = window->findChild<QLineEdit*>(QStringLiteral("titleEdit"));
                descriptionEdit = window->findChild<QLineEdit*>(QStringLiteral("descriptionEdit"));
                editor = window->findChild<FormEditor*>();
            },
            [&] {
                return list && email && list->rowCount() == listed &&
                       email->text() == DevService::demoEmail();
            });
        if (!doc || !list || !email || !titleEdit || !descriptionEdit || !editor) {
            errors << QStringLiteral("the window's parts were not found");
            break;
        }

        one[1] = bench.measure(
            kActions[1].name, [&] { window->openForm(smallId); },
            [&] {
                return doc->id() == smallId && doc->questionCount() == 9 && !doc->isModified() &&
                       titleEdit->text() == QLatin1String("Visit survey");
            },
            editor);

        // A save changes the description; done once the service's answer is the document's base.
        const auto saveWith = [&](int action, int publish, const QString& text) {
            const QString revision = doc->revision();
            if (publish < 0)
                descriptionEdit->setText(text);
            if (publish < 0 && !doc->isModified())
                errors << QStringLiteral("run %1: the edit did not mark the form unsaved").arg(run);
            one[action] = bench.measure(
                kActions[action].name, [&] { window->save(publish); },
                [&] {
                    return !doc->isModified() && doc->revision() != revision &&
                           (publish != 1 || doc->isPublished());
                },
                editor);
        };
        saveWith(2, -1, QStringLiteral("Saved in run %1").arg(run));
        saveWith(3, 1, QString());
        const Direct stored = direct.send("GET", "/api/forms/" + smallId);
        if (stored.body["description"].toString() != QStringLiteral("Saved in run %1").arg(run) ||
            !stored.body["published"].toBool())
            errors << QStringLiteral("run %1: the service does not hold the save").arg(run);

        QString newId;
        one[4] = bench.measure(
            kActions[4].name, [&] { window->doNew(); },
            [&] {
                const QString id = doc->id();
                if (id.isEmpty() || id == smallId || !listHolds(list, id))
                    return false;
                newId = id;
                return true;
            },
            editor);

        QString copyId;
        window->openForm(smallId);
        bench.waitIdle(editor);
        if (doc->id() != smallId)
            errors << QStringLiteral("run %1: the form did not open again").arg(run);
        one[5] = bench.measure(
            kActions[5].name, [&] { window->doDuplicate(); },
            [&] {
                const QString id = doc->id();
                if (id.isEmpty() || id == smallId || id == newId || doc->questionCount() != 9 ||
                    !listHolds(list, id))
                    return false;
                copyId = id;
                return true;
            },
            editor);

        modals.expect(QMessageBox::Yes);
        one[6] = bench.measure(
            kActions[6].name, [&] { window->doDelete(); },
            [&] {
                return modals.answered() && !copyId.isEmpty() && doc->id() != copyId &&
                       !listHolds(list, copyId);
            },
            editor, true);
        if (!copyId.isEmpty() && direct.send("GET", "/api/forms/" + copyId).status != 404)
            errors << QStringLiteral("run %1: the copy is still on the service").arg(run);

        window->openForm(bigId);
        bench.waitIdle(editor);
        if (doc->id() != bigId || doc->questionCount() != kBigForm)
            errors << QStringLiteral("run %1: the long form did not open").arg(run);
        saveWith(7, -1, QStringLiteral("Long, saved in run %1").arg(run));

        window.reset();
        bench.waitIdle(nullptr);
        for (const QString& id : {smallId, newId, copyId})
            direct.remove(id);

        for (int a = 0; a < kActionCount; ++a) {
            if (!one[a].error.isEmpty())
                errors << QStringLiteral("run %1, %2: %3")
                              .arg(run)
                              .arg(kActions[a].name, one[a].error);
            if (run > 0)
                outcomes[a].push_back(one[a]);
        }
        if (!errors.isEmpty())
            break;
    }

    stopRelay();
    if (!service.stop())
        std::fprintf(stderr, "the development service did not stop cleanly: %s\n",
                     qPrintable(service.errorString()));

    if (!errors.isEmpty()) {
        for (const QString& error : errors)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    std::printf("%-22s %8s %11s %9s %9s %8s %13s %5s %8s %7s\n", "action", "requests",
                "connections", "KiB sent", "KiB recv", "ms", "(min-max)", "trips", "floor",
                "ratio");
    QStringList over;
    for (int a = 0; a < kActionCount; ++a) {
        std::vector<double> ms, requests, connections, up, down;
        for (const Outcome& o : outcomes[a]) {
            ms.push_back(o.ms);
            requests.push_back(o.requests);
            connections.push_back(o.connections);
            up.push_back(o.bytesUp / 1024.0);
            down.push_back(o.bytesDown / 1024.0);
        }
        // A new window's first connections pay their handshake when connecting is charged.
        const int trips = kActions[a].roundTrips + (options.chargeConnect && a == 0 ? 1 : 0);
        double floor = trips * roundTripMs;
        if (a == kActionCount - 1)
            floor += probe;
        const double ratio = median(ms) / floor;
        const auto [fastest, slowest] = std::minmax_element(ms.begin(), ms.end());
        const QString spread =
            QStringLiteral("(%1-%2)").arg(*fastest, 0, 'f', 0).arg(*slowest, 0, 'f', 0);
        std::printf("%-22s %8s %11s %9.1f %9.1f %8.1f %13s %5d %8.1f %6.2fx%s\n", kActions[a].name,
                    qPrintable(span(requests)), qPrintable(span(connections)), median(up),
                    median(down), median(ms), qPrintable(spread), trips, floor, ratio,
                    ratio > kBudget ? "  over" : "");
        if (ratio > kBudget)
            over << QString::fromLatin1(kActions[a].name);
    }
    std::printf("the floor of the long save holds %.1f ms for its %.0f KiB request sent straight "
                "to the service (median of %d)\n",
                probe, probeBytes / 1024.0, options.runs);
    if (!over.isEmpty()) {
        std::printf("OVER BUDGET (%.1fx the floor): %s\n", kBudget, qPrintable(over.join(", ")));
        return 1;
    }
    std::printf("within budget (every action at most %.1fx its floor)\n", kBudget);
    return 0;
}
