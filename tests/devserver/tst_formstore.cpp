// Form revisions in the store: two connections to one data file, as two services sharing it
// have, taking turns in the order that would lose an edit.
#include "accounts.h"
#include "database.h"
#include "formstore.h"

#include <QTemporaryDir>
#include <QTest>

// Checks that saving a form succeeds only while the copy's revision matches the stored one, and
// otherwise reports Stale and changes nothing. Qt Test runs initTestCase() first, which opens both
// connections and adds the account that owns the forms. Each test then puts one FormStore on each
// connection and creates its own form, so neither depends on the other's data.
class TestFormStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveFromAnOldRevisionIsStale();
    void saveOfARemovedFormIsStale();

private:
    // Declared before the databases so that it is destroyed after them, since the directory holds
    // their file.
    QTemporaryDir m_dir;
    Database m_one;
    Database m_two;
    qint64 m_owner = 0;
};

void TestFormStore::initTestCase() {
    QString error;
    const QString file = m_dir.filePath("forms.sqlite");
    QVERIFY2(m_one.open(file, &error), qPrintable(error));
    QVERIFY2(m_two.open(file, &error), qPrintable(error));
    Accounts accounts(m_one);
    QVERIFY2(
        accounts.addOrReset("ann@example.com", "Ann Example", "ann-secret", "Team", false, &error),
        qPrintable(error));
    m_owner = accounts.byEmail("ann@example.com")->id;
}

void TestFormStore::saveFromAnOldRevisionIsStale() {
    FormStore first(m_one);
    FormStore second(m_two);
    const auto created = first.create(m_owner, "Start");
    QVERIFY(created);
    // Both copies are read before either save, so they start from the same revision.
    auto mine = first.find(m_owner, created->id);
    auto theirs = second.find(m_owner, created->id);
    QCOMPARE(mine->revision, created->revision);
    QCOMPARE(theirs->revision, created->revision);

    mine->title = "Mine";
    theirs->title = "Theirs";
    QCOMPARE(first.save(*mine), FormStore::SaveOutcome::Saved);
    // A successful save also advances the revision in the caller's copy.
    QCOMPARE(mine->revision, created->revision + 1);
    QCOMPARE(second.save(*theirs), FormStore::SaveOutcome::Stale);
    QCOMPARE(theirs->revision, created->revision);

    const auto stored = second.find(m_owner, created->id);
    QCOMPARE(stored->title, QString("Mine"));
    QCOMPARE(stored->revision, mine->revision);

    // Based on what is stored now, it goes through.
    theirs->revision = stored->revision;
    // Only the revision was taken over, so the title "Theirs" now replaces "Mine".
    QCOMPARE(second.save(*theirs), FormStore::SaveOutcome::Saved);
    QCOMPARE(first.find(m_owner, created->id)->title, QString("Theirs"));
}

void TestFormStore::saveOfARemovedFormIsStale() {
    FormStore first(m_one);
    FormStore second(m_two);
    auto form = first.create(m_owner, "Going");
    QVERIFY(form);
    QVERIFY(second.remove(m_owner, form->id));
    form->title = "Edited";
    QCOMPARE(first.save(*form), FormStore::SaveOutcome::Stale);
    // The stale save must not bring the removed form back.
    QVERIFY(!first.find(m_owner, form->id));
}

QTEST_GUILESS_MAIN(TestFormStore)
#include "tst_formstore.moc"
