#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The command line of vellora: --help, --version and --lang. Qt's own options (-platform, -style,
// ...) are taken out by the GUI application object before anything else counts as unknown.
class CommandLine {
public:
    explicit CommandLine(const QStringList& arguments);

    // True when the arguments ask for the help or the version. These need no display, so they
    // can be answered before the GUI application exists.
    bool asksForInfo() const;
    // Prints the help or the version to standard output; returns the exit code.
    int answerInfo() const;
    // What is wrong with the command line once Qt's own options are gone; empty when nothing.
    QString error() const;
    // The language asked for with --lang (e.g. "de", "ar"); empty when the desktop's applies.
    QString language() const;

private:
    QCommandLineParser parser;
    bool parsed = false;
};
