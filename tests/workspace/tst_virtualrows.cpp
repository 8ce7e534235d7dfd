// A form far longer than the screen: its rows are built near the view only, and the keyboard,
// the wheel and the scroll bar still reach every question.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kQuestions = 2000;

QJsonArray questions(int count) {
    return numberedQuestions(count, [](int n) { return n % 4 == 0 ? "choice" : "short_text"; });
}

QScrollArea* editorScroll(MainWindow& window) {
    return child<QScrollArea>(&window, "editorScroll");
}

// The question number of the row holding widget, as a screen reader names it; 0 outside rows.
int questionOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* box = qobject_cast<const QGroupBox*>(widget))
            return box->accessibleName().section(' ', 1).toInt();
    }
    return 0;
}

// The row of question number, if it is built.
QGroupBox* rowNamed(MainWindow& window, int number) {
    const QString name = QString("Question %1").arg(number);
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (box->accessibleName() == name)
            return box;
    }
    return nullptr;
}

bool inView(MainWindow& window, QWidget* widget) {
    QWidget* view = editorScroll(window)->viewport();
    const QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size());
    return widget->isVisible() && view->rect().contains(shown);
}

// What shows at these heights of the view is a question's row, never an empty gap.
void verifyRowsShowAt(MainWindow& window, const QList<double>& heights) {
    QWidget* view = editorScroll(window)->viewport();
    const auto isRow = [](const QWidget* shown) {
        return shown && (questionOf(shown) > 0 || shown->objectName() == "addQuestionButton" ||
                         shown->objectName() == "saveButton");
    };
    for (double at : heights) {
        const int y = int(view->height() * at);
        // The layout's spacing between two rows is no gap; a row not built would be one.
        const int spacing = child<QWidget>(&window, "fieldsBox")->layout()->spacing();
        bool shown = false;
        for (int dy : {0, -spacing, spacing}) {
            const int probe = std::clamp(y + dy, 0, view->height() - 1);
            shown = shown || isRow(view->childAt(QPoint(view->width() / 2, probe)));
        }
        QVERIFY2(shown, qPrintable(QString("nothing at %1 of the view").arg(at)));
    }
}

} // namespace

class VirtualRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    std::unique_ptr<MainWindow> window;

