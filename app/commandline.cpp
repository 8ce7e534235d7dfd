/*
 * Turns the argument list into answers for main(). The constructor declares the options and parses
 * once; the other methods only query that result, so none of them changes it. Option descriptions
 * are translated during construction, so an object built after the translators are installed shows
 * them in the user's language.
 */
#include "app/commandline.h"

#include <QCoreApplication>

#include <cstdio>

CommandLine::CommandLine(const QStringList& arguments) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Desktop client for Tovrane forms: edit and publish your forms and read "
                       "their responses.\nThe environment variable TOVRANE_API sets the service "
                       "base URL."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("CommandLine",
                                    "Show Vellora in language CODE (e.g. de, ar) for this run "
                                    "instead of the desktop's language."),
        QCoreApplication::translate("CommandLine", "CODE")));
    // "-reverse" is one of Qt's options, not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // parse() only records a failure, where process() would print and exit by itself; error()
    // reports it later.
    parsed = parser.parse(arguments);
}

bool CommandLine::asksForInfo() const {
    // Ignores parsed on purpose: before the GUI application exists, "-platform offscreen --help"
    // fails as unknown, yet must still show the help.
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"));
}

int CommandLine::answerInfo() const {
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
    } else {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    }
    return 0;
}

QString CommandLine::language() const {
    // When repeated, the last one wins: "--lang de --lang ar" gives "ar".
    return parser.value(QStringLiteral("lang"));
}

QString CommandLine::error() const {
    if (!parsed)
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty()) {
        return QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
            .arg(parser.positionalArguments().constFirst());
    }
    return QString();
}
