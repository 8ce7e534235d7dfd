/*
 * Starts the program in two passes over the arguments. The first runs before any application
 * object exists and serves help and version; the second follows QApplication, which has removed
 * Qt's own options, and picks the language, rejects bad arguments and hands over to
 * startVellora().
 */
#include "app/commandline.h"
#include "app/startup.h"
#include "app/translations.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORA_VERSION));
    QStringList arguments;
    // QCoreApplication::arguments() needs an application object, so the first pass converts argv
    // itself.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine early(arguments);
    if (early.asksForInfo()) {
        // Help and version work without a display: a core application is enough.
        QCoreApplication core(argc, argv);
        installTranslations(wantedLanguages(early.language()));
        // Parsed anew after the translators are installed, since the option descriptions are fixed
        // at construction.
        return CommandLine(QCoreApplication::arguments()).answerInfo();
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLORA_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(VELLORA_APP_ID)));
    // Qt's own options are gone from the arguments now; the texts below are translated.
    const CommandLine commandLine(QCoreApplication::arguments());
    const QString language = commandLine.language();
    const QString installed = installTranslations(wantedLanguages(language));
    followRequestedLocale(language, installed);
    // An empty result is normal for English: "--lang en" prints nothing, while a language without
    // a catalogue gets this notice and the run goes on.
    if (installed.isEmpty() && !language.isEmpty() && !isEnglish(language)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "CommandLine", "Vellora has no translation for '%1'; it "
                                                   "stays in English.")
                                    .arg(language)));
    }
    const QString error = CommandLine(QCoreApplication::arguments()).error();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error),
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "Run 'vellora --help' for the options.")));
        // Usage errors end with 2, before any sign-in or window.
        return 2;
    }
    return startVellora();
}
