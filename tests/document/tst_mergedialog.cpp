/*
 * Drives the merge dialog as a user would, with clicks, keys and a walk through its accessible
 * parts, and reads the results back from its widgets and choices. Conflicts come from
 * customerFeedback, which runs a real three-way merge, or are filled in by hand where a test needs
 * particular texts. Widgets are found by object names built from a conflict's index, so the tests
 * rely on the order of the conflict list. Value labels hold rich text: plain gives the text read
 * there, marks the highlighted runs. Tests that send keys call showActive first.
 */
#include "document/formmerge.h"
#include "workspace/mergedialog.h"

#include "profile/readablecolor.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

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
    // Both sides start as copies of this base, so whatever they leave alone, such as the
    // description and question 2, cannot conflict.
    FormContent base;
    base.title = "Customer feedback";
    base.description = "Tell us how we did.";
    base.questions = {q("q1", "How did you hear about us?", "choice", "Search\nFriend\nAdvert"),
                      q("q2", "What could we do better?", "long_text"),
                      q("q3", "Order number", "number")};
    FormContent mine = base;
    mine.title = "Customer feedback 2026";
    mine.questions[0].optionsText = "Search\nFriend\nPodcast";
    // Only this side's copy gets shorter. The other side still has three questions, so its index 2
    // below is valid.
    mine.questions.removeLast();
    FormContent theirs = base;
    theirs.title = "Customer feedback (spring)";
    // "Colleague" is the option that merges by itself, while "Newsletter" stands where the base
    // had "Advert" and so meets "Podcast" from the other side.
    theirs.questions[0].optionsText = "Search\nColleague\nFriend\nNewsletter";
    theirs.questions[2].label = "Order number (if you have one)";
    return FormMerge(base, mine, theirs).conflicts();
}

// Looks through all descendants, not just direct children. A name that is missing, or belongs to
// another widget type, gives a warning with that name and a null pointer, which tells the reader
// of a failed run which widget was expected.
template <typename T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

// Shows the dialog as a window of its own, active, so keys reach it.
void showActive(MergeDialog& dialog) {
    dialog.show();
    // QApplication::focusWidget() is null until one of the application's windows is active, and
    // the keyboard tests send their keys to that widget.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// What a value label shows, as plain text.
QString plain(const QLabel* label) {
    // Parsing the label's HTML again turns entities and tags back into the characters a reader
    // sees. Zero-width spaces (U+200B) are invisible but would make the comparison with a
    // conflict's own text fail, so they are dropped.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().remove(QChar(0x200B)).replace(QChar::LineSeparator, '\n');
}

// The runs of a value label's text that are marked: bold for new words, struck through for the
// base's words a side took out. Each mark's background goes to backgrounds, when given.
QStringList marks(const QLabel* label, QList<QColor>* backgrounds = nullptr) {
    QTextDocument document;
    document.setHtml(label->text());
    QStringList runs;
    // True while the fragment just before was marked. A marked stretch can be split into several
    // fragments when their formats differ, and this joins them into one run.
    bool open = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Either format counts, so callers can't tell new words from struck out ones by the
            // result; they know it from which label they passed.
            const bool mark = format.fontWeight() >= QFont::Bold || format.fontStrikeOut();
            const QString text = it.fragment().text().remove(QChar(0x200B));
            if (mark && open) {
                runs.last() += text;
            } else if (mark) {
                runs.append(text);
                // Only the fragment that opens a run gives its background, and one without a
                // background gives none, so this list can be shorter than the list of runs.
                if (backgrounds && format.hasProperty(QTextFormat::BackgroundBrush))
                    backgrounds->append(format.background().color());
            }
            // An unmarked fragment closes the run: in "Medium", then "Extra" and a plain "Large",
            // the plain text keeps later marks apart.
            open = mark;
        }
        // A run never continues into the next block, even if both the end of one and the start of
        // the next are marked.
        open = false;
    }
    return runs;
}

