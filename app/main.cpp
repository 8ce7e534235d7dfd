#include "app/commandline.h"
#include "app/startup.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORA_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine(arguments).asksForInfo()) {
        // Help and version work without a display: a core application is enough.
        QCoreApplication core(argc, argv);
        return CommandLine(QCoreApplication::arguments()).answerInfo();
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLORA_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(VELLORA_APP_ID)));
    const QString error = CommandLine(QCoreApplication::arguments()).error();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error),
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "Run 'vellora --help' for the options.")));
        return 2;
    }
    return startVellora();
}
