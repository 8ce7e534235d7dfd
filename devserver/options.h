#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command line of vellora-devserver.
struct DevServerOptions {
    struct NewUser {
        QString email;
        QString name;
    };

    quint16 port = 0;        // 0: any free port
    QString dataFile;        // empty: the default file in the user's data directory
    bool seedDemo = false;   // add the demo account and its forms once
    QList<NewUser> newUsers; // each reads its password as one line of standard input
    QString latestVersion;   // what the update check answers
    bool help = false;
    bool version = false;

    // Fills options from args (args[0] is the program). On a bad command line returns false
    // and sets error.
    static bool parse(const QStringList& args, DevServerOptions* options, QString* error);
    static QString usage();
};
