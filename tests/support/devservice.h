#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Runs the real vellora-devserver executable for end-to-end tests: on a throwaway data file,
// on a free loopback port, with the accounts and demo data a test asks for.
//
//   DevService service;
//   service.addUser("ann@example.com", "Ann Example", "ann-secret");
//   QVERIFY2(service.start(), qPrintable(service.errorString()));
//   qputenv("TOVRANE_API", service.baseUrl().toUtf8());
//   const QString token = service.signIn("ann@example.com", "ann-secret");
//
// The data file lives in a temporary folder owned by this object, so stop() and a later start()
// keep the accounts, forms and responses. The destructor stops the service.
class DevService {
public:
    DevService();
    ~DevService();
    DevService(const DevService&) = delete;
    DevService& operator=(const DevService&) = delete;

    // Set before start(). Each added account (or password reset) is applied at the next start.
    void addUser(const QString& email, const QString& name, const QString& password);
    void setSeedDemo(bool seed) { m_seedDemo = seed; }
    void setLatestVersion(const QString& version) { m_latestVersion = version; }
    // Replaces the throwaway data file, e.g. to share one between two services.
    void setDataFile(const QString& path) { m_dataFile = path; }

    // Starts the service and waits (a service started before comes back on the same port) (up to
    // timeoutMs) for the base URL on its first line. On failure returns false; errorString() says
    // why.
    bool start(int timeoutMs = 20000);
    // Asks the service to stop (SIGTERM) and waits. True when it exited normally with code 0.
    bool stop(int timeoutMs = 10000);
    bool isRunning() const;

    // "http://127.0.0.1:<port>", without a trailing slash: the value for TOVRANE_API.
    QString baseUrl() const { return m_baseUrl; }
    QString dataFile() const { return m_dataFile; }
    qint64 processId() const;
    QString errorString() const { return m_error; }

    // Signs in over HTTP and returns the bearer token, or an empty string.
    QString signIn(const QString& email, const QString& password) const;

    // The executable this helper runs (set by the build).
    static QString executablePath();

    // The demo account that setSeedDemo(true) adds.
    static QString demoEmail() { return QStringLiteral("demo@vellora.example"); }
    static QString demoPassword() { return QStringLiteral("demo-password"); }

private:
    struct PendingUser {
        QString email;
        QString name;
        QString password;
    };

    QTemporaryDir m_dir;
    QString m_dataFile;
    QList<PendingUser> m_pendingUsers;
    bool m_seedDemo = false;
    QString m_latestVersion;
    std::unique_ptr<QProcess> m_process;
    QString m_baseUrl;
    int m_port = 0; // where it listened last; 0 until it first started
    QString m_error;
};
