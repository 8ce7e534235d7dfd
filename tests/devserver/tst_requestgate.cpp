// The development service's request gate in this process, with a short head deadline, over a
// real loopback socket.
#include "database.h"
#include "httpfrontend.h"
#include "serviceapi.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

class TestRequestGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unfinishedHeadIsClosedAfterTheDeadline_data();
    void unfinishedHeadIsClosedAfterTheDeadline();
    void headSentAByteAtATimeIsClosedAfterTheDeadline();
    void finishedHeadIsServed();
    void slowHeadOnAKeptConnectionIsRefused();
    void idleKeptConnectionIsClosed();
    void bodyThatStopsIsRefused();
    void connectionsPerClientAreCapped();

private:
    QTemporaryDir m_dir;
    Database m_database;
    std::unique_ptr<ServiceApi> m_api;
    std::unique_ptr<HttpFrontend> m_frontend;
    quint16 m_port = 0;
};

void TestRequestGate::initTestCase() {
    QString error;
    QVERIFY2(m_database.open(m_dir.filePath("gate.sqlite"), &error), qPrintable(error));
    m_api = std::make_unique<ServiceApi>(m_database, QStringLiteral("1.0.0"));
    m_frontend = std::make_unique<HttpFrontend>(*m_api);
    QCOMPARE(m_frontend->headTimeout(), 30000ms);
    QCOMPARE(m_frontend->idleTimeout(), 30000ms);
    m_frontend->setHeadTimeout(300ms);
    m_frontend->setIdleTimeout(600ms);
    m_port = m_frontend->listen(0);
    QVERIFY(m_port != 0);
}

void TestRequestGate::unfinishedHeadIsClosedAfterTheDeadline_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("request line only") << QByteArray("GET /api/me HTTP/1.1\r\n");
    QTest::newRow("stops inside a header") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0");
}

void TestRequestGate::unfinishedHeadIsClosedAfterTheDeadline() {
    QFETCH(QByteArray, sent);
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(sent);
    QTRY_VERIFY_WITH_TIMEOUT(answer.endsWith('}'), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.constData());
    QVERIFY(answer.contains("\r\nConnection: close\r\n"));
}

void TestRequestGate::headSentAByteAtATimeIsClosedAfterTheDeadline() {
    // A byte every 100 ms never leaves the connection idle for the 300 ms deadline, and the
    // whole head would take seconds: the deadline must count from connecting.
    const QByteArray head = "GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: 0123456789\r\n\r\n";
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    qsizetype sent = 0;
    QTimer drip;
    drip.setInterval(100);
    connect(&drip, &QTimer::timeout, this, [&] {
        if (!answer.isEmpty() || sent == head.size()) {
            drip.stop();
            return;
        }
        socket.write(head.mid(sent++, 1));
    });
    drip.start();
    QTRY_VERIFY_WITH_TIMEOUT(!drip.isActive(), 15000);
    QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.constData());
    // Soon after the deadline: well before the head was through.
    QVERIFY2(sent < head.size() / 2, qPrintable(QString::number(sent)));
}

void TestRequestGate::finishedHeadIsServed() {
    // A head that arrives in pieces within the deadline is served, and the deadline is gone
    // by the time the reply is out: the connection stays for another request.
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /api/me HTTP/1.1\r\n");
    QVERIFY(socket.waitForBytesWritten(5000));
    socket.write("Host: 127.0.0.1\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(answer.endsWith('}'), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 401 "), answer.constData());
    QVERIFY(answer.contains("\r\nConnection: keep-alive\r\n"));
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TestRequestGate::slowHeadOnAKeptConnectionIsRefused() {
    // The second request's head has its own deadline: served once, the connection is not
    // open to a head that never finishes.
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(answer.endsWith('}'), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 401 "), answer.constData());
    answer.clear();
    socket.write("GET /api/me HTTP/1.1\r\nHost: 127.0");
    QVERIFY(closed.wait(10000));
    QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.constData());
    QVERIFY(answer.contains("\r\nConnection: close\r\n"));
}

void TestRequestGate::idleKeptConnectionIsClosed() {
    // Nothing sent after an answer: closed without another answer once the idle time is up.
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(answer.endsWith('}'), 10000);
    const QByteArray first = answer;
    QVERIFY(closed.wait(10000));
    QCOMPARE(answer, first);
}

void TestRequestGate::bodyThatStopsIsRefused() {
    // Half a body and then nothing: the connection is not held for the rest.
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write("POST /api/forms HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n{\"ti");
    QVERIFY(closed.wait(10000));
    QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.constData());
}

void TestRequestGate::connectionsPerClientAreCapped() {
    // Up to the cap each connection is served; the next is refused at once.
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < HttpFrontend::kMaxConnectionsPerClient; ++i) {
        open.push_back(std::make_unique<QTcpSocket>());
        open.back()->connectToHost(QHostAddress::LocalHost, m_port);
        QVERIFY(open.back()->waitForConnected(5000));
        open.back()->write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    for (auto& socket : open) {
        QTRY_VERIFY_WITH_TIMEOUT(socket->peek(64 * 1024).endsWith('}'), 10000);
        QVERIFY(socket->readAll().startsWith("HTTP/1.1 401 "));
    }
    QTcpSocket extra;
    QByteArray answer;
    connect(&extra, &QTcpSocket::readyRead, this, [&] { answer += extra.readAll(); });
    extra.connectToHost(QHostAddress::LocalHost, m_port);
    QVERIFY(extra.waitForConnected(5000));
    QTRY_VERIFY_WITH_TIMEOUT(answer.endsWith('}'), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 503 "), answer.constData());

    // One closed leaves room for another.
    open.front()->disconnectFromHost();
    open.erase(open.begin());
    QTcpSocket next;
    answer.clear();
    connect(&next, &QTcpSocket::readyRead, this, [&] { answer += next.readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The service may take the new connection before it has seen the old one close.
            if (answer.startsWith("HTTP/1.1 503 "))
                next.abort();
            if (next.state() == QAbstractSocket::UnconnectedState) {
                answer.clear();
                next.connectToHost(QHostAddress::LocalHost, m_port);
                next.write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            }
            return answer.startsWith("HTTP/1.1 401 ");
        }(),
        10000);
}

QTEST_GUILESS_MAIN(TestRequestGate)
#include "tst_requestgate.moc"
