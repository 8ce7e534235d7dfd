/*
 * Turns the command line into DevServerOptions and produces the help text, both from one shared
 * description of the options. Checks run in sequence and the first failure returns with its
 * message, possibly leaving the options partly filled. An added user needs two arguments while a
 * parser option takes one value, so the names arrive as positional arguments and are matched to
 * the emails by index.
 */
#include "options.h"

#include <QCommandLineParser>

namespace {
const QString kPort = QStringLiteral("port");
const QString kData = QStringLiteral("data");
const QString kSeedDemo = QStringLiteral("seed-demo");
const QString kAddUser = QStringLiteral("add-user");
const QString kLatestVersion = QStringLiteral("latest-version");

// The parser's own texts are in English like the rest of the service's output.
void describe(QCommandLineParser* parser) {
    parser->setApplicationDescription(
        QStringLiteral("Local development service for Vellora. Listens on 127.0.0.1 and prints its "
                       "base URL\n(use it as TOVRANE_API) on the first line of standard output."));
    parser->addHelpOption();
    parser->addVersionOption();
    parser->addOptions({
        {kPort, QStringLiteral("Port to listen on (default 0: any free port)."),
         QStringLiteral("N")},
        {kData,
         QStringLiteral("SQLite data file (default: devserver.sqlite in the user's data "
                        "directory)."),
         QStringLiteral("FILE")},
        {kSeedDemo, QStringLiteral("Add the demo account (demo@vellora.example, password "
                                   "demo-password) and its forms, once per data file.")},
        {kAddUser,
         QStringLiteral("Add an account named NAME (the argument after EMAIL), or reset its name "
                        "and password; the password is read as one line of standard input. "
                        "Repeatable: one line each, in order."),
         QStringLiteral("EMAIL NAME")},
        {kLatestVersion,
         QStringLiteral("Version the update check reports (default %1).")
             .arg(QLatin1String(VELLORA_VERSION)),
         QStringLiteral("V")},
    });
}
} // namespace

bool DevServerOptions::parse(const QStringList& args, DevServerOptions* options, QString* error) {
    QCommandLineParser parser;
    // Makes -port mean the same as --port instead of a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describe(&parser);
    // parse() reports problems to the caller, whereas process() would print and exit by itself,
    // for help and version too.
    if (!parser.parse(args)) {
        *error = parser.errorText();
        return false;
    }
    options->help = parser.isSet(QStringLiteral("help"));
    options->version = parser.isSet(QStringLiteral("version"));

    if (parser.isSet(kPort)) {
        bool ok = false;
        const uint port = parser.value(kPort).toUInt(&ok);
        // The range check must come before the narrowing cast below: 70000 reads as a valid uint
        // but would wrap to port 4464.
        if (!ok || port > 65535) {
            *error = QStringLiteral("--port needs a number from 0 to 65535.");
            return false;
        }
        options->port = quint16(port);
    }
    if (parser.isSet(kData)) {
        options->dataFile = parser.value(kData);
        // An empty dataFile selects the default file, so an explicit empty value is refused rather
        // than quietly treated as the default.
        if (options->dataFile.isEmpty()) {
            *error = QStringLiteral("--data needs a file name.");
            return false;
        }
    }
    options->seedDemo = parser.isSet(kSeedDemo);
    if (parser.isSet(kLatestVersion))
        options->latestVersion = parser.value(kLatestVersion);

    // The service takes no positional arguments, so each one is the NAME of an --add-user, in
    // the same order as the emails.
    const QStringList emails = parser.values(kAddUser);
    const QStringList names = parser.positionalArguments();
    if (names.size() < emails.size()) {
        *error = QStringLiteral("--add-user needs an email and a name.");
        return false;
    }
    // With one email and the names Ann and extra, index 1 is the first name without an email, and
    // that one is reported.
    if (names.size() > emails.size()) {
        *error = QStringLiteral("Unknown argument: %1").arg(names.at(emails.size()));
        return false;
    }
    // The sizes are equal by now, so both lists can be indexed together.
    for (int i = 0; i < emails.size(); ++i)
        options->newUsers.append({emails.at(i), names.at(i)});
    return true;
}

// Builds its own parser and parses nothing, so it also works after a failed parse.
QString DevServerOptions::usage() {
    QCommandLineParser parser;
    describe(&parser);
    return parser.helpText();
}
