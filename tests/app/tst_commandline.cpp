// The command lines of vellora and vellora-devserver, run as real processes, and the development
// service's option parsing.
#include "devservice.h"

#include "options.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// answers() starts a real process for each row of answers_data(), while devServerOptions() calls
// the option parser inside the test process.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void devServerOptions();
};

void TestCommandLine::answers_data() {
    // Rows stream their values in the order of these columns, and answers() fetches them by the
    // same names and types, so a new column has to be added to each row as well.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // A line of standard output on success, of standard error otherwise.
    QTest::addColumn<QString>("line");
    // Looked for anywhere in the stream that holds the line, not as a line of its own. Rows with
    // nothing more to check pass QString(), which any text contains.
    QTest::addColumn<QString>("alsoShown");
    // The desktop's languages (LANGUAGE); English unless a row says otherwise.
    QTest::addColumn<QString>("languages");

    // The usage line is expected to repeat the path the program was started with, so these paths
    // are both run and compared.
    const QString vellora = QStringLiteral(VELLORA_EXE);
    const QString devserver = DevService::executablePath();
    const QString version = QStringLiteral(VELLORA_VERSION);
    QTest::newRow("version") << vellora << QStringList{"--version"} << 0 << "vellora " + version
                             << QString() << QStringLiteral("en");
    QTest::newRow("short version") << vellora << QStringList{"-v"} << 0 << "vellora " + version
                                   << QString() << QStringLiteral("en");
    QTest::newRow("help") << vellora << QStringList{"--help"} << 0
                          << "Usage: " + vellora + " [options]"
                          << "TOVRANE_API" << QStringLiteral("en");
    // The Qt option and its value come first and must be neither reported as unknown nor taken for
    // a stray argument.
    QTest::newRow("help after a Qt option") << vellora << QStringList{"-style", "fusion", "-h"} << 0
                                            << "Usage: " + vellora + " [options]"
                                            << "--version" << QStringLiteral("en");
    // -reverse belongs to Qt, so the complaint has to name bogus, without its dashes. Wrong usage
    // ends with exit code 2.
    QTest::newRow("unknown option")
        << vellora << QStringList{"-reverse", "--bogus"} << 2 << "Unknown option 'bogus'."
        << "vellora --help" << QStringLiteral("en");
    QTest::newRow("stray argument")
        << vellora << QStringList{"forms.csv"} << 2 << "Unexpected argument 'forms.csv'."
        << QString() << QStringLiteral("en");
    QTest::newRow("devserver version")
        << devserver << QStringList{"--version"} << 0 << "vellora-devserver " + version << QString()
        << QStringLiteral("en");
    QTest::newRow("devserver help")
        << devserver << QStringList{"--help"} << 0 << "Usage: " + devserver + " [options]"
        << "--add-user <EMAIL NAME>" << QStringLiteral("en");
    QTest::newRow("devserver unknown option")
        << devserver << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'."
        << "--seed-demo" << QStringLiteral("en");
    // The help in the language asked for, Qt's own lines included.
    QTest::newRow("help in German")
        << vellora << QStringList{"--lang", "de", "--help"} << 0
        << "Aufruf: " + vellora + " [Optionen]"
        << "Desktop-Programm für Tovrane-Formulare" << QStringLiteral("en");
    // LANGUAGE lists languages by preference: fr is passed over, then de_AT has to be met by the
    // German texts before en is reached.
    QTest::newRow("help in the desktop's language")
        << vellora << QStringList{"--help"} << 0 << "Aufruf: " + vellora + " [Optionen]"
        << "--lang <CODE>" << QStringLiteral("fr:de_AT:en");
    // --lang stands after --help and still decides the language, so the help can't be printed as
    // soon as --help is read.
    QTest::newRow("--lang wins over the desktop")
        << vellora << QStringList{"--help", "--lang", "ar"} << 0 << "خيارات:"
        << "اعرض Vellora" << QStringLiteral("de");
    // Two messages are expected here: the line about xx, then one naming forms.csv. The stray
    // argument makes the run fail, so both are looked for on standard error.
    QTest::newRow("language without a catalogue")
        << vellora << QStringList{"--lang", "xx", "forms.csv"} << 2
        << "Vellora has no translation for 'xx'; it stays in English."
        << "forms.csv" << QStringLiteral("en");
    QTest::newRow("--lang without a language")
        << vellora << QStringList{"--lang"} << 2 << "Missing value after '--lang'."
        << "vellora --help" << QStringLiteral("en");
    // en_GB has to count as a language that was found; passing over it would lead on to de and a
    // German help.
    QTest::newRow("English before German")
        << vellora << QStringList{"--help"} << 0 << "Usage: " + vellora + " [options]"
        << "TOVRANE_API" << QStringLiteral("en_GB:de");
}

void TestCommandLine::answers() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    QFETCH(QString, alsoShown);
    QFETCH(QString, languages);

    // Help and version must not need a display: X11 without one would abort the start.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Rows that succeed get the platform that needs a display, so they pass only if the answer
    // comes before it is loaded. Rows that fail run on offscreen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               exitCode == 0 ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    // Replaces the value inherited from whoever runs the tests.
    env.insert(QStringLiteral("LANGUAGE"), languages);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // Also false when the program couldn't be started, not only after 20 seconds.
    QVERIFY(process.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString shown = exitCode == 0 ? out : err;
    // A run that fails must leave standard output empty; a successful one may write there.
    QVERIFY2(out.isEmpty() || exitCode == 0, qPrintable(out));
    // Qt may warn first (e.g. about XDG_RUNTIME_DIR); the answer is a line of its own.
    QVERIFY2(shown.split(QLatin1Char('\n')).contains(line), qPrintable(shown));
    QVERIFY2(shown.contains(alsoShown), qPrintable(shown));
}

void TestCommandLine::devServerOptions() {
    DevServerOptions options;
    QString error;
    // The list starts with the program name, as argv does. Values come both after '=' and as the
    // next argument, and --add-user takes two: the email in either form, then the name as the
    // argument after it.
    QVERIFY2(DevServerOptions::parse({"vellora-devserver", "--add-user", "ann@example.com",
                                      "Ann Example", "--port=8123", "--seed-demo",
                                      "--add-user=bo@example.com", "Bo", "--data", "x.sqlite",
                                      "--latest-version", "0.2.0"},
                                     &options, &error),
             qPrintable(error));
    QCOMPARE(options.port, quint16(8123));
    QCOMPARE(options.dataFile, QString("x.sqlite"));
    QVERIFY(options.seedDemo);
    QCOMPARE(options.latestVersion, QString("0.2.0"));
    // A second --add-user adds a user instead of replacing the first, and the order is kept.
    QCOMPARE(options.newUsers.size(), 2);
    QCOMPARE(options.newUsers[0].email, QString("ann@example.com"));
    QCOMPARE(options.newUsers[0].name, QString("Ann Example"));
    QCOMPARE(options.newUsers[1].email, QString("bo@example.com"));
    QCOMPARE(options.newUsers[1].name, QString("Bo"));
    QVERIFY(!options.help && !options.version);
}

// Needs no display itself: it creates a QCoreApplication, and windows could only come from the
// processes it starts.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