private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        peer = std::make_unique<FormsPeer>();
        peer->addForm("long", "Long form", 0, questions(kQuestions));
        window = showWindow();
        // A desktop-sized window, whatever the test screen's size.
        window->resize(1080, 720);
        window->refresh("long");
        settle(*window);
        // Laid out, with the rows near the view built.
        QTRY_VERIFY(!editorOf(*window).isBuilding());
    }
    void cleanup() {
        window.reset();
        peer.reset();
        QVERIFY(!modalAnswersPending());
    }

    void opensAtTheTop() {
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->text(), QString("Long form"));
        QCOMPARE(rowCount(*window), kQuestions);
        QGroupBox* first = rowNamed(*window, 1);
        QVERIFY(first);
        QTRY_VERIFY(inView(*window, first));
        QCOMPARE(first->findChild<QLineEdit*>("labelEdit")->text(), QString("Question number 1"));
        verifyRowsShowAt(*window, {0.5, 0.99});
        // Only the rows near the view were built.
        QVERIFY(window->findChildren<QGroupBox*>().size() < 100);
        QVERIFY(!window->isWindowModified());
    }

    void scrollBarEndShowsTheLast() {
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QGroupBox* last = rowNamed(*window, kQuestions);
        QVERIFY(last);
        QTRY_VERIFY(inView(*window, last));
        QCOMPARE(last->findChild<QLineEdit*>("labelEdit")->text(),
                 QString("Question number %1").arg(kQuestions));
        verifyRowsShowAt(*window, {0.01, 0.3, 0.6});

        // Half way, too.
        bar->setValue(bar->maximum() / 2);
        QTRY_VERIFY(rowNamed(*window, kQuestions / 2));
        verifyRowsShowAt(*window, {0.01, 0.5, 0.99});
    }

    void wheelBuildsRowsAsTheyCome() {
        QWidget* view = editorScroll(*window)->viewport();
        QTRY_VERIFY(editorScroll(*window)->verticalScrollBar()->maximum() > 0);
        for (int turn = 0; turn < 10; ++turn) {
            turnWheel(view, 10);
            verifyRowsShowAt(*window, {0.01, 0.5, 0.99});
        }
        QVERIFY(editorScroll(*window)->verticalScrollBar()->value() > 0);
    }

    // A card that shrinks (a long list of options gone with its type) brings the cards below it
    // into view built, never leaving a gap where a card waits to be built.
    void cardThatShrinksBuildsThoseBelow() {
        QJsonArray fields = questions(200);
        QJsonArray many;
        for (int n = 1; n <= 80; ++n)
            many.append(QString("Option %1").arg(n));
        fields[0] = QJsonObject{
            {"id", "q1"}, {"type", "choice"}, {"label", "Many options"}, {"options", many}};
        peer->addForm("tall", "Tall first card", 0, fields);
        // A window of its own: no cards built for the form opened before.
        window = showWindow();
        window->resize(1080, 720);
        window->refresh("tall");
        settle(*window);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        // The cards that will come into view are not built yet.
        QVERIFY(!rowNamed(*window, 5));
        const FieldRow first = rowAt(*window, 0);
        first.typeCombo->setCurrentIndex(first.typeCombo->findText("Short answer"));
        QTRY_VERIFY(!first.optionsEdit->isVisible());
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        verifyRowsShowAt(*window, {0.5, 0.75, 0.99});
    }

    void tabFromTheLastReachesAddQuestion() {
        editorScroll(*window)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QGroupBox* last = rowNamed(*window, kQuestions);
        QVERIFY(last);
        last->findChild<QLineEdit*>("labelEdit")->setFocus();
        // Past its controls and any options it has.
        for (int i = 0; i < 40 && QApplication::focusWidget()->objectName() != "addQuestionButton";
             ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("addQuestionButton"));
    }

    // Undo brings back a question far from the view: its row is built where it belongs and the
    // view goes to it.
    void undoReachesARowNotBuilt() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QGroupBox* last = rowNamed(*window, kQuestions);
        QVERIFY(last);
        QTest::mouseClick(last->findChild<QPushButton*>("removeButton"), Qt::LeftButton);
        QCOMPARE(rowCount(*window), kQuestions - 1);
        bar->setValue(0);
        QTRY_VERIFY(inView(*window, rowNamed(*window, 1)));

        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(rowCount(*window), kQuestions);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(questionOf(focused), kQuestions);
        QCOMPARE(qobject_cast<QLineEdit*>(focused)->text(),
                 QString("Question number %1").arg(kQuestions));
        QTRY_VERIFY(inView(*window, focused));
        QVERIFY(!window->isWindowModified());
    }

    // Tab and Shift+Tab walk the questions one after another, beyond the rows built at first.
    void keysWalkEveryQuestionInOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("back");
        QTest::newRow("Tab from the top") << 1 << false;
        QTest::newRow("Shift+Tab from the end") << kQuestions << true;
    }
    void keysWalkEveryQuestionInOrder() {
        QFETCH(int, from);
        QFETCH(bool, back);
        if (back)
            editorScroll(*window)->verticalScrollBar()->triggerAction(
                QAbstractSlider::SliderToMaximum);
        QGroupBox* start = rowNamed(*window, from);
        QVERIFY(start);
        start->findChild<QLineEdit*>("labelEdit")->setFocus();
        const int builtAtFirst = window->findChildren<QGroupBox*>().size();
        int expected = from;
        // Past what was built when the walk started.
        while (std::abs(expected - from) <= builtAtFirst) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            const int now = questionOf(QApplication::focusWidget());
            QVERIFY2(now == expected || now == expected + (back ? -1 : 1),
                     qPrintable(QString("question %1 after %2").arg(now).arg(expected)));
            expected = now;
            // The scroll area brings the focus into the view (its text cursor at least).
            QWidget* focused = QApplication::focusWidget();
            QWidget* view = editorScroll(*window)->viewport();
            QVERIFY(view->rect().intersects(
                QRect(focused->mapTo(view, QPoint(0, 0)), focused->size())));
        }
    }
};

WORKSPACE_TEST(VirtualRowsTest)
#include "tst_virtualrows.moc"
