// The two catalogue tools: the pseudo-translation wraps every text (placeholders, markup and
// numerus forms kept) and the unfinished list names every text still to translate.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Leaves the TS element open: callers append their contexts and the closing tag, or omit them to
// get a broken file.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                     "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n";

// The exit code starts at -1, which differs from both codes the tests expect of the tools, 0 and
// 1.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(20000);
    // A crashed process has no meaningful exit code, so it is reported as -1. The two streams stay
    // apart because the tests look for results in the standard output and for reasons in the error
    // output.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// True when the file opened and took every byte. The file is closed on return, so a tool started
// next reads the whole text.
bool write(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// The slots share one temporary directory, removed with the object, but not their file names, so
// none depends on what another left there.
class TestCatalogTools : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void pseudoWrapsEveryText() {
        // The input has one message of each kind: untranslated, already translated with a
        // disambiguating comment, and counted with two empty forms.
        const QString in = dir.filePath("in.ts");
        QVERIFY(write(in, QByteArray(kHead) + R"(<context><name>Box</name>
<message><source>Save</source><translation type="unfinished"></translation></message>
<message><source>&lt;b&gt;%1 of %2&lt;/b&gt;</source><comment>counts</comment>
<translation>Schon übersetzt</translation></message>
<message numerus="yes"><source>%n response(s)</source><translation type="unfinished">
<numerusform></numerusform><numerusform></numerusform></translation></message>
</context></TS>
)"));
        const QString ts = dir.filePath("pseudo.ts");
        const QString qm = dir.filePath("pseudo.qm");
        const Run pseudo = run(VELLORA_PSEUDO_TOOL, {in, ts});
        QVERIFY2(pseudo.exitCode == 0, qPrintable(pseudo.err));
        // The result is compiled and loaded through QTranslator, so the checks see what a program
        // would see, with the XML entities turned back into markup.
        const Run release = run(VELLORA_LRELEASE, {"-silent", ts, "-qm", qm});
        QVERIFY2(release.exitCode == 0, qPrintable(release.err + release.out));

        QTranslator translator;
        QVERIFY(translator.load(qm));
        QCOMPARE(translator.translate("Box", "Save"), QStringLiteral("[‼Save‼]"));
        // What was translated before is replaced; the disambiguation still finds it.
        QCOMPARE(translator.translate("Box", "<b>%1 of %2</b>", "counts"),
                 QStringLiteral("[‼<b>%1 of %2</b>‼]"));
        // German uses the first form for 1 and the second for 7, so the two lookups show that both
        // were filled. QTranslator returns the stored text, so %n is still in it;
        // QCoreApplication::translate() would replace it.
        QCOMPARE(translator.translate("Box", "%n response(s)", nullptr, 1),
                 QStringLiteral("[‼%n response(s)‼]"));
        QCOMPARE(translator.translate("Box", "%n response(s)", nullptr, 7),
                 QStringLiteral("[‼%n response(s)‼]"));
    }

    void pseudoSaysWhatIsWrong() {
        const Run missing =
            run(VELLORA_PSEUDO_TOOL, {dir.filePath("none.ts"), dir.filePath("x.ts")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("none.ts"), qPrintable(missing.err));
        const QString broken = dir.filePath("broken.ts");
        // Neither the message nor the context is closed, so the file ends in the middle of the
        // XML.
        QVERIFY(write(broken, QByteArray(kHead) + "<context><name>Box</name><message>"));
        const Run bad = run(VELLORA_PSEUDO_TOOL, {broken, dir.filePath("out.ts")});
        QCOMPARE(bad.exitCode, 1);
        QVERIFY2(bad.err.contains("broken.ts"), qPrintable(bad.err));
        // A failed run must not leave an output file that a later step could take for a finished
        // catalogue.
        QVERIFY(!QFile::exists(dir.filePath("out.ts")));
    }

    void unfinishedListsWhatIsLeft_data() {
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("listed");
        QTest::newRow("finished") << QByteArray("<message><source>Save</source>"
                                                "<translation>Speichern</translation></message>")
                                  << 0 << "Every text is translated.";
        // The text is filled in, but the unfinished mark alone is enough to list it.
        QTest::newRow("unfinished")
            << QByteArray("<message><source>Save</source>"
                          "<translation type=\"unfinished\">Speichern</translation></message>")
            << 1 << "cat.ts: Box: \"Save\"";
        // A translation of one space counts as empty, even without the unfinished mark.
        QTest::newRow("empty") << QByteArray("<message><source>Open</source>"
                                             "<translation> </translation></message>")
                               << 1 << "cat.ts: Box: \"Open\"";
        // One empty form is enough to list the message, although the other is translated.
        QTest::newRow("numerus form missing")
            << QByteArray("<message numerus=\"yes\"><source>%n form(s)</source><translation>"
                          "<numerusform>%n Formular</numerusform><numerusform></numerusform>"
                          "</translation></message>")
            << 1 << "cat.ts: Box: \"%n form(s)\"";
        QTest::newRow("numerus complete")
            << QByteArray("<message numerus=\"yes\"><source>%n form(s)</source><translation>"
                          "<numerusform>%n Formular</numerusform><numerusform>%n Formulare"
                          "</numerusform></translation></message>")
            << 0 << "Every text is translated.";
        // Both translations are empty, yet neither is listed, because their types mark texts the
        // sources no longer contain.
        QTest::newRow("gone texts don't count")
            << QByteArray("<message><source>Old</source>"
                          "<translation type=\"vanished\"></translation></message>"
                          "<message><source>Older</source>"
                          "<translation type=\"obsolete\"></translation></message>")
            << 0 << "Every text is translated.";
    }
    void unfinishedListsWhatIsLeft() {
        QFETCH(QByteArray, messages);
        QFETCH(int, exitCode);
        QFETCH(QString, listed);
        // Each row overwrites the same file. Its name matters, since the expected lines begin with
        // "cat.ts" and carry no directory.
        const QString path = dir.filePath("cat.ts");
        QVERIFY(write(path, QByteArray(kHead) + "<context><name>Box</name>" + messages +
                                "</context></TS>\n"));
        const Run check = run(VELLORA_UNFINISHED_TOOL, {path});
        QCOMPARE(check.exitCode, exitCode);
        // A whole output line has to equal the expected one; finding it inside a longer line would
        // not do.
        QVERIFY2(check.out.split('\n').contains(listed), qPrintable(check.out + check.err));
    }
};

// Files and child processes need no window system, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCatalogTools)
#include "tst_catalogtools.moc"
