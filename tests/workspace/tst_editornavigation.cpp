// Finding one's way in a long form: find in the form (Ctrl+F, next and previous, "n of m"), go to
// a question by number (Ctrl+G), the first and last question (Ctrl+Home, Ctrl+End), on a form
// whose rows are built near the view only.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>

namespace {

constexpr int kQuestions = 2000;

// Every fourth question a choice (options Yes and No shown); the others keep Yes and No hidden.
QJsonArray questions(int count) {
    QJsonArray fields =
        numberedQuestions(count, [](int n) { return n % 4 == 0 ? "choice" : "short_text"; });
    // A few texts to find: near the top, far down, and in an option.
    const auto relabel = [&fields](int n, const QString& label) {
        if (n > fields.size())
            return;
        QJsonObject question = fields[n - 1].toObject();
        question["label"] = label;
        fields[n - 1] = question;
    };
    relabel(3, "Your favourite Colour");
    relabel(1500, "Colour of the car");
    relabel(1999, "colours, again and COLOUR");
    if (count >= 1200) {
        QJsonObject withOptions = fields[1199].toObject(); // question 1200, a choice
        withOptions["options"] = QJsonArray{"Red", "Colourless"};
        fields[1199] = withOptions;
    }
    return fields;
}

QScrollArea* editorScroll(MainWindow& window) {
    return child<QScrollArea>(&window, "editorScroll");
}

// The question number of the row holding widget; 0 outside rows.
int questionOf(MainWindow& window, const QWidget* widget) {
    return documentOf(window).indexOf(editorOf(window).questionIdOf(widget)) + 1;
}

bool inView(MainWindow& window, QWidget* widget) {
    QWidget* view = editorScroll(window)->viewport();
    const QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size());
    return widget->isVisible() && view->rect().contains(shown);
}

QWidget* focused() {
    return QApplication::focusWidget();
}

QString countText(MainWindow& window) {
    return child<QLabel>(&window, "findCount")->text();
}

// What a field shows selected.
QString selectedIn(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->selectedText();
    return QString();
}

// The option field of row that shows selected selected; null when none does.
} // namespace

class EditorNavigationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    std::unique_ptr<MainWindow> window;

    void openForm(int count = kQuestions, const QString& description = QString()) {
        peer = std::make_unique<FormsPeer>();
        peer->addForm("long", "Colour survey", 0, questions(count), false, description);
        peer->addForm("other", "Other form");
        window = showWindow();
        window->resize(1080, 720);
        window->refresh("long");
        QTRY_COMPARE(rowCount(*window), count);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* findEdit() { return child<QLineEdit>(window.get(), "findEdit"); }

    // Ctrl+F from the text of question number, then the needle typed.
    void findFrom(int number, const QString& needle) {
        QWidget* label = rowAt(*window, number - 1).labelEdit;
        label->setFocus();
        QTest::keyClick(label, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(findEdit()->isVisible());
        QCOMPARE(focused(), findEdit());
        QTest::keyClicks(findEdit(), needle);
    }

private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() {
        window.reset();
        peer.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!modalAnswersPending());
    }

    // The matches come from the whole form, not the rows built: the title, question texts in
    // any case, the options a choice shows, not the ones its type hides.
    void findCountsTheWholeForm_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("first"); // the match shown first, from question 1 on
        QTest::newRow("title and texts") << "colour" << 6 << QString() << 2;
        QTest::newRow("in the description too") << "colour" << 7 << "Colour matters" << 3;
        // "Yes" is an option of every question but 1200; only the choices show theirs.
        QTest::newRow("shown options only") << "Yes" << kQuestions / 4 - 1 << QString() << 1;
        QTest::newRow("nothing") << "zebra" << 0 << QString() << 0;
    }
    void findCountsTheWholeForm() {
        QFETCH(QString, needle);
        QFETCH(int, count);
        QFETCH(QString, description);
        QFETCH(int, first);
        openForm(kQuestions, description);
        const int built = int(window->findChildren<QGroupBox*>().size());
        findFrom(1, needle);
        QCOMPARE(countText(*window),
                 count ? QString("%1 of %2").arg(first).arg(count) : QString("No matches"));
        QCOMPARE(child<QToolButton>(window.get(), "findNextButton")->isEnabled(), count > 0);
        QCOMPARE(findEdit()->accessibleDescription(), countText(*window));
        // Counting built no rows; only the match shown has one.
        QVERIFY(window->findChildren<QGroupBox*>().size() <= built + 40);
    }

    // Next and previous walk the matches in the form's order, round the ends; each match is
    // built, scrolled into view and its text selected, the keyboard staying in the bar.
    void nextAndPreviousWalkTheMatches() {
        openForm();
        findFrom(1, "colour");
        // The title's match is the form's first; from question 1 on, question 3's is shown first.
        const struct {
            QString count;
            int question; // 0: the title
            QString selected;
        } walk[] = {{"2 of 6", 3, "Colour"},    {"3 of 6", 1200, "Colour"},
                    {"4 of 6", 1500, "Colour"}, {"5 of 6", 1999, "colour"},
                    {"6 of 6", 1999, "COLOUR"}, {"1 of 6", 0, "Colour"},
                    {"2 of 6", 3, "Colour"}};
        const auto check = [this](const auto& step) {
            QCOMPARE(countText(*window), step.count);
            QCOMPARE(focused(), findEdit());
            QWidget* shown = nullptr;
            if (step.question == 0) {
                shown = child<QLineEdit>(window.get(), "titleEdit");
            } else {
                const FieldRow& row = rowAt(*window, step.question - 1);
                // In the options, the option holding the match: the second, "Colourless".
                shown = step.question == 1200 ? row.optionsEdit->optionEdit(1)
                                              : static_cast<QWidget*>(row.labelEdit);
                QVERIFY2(shown, "no field shows the match selected");
                QTRY_VERIFY(inView(*window, shown));
            }
            QCOMPARE(selectedIn(shown), step.selected);
        };
        check(walk[0]);
        // Enter, F3 and the button go on; Shift+Enter, Shift+F3 and the button go back.
        QTest::keyClick(findEdit(), Qt::Key_Return);
        check(walk[1]);
        QTest::keyClick(findEdit(), Qt::Key_F3);
        check(walk[2]);
        QTest::mouseClick(child<QToolButton>(window.get(), "findNextButton"), Qt::LeftButton);
        findEdit()->setFocus();
        check(walk[3]);
        QTest::keyClick(findEdit(), Qt::Key_Enter);
        check(walk[4]);
        QTest::keyClick(findEdit(), Qt::Key_Return);
        check(walk[5]);
        QTest::keyClick(findEdit(), Qt::Key_Return);
        check(walk[6]);
        // Back round the start.
        QTest::keyClick(findEdit(), Qt::Key_Return, Qt::ShiftModifier);
        check(walk[5]);
        QTest::keyClick(findEdit(), Qt::Key_F3, Qt::ShiftModifier);
        check(walk[4]);
        QTest::mouseClick(child<QToolButton>(window.get(), "findPreviousButton"), Qt::LeftButton);
        findEdit()->setFocus();
        check(walk[3]);
        // The previous match's field keeps no selection.
        QCOMPARE(rowAt(*window, 2).labelEdit->selectedText(), QString());
        // Finding changes nothing.
        QVERIFY(!window->isWindowModified());
    }

    // Finding starts where the keyboard was: from the question after the first match, the first
    // match after it.
    void findStartsWhereTheKeyboardWas() {
        openForm();
        findFrom(1400, "colour");
        QCOMPARE(countText(*window), QString("4 of 6"));
        QTRY_VERIFY(inView(*window, rowAt(*window, 1499).labelEdit));
    }

    // Escape closes the bar: the keyboard goes to the match, its text selected, or back to where
    // it was when nothing matched.
    void escapeClosesTheBar_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("focusQuestion");
        QTest::newRow("to the match") << "colour" << 1500;
        QTest::newRow("back where it was") << "zebra" << 10;
    }
    void escapeClosesTheBar() {
        QFETCH(QString, needle);
        QFETCH(int, focusQuestion);
        openForm();
        QTest::keyClick(rowAt(*window, 9).labelEdit, Qt::Key_End);
        findFrom(1400, needle);
        if (needle == "zebra") {
            rowAt(*window, 9).labelEdit->setFocus();
            QTest::keyClick(rowAt(*window, 9).labelEdit, Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(focused(), findEdit());
        }
        QTest::keyClick(findEdit(), Qt::Key_Escape);
        QVERIFY(!child<QWidget>(window.get(), "findBar")->isVisible());
        QCOMPARE(questionOf(*window, focused()), focusQuestion);
        QCOMPARE(focused()->objectName(), QString("labelEdit"));
        QTRY_VERIFY(inView(*window, focused()));
        if (needle == "colour")
            QCOMPARE(selectedIn(focused()), QString("Colour"));
        // Typing goes to that field, as in any field the focus comes back to.
        QVERIFY(!window->isWindowModified());
    }

    // The count follows edits made while the bar is open; next goes on from there.
    void countFollowsEdits() {
        openForm(40);
        // The title, then question 3.
        findFrom(1, "colour");
        QCOMPARE(countText(*window), QString("2 of 2"));
        QLineEdit* label = rowAt(*window, 9).labelEdit;
        label->setFocus();
        QTest::keyClicks(label, " colour");
        QTRY_COMPARE(countText(*window), QString("2 of 3"));
        // Question 3 gone, the match shown is the next one, question 10's.
        QTest::mouseClick(rowChild<QPushButton>(*window, 2, "removeButton"), Qt::LeftButton);
        QTRY_COMPARE(countText(*window), QString("2 of 2"));
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QTRY_COMPARE(countText(*window), QString("2 of 3"));
        QTest::keyClick(label, Qt::Key_F3);
        QCOMPARE(countText(*window), QString("3 of 3"));
        // F3 from the form takes the keyboard to the match.
        QCOMPARE(focused(), label);
        QCOMPARE(label->selectedText(), QString("colour"));
    }

    // Another form opened with the bar open: the count is the new form's.
    void countFollowsAnotherForm() {
        openForm(40);
        findFrom(1, "colour");
        QCOMPARE(countText(*window), QString("2 of 2"));
        clickRow(*window, 1);
        QTRY_COMPARE(documentOf(*window).id(), QString("other"));
        QTRY_COMPARE(countText(*window), QString("No matches"));
        clickRow(*window, 0);
        QTRY_COMPARE(documentOf(*window).id(), QString("long"));
        // Going on from question 3's place, where the last match was.
        QTRY_COMPARE(countText(*window), QString("2 of 2"));

        // Opened while no form showed (this one deleted): counted all the same.
        answerBox(QMessageBox::Yes);
        window->doDelete();
        QTRY_COMPARE(editorStackIndex(*window), 0);
        clickRow(*window, 0);
        QTRY_COMPARE(documentOf(*window).id(), QString("other"));
        QTRY_COMPARE(editorStackIndex(*window), 1);
        QTRY_COMPARE(countText(*window), QString("No matches"));
    }

    // Ctrl+F and Ctrl+G belong to the editor: in the form list they do nothing.
    void keysBelongToTheEditor() {
        openForm(10);
        auto* list = window->findChild<QListView*>("formList");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!child<QWidget>(window.get(), "findBar")->isVisible());
        QVERIFY(!child<QWidget>(window.get(), "goToBar")->isVisible());
        QCOMPARE(focused(), list);
        // From the header's buttons they do.
        QWidget* save = child<QWidget>(window.get(), "saveButton");
        save->setFocus();
        QTest::keyClick(save, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focused(), findEdit());
    }

    // Ctrl+G, a number, Enter: that question's text takes the keyboard, its card at the top of
    // the view; the bar closes.
    void goToQuestion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::newRow("far down") << "1500" << 1500;
        QTest::newRow("the last") << "2000" << 2000;
        QTest::newRow("the first") << "1" << 1;
        // The box takes no number beyond the form's.
        QTest::newRow("beyond the last") << "2001" << 200;
    }
    void goToQuestion() {
        QFETCH(QString, typed);
        QFETCH(int, number);
        openForm();
        QWidget* start = rowAt(*window, 4).typeCombo;
        start->setFocus();
        QTest::keyClick(start, Qt::Key_G, Qt::ControlModifier);
        auto* box = child<QSpinBox>(window.get(), "goToNumber");
        QCOMPARE(focused(), box);
        // The question the keyboard was in, ready to be typed over.
        QCOMPARE(box->value(), 5);
        QCOMPARE(child<QLabel>(window.get(), "goToCount")->text(), QString("of 2000"));
        QTest::keyClicks(focused(), typed);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!child<QWidget>(window.get(), "goToBar")->isVisible());
        QCOMPARE(focused(), rowAt(*window, number - 1).labelEdit);
        QTRY_VERIFY(inView(*window, focused()));
        // Near the top of the view unless the form ends first.
        QWidget* card = rowAt(*window, number - 1).box;
        QWidget* view = editorScroll(*window)->viewport();
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        if (bar->value() < bar->maximum() && bar->value() > 0)
            QVERIFY(card->mapTo(view, QPoint(0, 0)).y() < view->height() / 4);
    }

    void goToClosesWithEscape() {
        openForm(30);
        QWidget* start = rowAt(*window, 6).requiredCheck;
        start->setFocus();
        QTest::keyClick(start, Qt::Key_G, Qt::ControlModifier);
        QTest::keyClicks(focused(), "25");
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!child<QWidget>(window.get(), "goToBar")->isVisible());
        QCOMPARE(focused(), start);
        // Ctrl+F takes the bar's place, and Ctrl+G the find bar's.
        QTest::keyClick(start, Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!child<QWidget>(window.get(), "goToBar")->isVisible());
        QVERIFY(findEdit()->isVisible());
        QTest::keyClick(focused(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!child<QWidget>(window.get(), "findBar")->isVisible());
        QVERIFY(child<QWidget>(window.get(), "goToBar")->isVisible());
    }

    // Ctrl+Home and Ctrl+End from any control of a question go to the first and the last one.
    void firstAndLastQuestion_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("text") << "labelEdit";
        QTest::newRow("type") << "typeCombo";
        QTest::newRow("required") << "requiredCheck";
        QTest::newRow("remove") << "removeButton";
    }
    void firstAndLastQuestion() {
        QFETCH(QString, from);
        openForm();
        QWidget* start = rowChild<QWidget>(*window, 1, qPrintable(from));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(questionOf(*window, focused()), kQuestions);
        QCOMPARE(focused()->objectName(), QString("labelEdit"));
        QTRY_VERIFY(inView(*window, focused()));
        QTest::keyClick(focused(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(questionOf(*window, focused()), 1);
        QTRY_VERIFY(inView(*window, focused()));
        QCOMPARE(editorScroll(*window)->verticalScrollBar()->value(), 0);
        QVERIFY(!window->isWindowModified());
    }

    // An option's field is a one-line field like any other of the form: Ctrl+End and Ctrl+Home
    // go to the last and the first question.
    void optionFieldGoesToTheEnds() {
        openForm(8);
        QLineEdit* option = rowAt(*window, 3).optionsEdit->optionEdit(0);
        QVERIFY(option && option->isVisible());
        option->setFocus();
        QTest::keyClick(option, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(questionOf(*window, focused()), 8);
        QCOMPARE(focused()->objectName(), QString("labelEdit"));
        QTest::keyClick(focused(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(questionOf(*window, focused()), 1);
        QVERIFY(!window->isWindowModified());
    }

    // With the find bar open, Tab walks it before the form; every control has a name.
    void barsTabOrderAndNames() {
        openForm(10);
        findFrom(1, "colour");
        const QStringList expected{"findEdit", "findPreviousButton", "findNextButton",
                                   "findCloseButton", "descriptionEdit"};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            seen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused()->objectName(), QString("findCloseButton"));

        QTest::keyClick(focused(), Qt::Key_G, Qt::ControlModifier);
        const QStringList goTo{"goToNumber", "goToButton", "goToCloseButton", "descriptionEdit"};
        seen.clear();
        for (int i = 0; i < goTo.size(); ++i) {
            seen << focused()->objectName();
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(seen, goTo);

        for (const char* bar : {"findBar", "goToBar"}) {
            for (QWidget* control : child<QWidget>(window.get(), bar)->findChildren<QWidget*>()) {
                if (control->focusPolicy() != Qt::NoFocus && !control->focusProxy() &&
                    !qobject_cast<QSpinBox*>(control->parentWidget()))
                    QVERIFY2(!control->accessibleName().isEmpty(),
                             qPrintable(control->objectName()));
            }
        }
        QCOMPARE(child<QWidget>(window.get(), "findPreviousButton")->toolTip(),
                 QString("Previous match (Shift+F3)"));
        QCOMPARE(child<QWidget>(window.get(), "findNextButton")->toolTip(),
                 QString("Next match (F3)"));
    }

    // Right to left, the bar is mirrored: the field first on the right, close last on the left.
    void findBarMirrors() {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        openForm(10);
        findFrom(1, "colour");
        QWidget* field = findEdit();
        QWidget* close = child<QWidget>(window.get(), "findCloseButton");
        QWidget* next = child<QWidget>(window.get(), "findNextButton");
        QTRY_VERIFY(field->width() > 0);
        QVERIFY(close->x() < next->x());
        QVERIFY(next->x() < field->x());
        // And the cards' grips sit on their right edge.
        QWidget* grip = rowChild<QWidget>(*window, 0, "dragHandle");
        QVERIFY(grip->x() > rowAt(*window, 0).labelEdit->x());
    }
};

WORKSPACE_TEST(EditorNavigationTest)
#include "tst_editornavigation.moc"