// A dark palette such as a desktop's dark appearance gives.
QPalette darkPalette() {
    QPalette palette;
    // setColor without a colour group sets the active, inactive and disabled colours alike, so the
    // look does not depend on whether the window is active.
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2f));
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xec));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x22));
    palette.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xec));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x40));
    palette.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xec));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// With VELLORA_RENDER_DIR set, saves what the dialog shows there as <name>.png, to look at.
void render(QWidget& dialog, const QString& name) {
    // Unset and empty mean the same: nothing is saved. The folder has to exist already, since
    // saving does not create it, and a picture that can't be written fails the test.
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
            // Names are this prefix and a part: "conflict1" is the box, "conflict1Mine" a choice
            // and "conflict1MineValue" the text next to it. Renaming a widget in the dialog breaks
            // these lookups.
            const QString name = QString("conflict%1").arg(i);
            QCOMPARE(child<QGroupBox>(&dialog, name)->title(), conflicts[i].what);
            QCOMPARE(child<QLabel>(&dialog, name + "How")->text(), conflicts[i].how);
            QCOMPARE(plain(child<QLabel>(&dialog, name + "BaseValue")), conflicts[i].base);
            QCOMPARE(plain(child<QLabel>(&dialog, name + "MineValue")), conflicts[i].mine);
            QCOMPARE(plain(child<QLabel>(&dialog, name + "TheirsValue")), conflicts[i].theirs);
            // One side is chosen from the start, so there is an answer for the conflict even if
            // the user never touches it.
            QVERIFY(child<QRadioButton>(&dialog, name + "Mine")->isChecked());
            QVERIFY(!child<QRadioButton>(&dialog, name + "Theirs")->isChecked());
            // Both can be kept where both put a text of their own in place of one option.
            QCOMPARE(dialog.findChild<QRadioButton*>(name + "Both") != nullptr,
                     conflicts[i].keepsBoth);
        }
        QCOMPARE(child<QGroupBox>(&dialog, "conflict1")->title(),
                 QString("Question 1's option “Advert”"));
        QCOMPARE(child<QLabel>(&dialog, "conflict1How")->text(),
                 QString("You and the service renamed this option differently."));
        // The third choice has a value label too, which spells out the result instead of showing
        // one side's text.
        QCOMPARE(plain(child<QLabel>(&dialog, "conflict1BothValue")),
                 QString("“Podcast” and “Newsletter”, as two options"));
        QCOMPARE(child<QGroupBox>(&dialog, "conflict2")->title(), QString("Question 3"));
        // A side that deleted the question has no text to show, so the value says what it did.
        QCOMPARE(plain(child<QLabel>(&dialog, "conflict2MineValue")), QString("Removed"));
        QCOMPARE(child<QPushButton>(&dialog, "saveMergedButton")->text(), QString("Save merged"));
        QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QString("Cancel"));
        // One entry per conflict, in the conflicts' order; here the constructor repeats Mine three
        // times.
        QCOMPARE(dialog.choices(), QList<MergeChoice>(3, MergeChoice::Mine));
        // Every control can be told apart by a screen reader.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        // The name joins the conflict and the choice, because "use the service's" alone would
        // sound the same in all three conflicts. The value itself is the description.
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
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas in the list would split it into several macro arguments.
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Mine}));
        QLabel* value = child<QLabel>(&dialog, "conflict2TheirsValue");
        // Without a position QTest clicks the centre; this point is near the label's top left
        // corner, so a click away from the centre has to count too.
        QTest::mouseClick(value, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs}));
        // Going back to the first choice must work as well, and must leave the other conflicts as
        // they are.
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict1Mine"), Qt::LeftButton);
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Mine, MergeChoice::Theirs}));
    }

    // Tab moves from conflict to conflict and on to the buttons; arrows choose within one.
    void choosingByKeyboard() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        // The dialog opens with the focus on the first conflict's chosen button, so the keyboard
        // can be used at once.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict0Mine"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict0Theirs"));
        // The buttons of a conflict are a single stop for Tab, which is why it goes on to the next
        // conflict and not to another choice of this one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict1Mine"));
        // Conflict 1 is passed without an arrow key, so it has to keep Mine in the final check.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict2Mine"));
        // Down, up and down again ends on Theirs and shows that the arrows work both ways, moving
        // focus and choice together.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "saveMergedButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "cancelButton"));
        // Two steps back from Cancel pass "Save merged" and enter conflict 2 at its chosen button,
        // now Theirs, not at its first one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict2Theirs"));
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Theirs, MergeChoice::Mine, MergeChoice::Theirs}));
    }

    void closing_data() {
        // Holds either the object name of a button to click or one of the two words "Enter" and
        // "Escape", which closing() turns into keys.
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
        // Choosing something other than the default first lets the last check tell a kept choice
        // from a reset one. It also leaves the focus on a choice, where the keys are then sent.
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict0Theirs"), Qt::LeftButton);
        if (how == "Enter" || how == "Escape")
            QTest::keyClick(QApplication::focusWidget(),
                            how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(&dialog, how), Qt::LeftButton);
        // Waits for the window to close, as this may take a turn of the event loop; the result is
        // read only after that.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        // The choices stay readable after the dialog has closed, on Cancel and Escape too, so the
        // caller has to look at the result before using them. value(0) gives a default instead of
        // asserting if the list were empty.
        QCOMPARE(dialog.choices().value(0), MergeChoice::Theirs);
    }

    // Long values wrap inside the dialog's width, whether they have spaces or not.
    void longTextsWrap() {
        // The sentence has 66 characters with its last space, so twelve of them make 792, far more
        // than fits on one line.
        const QString sentence =
            QString("The quick brown fox jumps over the lazy dog and keeps on running. ")
                .repeated(12);
        // With no space in it, this text has no ordinary place to break and would push the label
        // wider than the dialog if nothing else let it wrap.
        const QString unbroken = QString("x").repeated(300);
        QList<MergeConflict> conflicts = customerFeedback();
        MergeConflict description;
        description.subject = MergeConflict::Subject::Description;
        description.what = "Description";
        description.mine = sentence;
        description.theirs = unbroken;
        description.base = sentence.left(100);
        // Added after the three merged conflicts, it becomes number 3, hence the "conflict3" names
        // below.
        conflicts.append(description);
        MergeDialog dialog(conflicts);
        showActive(dialog);
        auto* scroll = child<QScrollArea>(&dialog, "conflictScroll");
        render(dialog, "merge-dialog-long");
        // The viewport's width leaves out a visible vertical scroll bar, so text hidden behind one
        // would not pass.
        const int width = scroll->viewport()->width();
        for (const QString name : {"conflict3MineValue", "conflict3TheirsValue"}) {
            QLabel* label = child<QLabel>(&dialog, name);
            // The label's place is mapped to the viewport's coordinates to compare the two.
            // right() is the last column inside the rectangle, so being less than the width means
            // that it fits entirely.
            const QRect area(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(area.right() < width, qPrintable(name));
            // Fitting the width could also mean that the text was cut off; a height of more than
            // three lines shows that it really wrapped.
            QVERIFY2(label->height() > 3 * label->fontMetrics().height(), qPrintable(name));
        }
        // The long values must not stretch the dialog itself, which would satisfy the width check
        // above without any wrapping.
        QVERIFY(dialog.width() <= 700);

        // The keyboard reaches the last choice, and the area scrolls to show it.
        child<QWidget>(&dialog, "conflict2Mine")->setFocus(Qt::TabFocusReason);
        // Tab goes from conflict 2 to conflict 3's Mine, and the arrow key then goes down to its
        // Theirs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        auto* last = child<QRadioButton>(&dialog, "conflict3Theirs");
        QCOMPARE(QApplication::focusWidget(), last);
        QVERIFY(last->isChecked());
        // Measured only after the keys, because the focus change is what scrolls the area. The
        // whole button has to be visible, not just a part of it.
        const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
        render(dialog, "merge-dialog-long-end");
    }

    // The words each side changed are marked in its value, and the base's words a side took out
    // are struck through in the value before.
    void marksTheChangedWords() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        const auto marked = [&](const char* name) { return marks(child<QLabel>(&dialog, name)); };
        // Both sides only added words to "Customer feedback", so nothing of the base is struck
        // through.
        QCOMPARE(marked("conflict0BaseValue"), QStringList());
        QCOMPARE(marked("conflict0MineValue"), QStringList{"2026"});
        QCOMPARE(marked("conflict0TheirsValue"), QStringList{"(spring)"});
        QCOMPARE(marked("conflict1BaseValue"), QStringList{"Advert"});
        QCOMPARE(marked("conflict1MineValue"), QStringList{"Podcast"});
        QCOMPARE(marked("conflict1TheirsValue"), QStringList{"Newsletter"});
        // One side removed the question, so the base's whole text is struck through, although the
        // other side kept its words and only added to them.
        QCOMPARE(marked("conflict2BaseValue"), QStringList{"“Order number” (Number)"});
        QCOMPARE(marked("conflict2MineValue"), QStringList{"Removed"});
        QCOMPARE(marked("conflict2TheirsValue"), QStringList{"(if you have one)"});

        // Several lines, some words changed on each.
        MergeConflict options;
        options.subject = MergeConflict::Subject::QuestionType;
        options.what = "Question 4's type and options";
        options.base = "Dropdown with the options:\nSmall\nLarge";
        options.mine = "Paragraph";
        options.theirs = "Dropdown with the options:\nSmall\nMedium\nExtra Large";
        // This dialog is never shown: the labels have their texts as soon as it is constructed.
        MergeDialog lines({options});
        // "Small" and "Large" are in the base and stay plain. "Extra" is marked by itself, without
        // the "Large" that follows it on the same line.
        QCOMPARE(marks(child<QLabel>(&lines, "conflict0TheirsValue")),
                 (QStringList{"Medium", "Extra"}));
        QCOMPARE(plain(child<QLabel>(&lines, "conflict0TheirsValue")), options.theirs);
        // The service's side keeps all of these words, but "Paragraph" keeps none, and one side
        // taking a word out is enough. The runs come out one per line.
        QCOMPARE(marks(child<QLabel>(&lines, "conflict0BaseValue")),
                 (QStringList{"Dropdown with the options:", "Small", "Large"}));

        // A question both sides added has no base: nothing is marked, and the base says so.
        MergeConflict added = options;
        // An empty base is how the dialog sees that there was nothing before; the texts of the two
        // sides stay as above.
        added.base.clear();
        MergeDialog fresh({added});
        QCOMPARE(plain(child<QLabel>(&fresh, "conflict0BaseValue")),
                 QString("(added on both sides)"));
        // With nothing to compare against, marking would cover both sides' texts entirely and
        // point out nothing.
        for (const char* name :
             {"conflict0BaseValue", "conflict0MineValue", "conflict0TheirsValue"})
            QCOMPARE(marks(child<QLabel>(&fresh, name)), QStringList());
    }

    // The form's texts are shown as typed, never read as markup.
    void formTextIsNotMarkup() {
        MergeConflict text;
        text.subject = MergeConflict::Subject::QuestionText;
        text.what = "Question 1's text";
        text.base = "Rate <b>us</b>";
        // The "&amp;" is typed text and must come back as those five characters, not as a single
        // "&".
        text.mine = "Rate <b>us</b> &amp; our <i>staff</i>";
        text.theirs = "<script>x</script> &lt;";
        MergeDialog dialog({text});
        QCOMPARE(plain(child<QLabel>(&dialog, "conflict0BaseValue")), text.base);
        QCOMPARE(plain(child<QLabel>(&dialog, "conflict0MineValue")), text.mine);
        QCOMPARE(plain(child<QLabel>(&dialog, "conflict0TheirsValue")), text.theirs);
        // If the tags were read as markup, "us" would turn bold and be listed here as a mark.
        // Instead the tags are ordinary characters, and the added words form one run with the
        // spaces between them.
        QCOMPARE(marks(child<QLabel>(&dialog, "conflict0MineValue")),
                 QStringList{"&amp; our <i>staff</i>"});
    }

    // "Keep both" is a third choice, by mouse and by keyboard.
    void keepingBoth() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        QTest::mouseClick(child<QRadioButton>(&dialog, "conflict1Both"), Qt::LeftButton);
        QCOMPARE(dialog.choices(),
                 (QList<MergeChoice>{MergeChoice::Mine, MergeChoice::Both, MergeChoice::Mine}));
        // Takes Both back through the value label, so the arrow keys below start from Mine.
        QTest::mouseClick(child<QLabel>(&dialog, "conflict1MineValue"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QCOMPARE(dialog.choices().value(1), MergeChoice::Mine);
        // The choices are in the order Mine, Theirs, Both, so two steps down from Mine reach the
        // third.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "conflict1Both"));
        QCOMPARE(dialog.choices().value(1), MergeChoice::Both);
        QCOMPARE(child<QRadioButton>(&dialog, "conflict1Both")->accessibleName(),
                 QString("Question 1's option “Advert”: keep both"));

        // Both chosen, the merge keeps the two texts as two options.
        FormContent base;
        base.questions = {q("q1", "Heard from", "choice", "Search\nAdvert")};
        // Each side replaces the same single option, which leaves one conflict, number 0, with
        // Both on offer.
        FormContent mine = base, theirs = base;
        mine.questions[0].optionsText = "Search\nPodcast";
        theirs.questions[0].optionsText = "Search\nNewsletter";
        const FormMerge merge(base, mine, theirs);
        MergeDialog choose(merge.conflicts());
        showActive(choose);
        QTest::mouseClick(child<QRadioButton>(&choose, "conflict0Both"), Qt::LeftButton);
        // The choices are matched to the conflicts by position, so they must come from a dialog
        // given this merge's own list. Both texts take the place of "Advert", with mine first and
        // the service's after it.
        QCOMPARE(merge.resolved(choose.choices()).questions[0].optionsText,
                 QString("Search\nPodcast\nNewsletter"));
    }

    // Every part a screen reader meets has a name: the dialog, its panels, the conflicts' boxes,
    // values and choices, and the buttons' panel.
    void everyPartIsNamed() {
        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        QStringList unnamed;
        // Walks the accessible tree breadth first, from the dialog down, instead of the widgets,
        // because that tree is what a screen reader is given.
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&dialog)};
        QVERIFY(pending.first());
        int seen = 0;
        while (!pending.isEmpty()) {
            QAccessibleInterface* part = pending.takeFirst();
            ++seen;
            const QAccessible::Role role = part->role();
            // Scroll bars (hidden here) and their buttons are named by the platform.
            const bool platformNamed =
                role == QAccessible::ScrollBar || part->parent()->role() == QAccessible::ScrollBar;
            // A name made only of spaces counts as missing, since nothing would be read out.
            if (!platformNamed && part->text(QAccessible::Name).trimmed().isEmpty()) {
                // Some accessible parts have no QObject behind them; those are reported as "?"
                // with their role number.
                QObject* object = part->object();
                unnamed.append(
                    QString("%1 (role %2)")
                        .arg(object ? QString::fromLatin1(object->metaObject()->className()) + " " +
                                          object->objectName()
                                    : QString("?"))
                        .arg(int(role)));
            }
            for (int i = 0; i < part->childCount(); ++i) {
                // A part may return null for a child it counts, and such a child is skipped.
                if (QAccessibleInterface* child = part->child(i))
                    pending.append(child);
            }
        }
        // The names are gathered first and checked here, so one failed run lists all the parts
        // that lack one.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // Guards against a walk that ends early: with only a few parts visited, the check above
        // would pass without having tested much.
        QVERIFY(seen > 20);
        QCOMPARE(child<QWidget>(&dialog, "mergeButtons")->accessibleName(),
                 QString("Save or cancel the merge"));
        // The label's name starts with its side, so the value makes sense when it is read out by
        // itself.
        QCOMPARE(child<QLabel>(&dialog, "conflict0MineValue")->accessibleName(),
                 QString("Mine: Customer feedback 2026"));
    }

    // Light and dark, English and Arabic: the marks keep the text readable, the values wrap inside
    // the dialog, and Arabic mirrors it.
    void looks_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QColor>("highlight"); // the palette's own when invalid
        QTest::newRow("light, English") << false << QString() << QColor();
        QTest::newRow("dark, English") << true << QString() << QColor();
        QTest::newRow("light, Arabic") << false << ":/i18n/vellora_ar.qm" << QColor();
        QTest::newRow("dark, Arabic") << true << ":/i18n/vellora_ar.qm" << QColor();
        // A deep accent would darken the tint too far under dark text.
        QTest::newRow("light, a deep highlight") << false << QString() << QColor(0x1a, 0x1a, 0x60);
        // The mirror image of the row above: a pale accent could make the tint too light under the
        // dark palette's light text.
        QTest::newRow("dark, a pale highlight") << true << QString() << QColor(0xf0, 0xf0, 0xff);
    }
    void looks() {
        QFETCH(bool, dark);
        QFETCH(QString, catalogue);
        QFETCH(QColor, highlight);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            // A catalogue that fails to load ends the test here, before anything of the
            // application has been changed.
            QVERIFY(translator.load(catalogue));
            QCoreApplication::installTranslator(&translator);
            // Set directly, so the mirroring does not depend on the translation bringing the
            // direction with it.
            QApplication::setLayoutDirection(Qt::RightToLeft);
        }
        const QPalette before = QApplication::palette();
        QPalette palette = dark ? darkPalette() : before;
        if (highlight.isValid())
            palette.setColor(QPalette::Highlight, highlight);
        // Set before the dialog is built, so the tints it works out for the marks come from this
        // palette.
        QApplication::setPalette(palette);
        // Palette, direction and translator belong to the whole application and would leak into
        // later rows. The guard runs on an early return from a failed check as well. Being
        // declared before the dialog and after the translator, it acts once the dialog is gone and
        // while the translator still exists.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QApplication::setLayoutDirection(Qt::LeftToRight);
            QApplication::setPalette(before);
        });

        MergeDialog dialog(customerFeedback());
        showActive(dialog);
        // Turns the row's name into a file name: "dark, Arabic" gives "merge-dialog-dark-Arabic".
        // The comma and space go first, or the comma would be left behind.
        render(dialog, QString("merge-dialog-%1")
                           .arg(QTest::currentDataTag())
                           .replace(", ", "-")
                           .replace(" ", "-"));
        const QColor text = dialog.palette().color(QPalette::WindowText);
        auto* scroll = child<QScrollArea>(&dialog, "conflictScroll");
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->objectName().endsWith("Value"))
                continue;
            QList<QColor> backgrounds;
            marks(label, &backgrounds);
            for (const QColor& background : backgrounds) {
                // Compares the dialog's text colour with each mark's background, so a tint that
                // makes the words hard to read fails with the label's name and the colour.
                QVERIFY2(contrastRatio(text, background) >= kRegularTextContrast,
                         qPrintable(label->objectName() + " " + background.name()));
            }
            // Both edges are checked, since a value that is too wide may stick out on the left in
            // a mirrored layout.
            const QRect area(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(area.left() >= 0 && area.right() < scroll->viewport()->width(),
                     qPrintable(label->objectName()));
        }
        // The choice stands before its value in the reading direction.
        auto* mine = child<QRadioButton>(&dialog, "conflict0Mine");
        auto* value = child<QLabel>(&dialog, "conflict0MineValue");
        const int mineX = mine->mapTo(&dialog, QPoint(0, 0)).x();
        const int valueX = value->mapTo(&dialog, QPoint(0, 0)).x();
        // x grows to the right in both directions of reading, so the button is to the right of its
        // value exactly when the Arabic catalogue is in use.
        QCOMPARE(mineX > valueX, !catalogue.isEmpty());
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestMergeDialog)
#include "tst_mergedialog.moc"
