#include "options.h"

bool DevServerOptions::parse(const QStringList& args, DevServerOptions* options, QString* error) {
    for (int i = 1; i < args.size(); ++i) {
        QString arg = args[i];
        QString inlineValue;
        bool hasInline = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            inlineValue = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasInline = true;
        }
        // The next argument (or the part after "="), which the option needs.
        auto value = [&](QString* out) {
            if (hasInline) {
                *out = inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                *error = QStringLiteral("%1 needs a value.").arg(arg);
                return false;
            }
            *out = args[++i];
            return true;
        };

        if (arg == QLatin1String("--port")) {
            QString text;
            if (!value(&text))
                return false;
            bool ok = false;
            const uint port = text.toUInt(&ok);
            if (!ok || port > 65535) {
                *error = QStringLiteral("--port needs a number from 0 to 65535.");
                return false;
            }
            options->port = quint16(port);
        } else if (arg == QLatin1String("--data")) {
            if (!value(&options->dataFile))
                return false;
            if (options->dataFile.isEmpty()) {
                *error = QStringLiteral("--data needs a file name.");
                return false;
            }
        } else if (arg == QLatin1String("--seed-demo") && !hasInline) {
            options->seedDemo = true;
        } else if (arg == QLatin1String("--add-user") && !hasInline) {
            if (i + 2 >= args.size()) {
                *error = QStringLiteral("--add-user needs an email and a name.");
                return false;
            }
            options->newUsers.append({args[i + 1], args[i + 2]});
            i += 2;
        } else if (arg == QLatin1String("--latest-version")) {
            if (!value(&options->latestVersion))
                return false;
        } else if ((arg == QLatin1String("--help") || arg == QLatin1String("-h")) && !hasInline) {
            options->help = true;
        } else {
            *error = QStringLiteral("Unknown argument: %1").arg(args[i]);
            return false;
        }
    }
    return true;
}

QString DevServerOptions::usage() {
    return QStringLiteral(
               "Usage: vellora-devserver [options]\n"
               "Local development service for Vellora. Listens on 127.0.0.1 and prints its base "
               "URL\n"
               "(use it as TOVRANE_API) on the first line of standard output.\n"
               "\n"
               "  --port N               port to listen on (default 0: any free port)\n"
               "  --data FILE            SQLite data file (default: devserver.sqlite in the "
               "user's\n"
               "                         data directory)\n"
               "  --seed-demo            add the demo account (demo@vellora.example, password\n"
               "                         demo-password) and its forms, once per data file\n"
               "  --add-user EMAIL NAME  add an account, or reset its name and password; the "
               "password\n"
               "                         is read as one line of standard input (repeatable: one "
               "line\n"
               "                         each, in order)\n"
               "  --latest-version V     version the update check reports (default %1)\n"
               "  -h, --help             show this help\n")
        .arg(QLatin1String(VELLORA_VERSION));
}
