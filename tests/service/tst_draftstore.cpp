// The draft files: what they hold, where they go, who may read them, and files that can't be read.
#include "service/draftstore.h"
#include "service/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>

namespace {

// The same address stands in kGoodFile's service entry, so a change here needs the same change
// there for that sample to stay a draft of this service.
const QString kService = QStringLiteral("http://127.0.0.1:8123");

// Holds values that a careless round trip would alter: milliseconds, curly quotes, a line break
// and a nested options array. The digest is taken from the plain title "Survey", not from the
// edited title, as a draft's base describes the record the edits started from.
Draft sampleDraft(const QString& formId) {
    return Draft{formId,
                 QDateTime::fromString("2026-12-14T09:41:07.250Z", Qt::ISODateWithMs),
                 QStringLiteral("Survey “edited”"),
                 QStringLiteral("Line one\nline two"),
                 QJsonArray{QJsonObject{{"id", "q1"},
                                        {"type", "choice"},
                                        {"label", "Colour"},
                                        {"required", true},
                                        {"options", QJsonArray{"Red", "Blue"}}}},
                 DraftStore::recordDigest("Survey", "", {})};
}

// A file that can't be opened gives the same empty bytes as an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owner, group and others' rights (the "user" bits only repeat the owner's for us).
QFile::Permissions rights(const QString& path) {
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// A readable draft file of ann's form f1; the damaged cases differ from it in one place each.
const QByteArray kGoodFile = R"({"format":1,"service":"http://127.0.0.1:8123",)"
                             R"("account":"ann@example.com","form":"f1",)"
                             R"("taken":"2026-12-14T09:41:07.250Z","base":"ab",)"
                             R"("title":"T","description":"","fields":[]})";

// Puts bytes on disk without going through the store. The account's folder has to be made first,
// since init() removed the whole root and no write() has recreated it. The file is closed on
// return, so a read() that follows sees all the bytes.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class DraftStoreTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and before each data row, so no row finds files left by
    // the one before. The count of set-aside files in setsAsideWhatItCannotRead depends on that.
    void init() { QDir(DraftStore::rootFolder()).removeRecursively(); }

    void keepsTheDraftForItsOwnerOnly() {
        // Gives the search for the token in the file's bytes, further down, a known value to look
        // for.
        Session::token = QStringLiteral("secret-bearer-token");
        DraftStore store(kService, "ann@example.com");
        const Draft draft = sampleDraft("f1");
        QVERIFY2(store.write(draft), qPrintable(store.errorString()));

        const DraftStore::Read read = store.read("f1");
        QCOMPARE(read.outcome, DraftStore::Read::Outcome::Found);
        QCOMPARE(read.draft.formId, draft.formId);
        QCOMPARE(read.draft.takenAt, draft.takenAt);
        QCOMPARE(read.draft.title, draft.title);
        QCOMPARE(read.draft.description, draft.description);
        QCOMPARE(read.draft.fields, draft.fields);
        QCOMPARE(read.draft.baseDigest, draft.baseDigest);

        const QString path = store.pathFor("f1");
        QCOMPARE(rights(path), QFile::ReadOwner | QFile::WriteOwner);
        const auto folderRights = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(rights(store.folder()), folderRights);
        QCOMPARE(rights(DraftStore::rootFolder()), folderRights);
        QVERIFY(!contents(path).contains("secret-bearer-token"));
        // A rewrite stays owner-only too.
        QVERIFY(store.write(draft));
        QCOMPARE(rights(path), QFile::ReadOwner | QFile::WriteOwner);

        // Another account, or the same address on another service, sees nothing.
        QCOMPARE(DraftStore(kService, "bob@example.com").read("f1").outcome,
                 DraftStore::Read::Outcome::None);
        // Only the port differs, which is enough to make it another service.
        QCOMPARE(DraftStore("http://127.0.0.1:9000", "ann@example.com").read("f1").outcome,
                 DraftStore::Read::Outcome::None);

        QVERIFY(store.remove("f1"));
        QVERIFY(!QFile::exists(path));
        QVERIFY(store.remove("f1")); // already gone
    }

    void namesCannotBeSteered_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("formId");
        QTest::newRow("parent folders") << "ann@example.com"
                                        << "../../../escaped";
        QTest::newRow("absolute path") << "ann@example.com"
                                       << "/tmp/escaped";
        QTest::newRow("slashes") << "ann@example.com"
                                 << "a/b/c";
        QTest::newRow("dot dot") << "ann@example.com"
                                 << "..";
        // The NUL is added as a QChar because one inside the literal would end the string there.
        QTest::newRow("backslashes and nul") << "ann@example.com" << QString("a\\..\\b") + QChar(0);
        // Far longer than common file systems allow for one name, so the id can't be used as the
        // file name unshortened.
        QTest::newRow("very long") << "ann@example.com" << QString(5000, 'x');
        QTest::newRow("unsafe account") << "../../../escaped"
                                        << "f1";
        QTest::newRow("account with slash") << "/tmp"
                                            << "/etc/passwd";
    }
    void namesCannotBeSteered() {
        QFETCH(QString, account);
        QFETCH(QString, formId);
        DraftStore store(kService, account);
        QVERIFY2(store.write(sampleDraft(formId)), qPrintable(store.errorString()));
        const QFileInfo file(store.pathFor(formId));
        QVERIFY(file.exists());
        // The file must lie exactly two levels down: root, one folder for the service and account,
        // then the file. An id such as "a/b/c" that made folders of its own would move the file
        // deeper, and "../../../escaped" would move it out of the root.
        QCOMPARE(QFileInfo(file.path()).path(), DraftStore::rootFolder());
        QVERIFY(file.fileName().size() < 100);
        QCOMPARE(QDir(DraftStore::rootFolder()).entryList(QDir::Files).size(), 0);
        // The whole id comes back from the file, even the one of 5000 characters whose file name
        // has fewer than 100.
        QCOMPARE(store.read(formId).draft.formId, formId);
        // Ids that differ by an encoding detail still get files of their own.
        QVERIFY(store.pathFor(formId) != store.pathFor(formId + "/"));
    }

