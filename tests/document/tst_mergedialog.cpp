#include "document/formmerge.h"
#include "workspace/mergedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

Q_DECLARE_METATYPE(QList<MergeChoice>)

namespace {

QuestionContent q(const QString& id, const QString& label, const QString& type = "short_text",
                  const QString& options = QString()) {
    QuestionContent question;
    question.id = id;
    question.label = label;
    question.type = type;
    question.optionsText = options;
    return question;
}

// The title, question 1's option "Advert" (renamed on both sides) and question 3 (removed here,
// edited there) conflict; the option added there merges.
QList<MergeConflict> customerFeedback() {
    FormContent base;
    base.title = "Customer feedback";
    base.description = "Tell us how we did.";
    base.questions = {q("q1", "How did you hear about us?", "choice", "Search\nFriend\nAdvert"),
                      q("q2", "What could we do better?", "long_text"),
                      q("q3", "Order number", "number")};
    FormContent mine = base;
    mine.title = "Customer feedback 2026";
    mine.questions[0].optionsText = "Search\nFriend\nPodcast";
    mine.questions.removeLast();
    FormContent theirs = base;
    theirs.title = "Customer feedback (spring)";
    theirs.questions[0].optionsText = "Search\nColleague\nFriend\nNewsletter";
    theirs.questions[2].label = "Order number (if you have one)";
    return FormMerge(base, mine, theirs).conflicts();
}

template <typename T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

// Shows the dialog as a window of its own, active, so keys reach it.
void showActive(MergeDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// With VELLORA_RENDER_DIR set, saves what the dialog shows there as <name>.png, to look at.
void render(QWidget& dialog, const QString& name) {
    const QString folder = qEnvironmentVariable("VELLORA_RENDER_DIR");
    if (!folder.isEmpty())
        QVERIFY(dialog.grab().save(QDir(folder).filePath(name + ".png")));
}

} // namespace

class TestMergeDialog : public QObject {
    Q_OBJECT

private slots:
    void showsEachConflictWithMineChosen() {
        const QList<MergeConflict> conflicts = customerFeedback();
        QCOMPARE(conflicts.size(), 3);
        MergeDialog dialog(conflicts);
        showActive(dialog);
        QCOMPARE(dialog.windowTitle(), QString("Form changed on the service"));
        render(dialog, "merge-dialog");
        for (int i = 0; i < conflicts.size(); ++i) {
            const QString name = QString("conflict%1").arg(i);
            QCOMPARE(child<QGroupBox>(&dialog, name)->title(), conflicts[i].what);
            QCOMPARE(child<QLabel>(&dialog, name + "MineValue")->text(), conflicts[i].mine);
            QCOMPARE(child<QLabel>(&dialog, name + "TheirsValue")->text(), conflicts[i].theirs);
            QVERIFY(child<QRadioButton>(&dialog, name + "Mine")->isChecked());
            QVERIFY(!child<QRadioButton>(&dialog, name + "Theirs")->isChecked());
        }
        QCOMPARE(child<QGroupBox>(&dialog, "conflict2")->title(), QString("Question 3"));
        QCOMPARE(child<QLabel>(&dialog, "conflict2MineValue")->text(), QString("Removed"));
        QCOMPARE(child<QPushButton>(&dialog, "saveMergedButton")->text(), QString("Save merged"));
        QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QString("Cancel"));
        QCOMPARE(dialog.choices(), QList<MergeChoice>(3, MergeChoice::Mine));
        // Every control can be told apart by a screen reader.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(child<QRadioButton>(&dialog, "conflict0Theirs")->accessibleName(),
                 QString("Title: use the service's"));
        QCOMPARE(child<QRadioButton>(&dialog, "conflict0Theirs")->accessibleDescription(),
                 QString("Customer feedback (spring)"));
    }

    // Clicking a button or the value next to it chooses that side; choices follow, one each.
    void choosingByMouse() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict1Theirs"), Qt::LeftButton);
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Mine}));
        QLabel* value = child<QLabel>(&dialog, "conflict2TheirsValue");
        QTest::mouseClick(value, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs}));
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict1Mine"), Qt::LeftButton);
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Mine, MergeChoice::Theirs}));
    }

    // Tab moves from conflict to conflict and on to the buttons; arrows choose within one.
    void choosingByKeyboard() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict0Mine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict0Theirs"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict1Mine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict2Mine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "saveMergedButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "cancelButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict2Theirs"));
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Theirs, MergeChoice::Mine, MergeChoice::Theirs}));
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Save merged") << "saveMergedButton" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancelButton" << int(QDialog::Rejected);
        QTest::newRow("Enter on a choice") << "Enter" << int(QDialog::Accepted);
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected);
    }
    void closing() {
        QFETCH(QString, how);
        QFETCH(int, result);
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict0Theirs"), Qt::LeftButton);
        if (how == "Enter" || how == "Escape")
            QTest::keyClick(QApplication::focusWidget(),
                            how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(&dialog, how), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.choices().value(0), MergeChoice::Theirs);
    }

    // Long values wrap inside the dialog's width, whether they have spaces or not.
    void longTextsWrap() {
        const QString sentence =
            QString("The quick brown fox jumps over the lazy dog and keeps on running. ")
                .repeated(12);
        const QString unbroken = QString("x").repeated(300);
        QList<MergeConflict> conflicts = customerFeedback();
        MergeConflict description;
        description.subject = MergeConflict::Subject::Description;
        description.what = "Description";
        description.mine = sentence;
        description.theirs = unbroken;
        description.base = sentence.left(100);
        conflicts.append(description);
        MergeDialog dialog(conflicts);
        showActive(dialog);
        auto* scroll = child<QScrollArea>(&dialog, "conflictScroll");
        render(dialog, "merge-dialog-long");
        const int width = scroll->viewport()->width();
        for (const QString name : {"conflict3MineValue", "conflict3TheirsValue"}) {
            QLabel* label = child<QLabel>(&dialog, name);
            const QRect area(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(area.right() < width, qPrintable(name));
            QVERIFY2(label->height() > 3 * label->fontMetrics().height(), qPrintable(name));
        }
        QVERIFY(dialog.width() <= 700);

        // The keyboard reaches the last choice, and the area scrolls to show it.
        child<QWidget>(&dialog, "conflict2Mine")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        auto* last = child<QRadioButton>(&dialog, "conflict3Theirs");
        QCOMPARE(QApplication::focusWidget(), last);
        QVERIFY(last->isChecked());
        const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
        render(dialog, "merge-dialog-long-end");
    }
};

QTEST_MAIN(TestMergeDialog)
#include "tst_mergedialog.moc"
