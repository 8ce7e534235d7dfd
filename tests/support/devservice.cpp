/*
 * Drives one child process: start() builds its command line from the settings, feeds it the
 * passwords through standard input and takes the base URL from its first line of output, which
 * signIn() then posts to. m_process is held from a successful start() until stop(), while m_port
 * and the data file outlast it, so a restart finds the same address and accounts.
 */
#include "devservice.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

#include <algorithm>

// m_dir is declared before m_dataFile, so the folder is made before its path is asked for; keep
// the members in that order.
DevService::DevService() : m_dataFile(m_dir.filePath(QStringLiteral("devserver.sqlite"))) {}

DevService::~DevService() {
    stop();
}

void DevService::addUser(const QString& email, const QString& name, const QString& password) {
    m_pendingUsers.append({email, name, password});
}

QString DevService::executablePath() {
    return QStringLiteral(VELLORA_DEVSERVER_EXE);
}

bool DevService::start(int timeoutMs) {
    if (isRunning()) {
        m_error = QStringLiteral("The service is already running.");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder for the data file.");
        return false;
    }
    // Started again, it listens where it did before, as a service coming back does.
    const QString port = QString::number(m_port);
    // The first start passes port 0, which leaves the choice of a free port to the system.
    QStringList args{QStringLiteral("--port"), port, QStringLiteral("--data"), m_dataFile};
    if (m_seedDemo)
        args << QStringLiteral("--seed-demo");
    if (!m_latestVersion.isEmpty())
        args << QStringLiteral("--latest-version") << m_latestVersion;
    // One password per line, in the order of the --add-user arguments, which carry only email and
    // name. A line break inside a password would shift the ones after it.
    QByteArray passwords;
    for (const PendingUser& user : m_pendingUsers) {
        args << QStringLiteral("--add-user") << user.email << user.name;
        passwords += user.password.toUtf8() + '\n';
    }

    m_process = std::make_unique<QProcess>();
    m_process->setProgram(executablePath());
    m_process->setArguments(args);
    m_process->start();
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error =
            QStringLiteral("Cannot start %1: %2").arg(executablePath(), m_process->errorString());
        m_process.reset();
        return false;
    }
    m_process->write(passwords);
    // Ends the child's standard input once the passwords are written, so it can read until end of
    // file.
    m_process->closeWriteChannel();

    const QDeadlineTimer deadline(timeoutMs);
    // Waits for a whole line, since output may arrive in parts, and gives up early when the
    // process ends. The floor of 1 ms covers a deadline that runs out between the check and the
    // wait.
    while (!m_process->canReadLine() && m_process->state() == QProcess::Running &&
           !deadline.hasExpired())
        m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
    if (!line.startsWith(QLatin1String("http://127.0.0.1:"))) {
        // Gives a process that is already failing a moment to exit, so that its exit code and
        // error output can go into the message before it is killed.
        m_process->waitForFinished(1000);
        m_error = QStringLiteral("The service did not report its address (exit code %1): %2")
                      .arg(m_process->exitCode())
                      .arg(QString::fromUtf8(m_process->readAllStandardError()).trimmed());
        m_process->kill();
        m_process->waitForFinished(1000);
        m_process.reset();
        return false;
    }
    m_baseUrl = line;
    m_port = std::max(0, QUrl(line).port());
    // The accounts are handed over only once; after a failed start they stay queued for the next
    // attempt.
    m_pendingUsers.clear();
    m_error.clear();
    return true;
}

bool DevService::stop(int timeoutMs) {
    if (!m_process)
        return true;
    // Stays false for a process that had to be killed or had already ended before stop() was
    // called.
    bool clean = false;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(timeoutMs)) {
            m_error = QStringLiteral("The service did not stop within %1 ms.").arg(timeoutMs);
            m_process->kill();
            m_process->waitForFinished(timeoutMs);
        } else {
            clean = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
            if (!clean) {
                m_error = QStringLiteral("The service stopped with exit code %1: %2")
                              .arg(m_process->exitCode())
                              .arg(QString::fromUtf8(m_process->readAllStandardError()));
            }
        }
    }
    m_process.reset();
    m_baseUrl.clear();
    return clean;
}

bool DevService::isRunning() const {
    return m_process && m_process->state() == QProcess::Running;
}

qint64 DevService::processId() const {
    return m_process ? m_process->processId() : 0;
}

QString DevService::signIn(const QString& email, const QString& password) const {
    if (m_baseUrl.isEmpty())
        return QString();
    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/api/auth/native-login")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(10000);
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("password"), password}};
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.post(request, QJsonDocument(body).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Deletion is deferred to a later pass of an event loop, so the reply can still be read below.
    // A failed request or a body without a token gives an empty string.
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll())
        .object()
        .value(QLatin1String("token"))
        .toString();
}