    // Each replace() works on a copy of the good file. If its pattern no longer matched, the bytes
    // would stay readable, the outcome would be Found and the row would fail, so a change to
    // kGoodFile can't quietly empty a case.
    void setsAsideWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = kGoodFile;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("{\"format\":1,\"title\":");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("other version") << QByteArray(good).replace("\"format\":1", "\"format\":2");
        QTest::newRow("another form") << QByteArray(good).replace("\"f1\"", "\"f2\"");
        QTest::newRow("another account") << QByteArray(good).replace("ann@", "bob@");
        // The entry stays but its text is empty, so this covers a time that can't be parsed and
        // not a missing key.
        QTest::newRow("no time") << QByteArray(good).replace("2026-12-14T09:41:07.250Z", "");
        QTest::newRow("fields not an array")
            << QByteArray(good).replace("\"fields\":[]", "\"fields\":{}");
        QTest::newRow("a field not an object")
            << QByteArray(good).replace("\"fields\":[]", "\"fields\":[1]");
        // The quotes belong to the pattern: they make it match the title's value and nothing else.
        QTest::newRow("title not text") << QByteArray(good).replace("\"T\"", "7");
    }
    void setsAsideWhatItCannotRead() {
        QFETCH(QByteArray, bytes);
        DraftStore store(kService, "ann@example.com");
        const QString path = store.pathFor("f1");
        // A file set aside before is never written over.
        writeRaw(path + ".damaged", "older");

        writeRaw(path, bytes);
        const DraftStore::Read read = store.read("f1");
        QCOMPARE(read.outcome, DraftStore::Read::Outcome::Damaged);
        // The plain ".damaged" name is taken by the older file, so this one gets the number 2.
        QCOMPARE(read.setAsidePath, path + ".2.damaged");
        QVERIFY(!QFile::exists(path));
        QCOMPARE(contents(read.setAsidePath), bytes);
        QCOMPARE(contents(path + ".damaged"), QByteArray("older"));
        // The damaged file has been moved away, so it is reported once and the next read finds no
        // draft.
        QCOMPARE(store.read("f1").outcome, DraftStore::Read::Outcome::None);
    }

    // The control for the damaged rows: since the unchanged sample reads as Found, each of those
    // rows fails for its own change and not for a fault they share.
    void readsTheUndamagedSample() {
        DraftStore store(kService, "ann@example.com");
        writeRaw(store.pathFor("f1"), kGoodFile);
        QCOMPARE(store.read("f1").outcome, DraftStore::Read::Outcome::Found);
    }

    void keepsOnlyListedForms() {
        DraftStore ann(kService, "ann@example.com");
        DraftStore bob(kService, "bob@example.com");
        // "../gone" checks that keepOnly() also finds files whose names can't be the plain id.
        for (const char* id : {"kept", "gone", "../gone"})
            QVERIFY(ann.write(sampleDraft(id)));
        QVERIFY(bob.write(sampleDraft("gone")));
        writeRaw(ann.pathFor("gone") + ".damaged", "set aside");

        // "other" has no draft, and a listed form without one is no error.
        ann.keepOnly({"kept", "other"});
        QVERIFY(QFile::exists(ann.pathFor("kept")));
        QVERIFY(!QFile::exists(ann.pathFor("gone")));
        QVERIFY(!QFile::exists(ann.pathFor("../gone")));
        // A set-aside file outlives its form's draft, since it may hold the only copy of someone's
        // edits.
        QVERIFY(QFile::exists(ann.pathFor("gone") + ".damaged"));
        QVERIFY(QFile::exists(bob.pathFor("gone")));
    }

    void digestFollowsTheContent() {
        const QByteArray base = DraftStore::recordDigest("T", "D", QJsonArray{1});
        QCOMPARE(DraftStore::recordDigest("T", "D", QJsonArray{1}), base);
        // One trailing space is a change too: the digest is taken over the exact text, without
        // trimming.
        QVERIFY(DraftStore::recordDigest("T ", "D", QJsonArray{1}) != base);
        QVERIFY(DraftStore::recordDigest("T", "", QJsonArray{1}) != base);
        QVERIFY(DraftStore::recordDigest("T", "D", QJsonArray{2}) != base);
    }
};

QTEST_GUILESS_MAIN(DraftStoreTest)
#include "tst_draftstore.moc"
