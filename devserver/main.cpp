// vellora-devserver: the local development service. Prints its base URL on the first line of
// standard output and serves until SIGINT or SIGTERM.
#include "accounts.h"
#include "database.h"
#include "demoseed.h"
#include "httpfrontend.h"
#include "options.h"
#include "serviceapi.h"
#include "signalwatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
// Returns the exit status, so main can report and leave in one statement; a bad command line exits
// with 2 instead.
int fail(const QString& message) {
    std::fprintf(stderr, "vellora-devserver: %s\n", qPrintable(message));
    return 1;
}

// One line of standard input without its line ending; false at the end of input.
bool readPasswordLine(QString* out) {
    std::string line;
    if (!std::getline(std::cin, line))
        return false;
    // getline removes only the newline, so input with CRLF endings would otherwise leave a
    // carriage return at the end of the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    *out = QString::fromStdString(line);
    // An empty line also counts as read and yields an empty password; only the end of input is a
    // failure here.
    return true;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The default data directory below is derived from this name, so it has to be set before that
    // path is built.
    QCoreApplication::setApplicationName(QStringLiteral("vellora-devserver"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORA_VERSION));

    DevServerOptions options;
    // Set before parsing, which overwrites it only when --latest-version is given.
    options.latestVersion = QStringLiteral(VELLORA_VERSION);
    QString error;
    if (!DevServerOptions::parse(QCoreApplication::arguments(), &options, &error)) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(DevServerOptions::usage()));
        return 2;
    }
    // Checked after parsing has succeeded, so --help next to an invalid --port still ends with the
    // error and status 2.
    if (options.help) {
        std::fputs(qPrintable(DevServerOptions::usage()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("vellora-devserver %s\n", VELLORA_VERSION);
        return 0;
    }

    QString dataFile = options.dataFile;
    if (dataFile.isEmpty()) {
        dataFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                       .filePath(QStringLiteral("devserver.sqlite"));
    }
    Database database;
    if (!database.open(dataFile, &error))
        return fail(error);

    Accounts accounts(database);
    // Each account consumes one input line in command line order, so the second --add-user gets
    // the second line. This happens before listening, so a missing password ends the program
    // before a base URL is printed.
    for (const DevServerOptions::NewUser& user : options.newUsers) {
        QString password;
        if (!readPasswordLine(&password))
            return fail(
                QStringLiteral("No password line on standard input for %1.").arg(user.email));
        if (!accounts.addOrReset(user.email, user.name, password, QStringLiteral("Free"), false,
                                 &error))
            return fail(error);
    }
    if (options.seedDemo && !DemoSeed::seed(database, &error))
        return fail(error);

    ServiceApi api(database, options.latestVersion);
    // The frontend keeps a reference to api, so api must be declared first and destroyed last.
    HttpFrontend frontend(api);
    const quint16 port = frontend.listen(options.port);
    // A requested port of 0 comes back as the port actually chosen, so 0 here can only mean
    // failure.
    if (port == 0)
        return fail(QStringLiteral("Cannot listen on 127.0.0.1 port %1.").arg(options.port));

    SignalWatcher signalWatcher;
    // Connected before the watcher is installed, so a signal caught right after that already has a
    // receiver. Failing to install only warns; the service still runs.
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app,
                     &QCoreApplication::quit);
    if (!signalWatcher.install())
        std::fprintf(stderr, "vellora-devserver: cannot watch for SIGINT/SIGTERM\n");

    // The first line of standard output is the base URL; callers wait for it.
    std::fprintf(stdout, "http://127.0.0.1:%u\n", unsigned(port));
    // Output to a pipe is buffered in full, and the process keeps running, so without the flush a
    // waiting caller would not see the line.
    std::fflush(stdout);
    std::fprintf(stderr, "vellora-devserver: serving %s on http://127.0.0.1:%u\n",
                 qPrintable(QDir::toNativeSeparators(dataFile)), unsigned(port));
    return app.exec();
}
