// Moving a question by dragging its card's grip: where it lands, the line that shows it, the view
// scrolling at its edges on a form whose rows are built near the view only, and one undo step.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QJsonArray questions(int count) {
    return numberedQuestions(count, [](int n) { return n % 3 == 0 ? "choice" : "short_text"; });
}

QScrollArea* editorScroll(MainWindow& window) {
    return child<QScrollArea>(&window, "editorScroll");
}

QWidget* handleOf(MainWindow& window, int row) {
    return rowChild<QWidget>(window, row, "dragHandle");
}

QWidget* indicatorOf(MainWindow& window) {
    return window.findChild<QWidget*>("dropIndicator");
}

// The question ids in the document's order.
QStringList order(MainWindow& window) {
    QStringList ids;
    for (const QuestionContent& question : documentOf(window).content().questions)
        ids << question.id;
    return ids;
}

// Ids q1..qN with question `from` (from 1) moved to index `to`.
QStringList movedOrder(int count, int from, int to) {
    QStringList ids;
    for (int n = 1; n <= count; ++n)
        ids << QString("q%1").arg(n);
    ids.move(from - 1, to);
    return ids;
}

// The height in the view between rows `above` and `above + 1`.
int gapInView(MainWindow& window, int above) {
    QWidget* view = editorScroll(window)->viewport();
    const QGroupBox* upper = rowAt(window, above).box;
    const QGroupBox* lower = rowAt(window, above + 1).box;
    return (upper->mapTo(view, QPoint(0, upper->height())).y() +
            lower->mapTo(view, QPoint(0, 0)).y()) /
           2;
}

// A drag of a row's grip, driven by the mouse: pressed, then moved to heights of the view.
class Drag {
public:
    Drag(MainWindow& window, int row) : window(window), handle(handleOf(window, row)) {
        pressedAt = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, pressedAt);
    }
    // The pointer at height y of the view, straight below where it was pressed.
    void moveTo(int y) {
        QWidget* view = editorScroll(window)->viewport();
        const int x = handle->mapTo(view, pressedAt).x();
        global = view->mapToGlobal(QPoint(x, y));
        QTest::mouseMove(handle, handle->mapFromGlobal(global));
    }
    // Where the pointer is; the grip may have scrolled away under it.
    void release() {
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(global));
    }

    MainWindow& window;
    QWidget* handle;
    QPoint pressedAt;
    QPoint global;
};

} // namespace

class RowDragTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    std::unique_ptr<MainWindow> window;

    void openForm(int count) {
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f", "Drag form", 0, questions(count));
        window = showWindow();
        window->resize(1080, 720);
        window->refresh("f");
        QTRY_COMPARE(rowCount(*window), count);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() {
        window.reset();
        peer.reset();
        QVERIFY(!modalAnswersPending());
    }

    void gripIsNamedAndFollowsTheRow() {
        openForm(4);
        QWidget* grip = handleOf(*window, 0);
        QCOMPARE(grip->accessibleName(), QString("Drag to move question 1"));
        QCOMPARE(grip->toolTip(), QString("Drag to move"));
        QCOMPARE(grip->cursor().shape(), Qt::OpenHandCursor);
        // Off the Tab chain: the move buttons are the keyboard's way.
        QCOMPARE(grip->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveDownButton"), Qt::LeftButton);
        QCOMPARE(grip->accessibleName(), QString("Drag to move question 2"));
        // Along the card's leading edge, the whole card high.
        const QGroupBox* card = rowAt(*window, 1).box;
        QVERIFY(grip->x() < rowChild<QLineEdit>(*window, 1, "labelEdit")->x());
        QVERIFY(grip->height() > card->height() / 2);
    }

    // Dropped between two rows, the question lands there; the line showed where while dragging.
    void dropLandsBetweenRows_data() {
        QTest::addColumn<int>("from");  // question number
        QTest::addColumn<int>("above"); // dropped below this row (-1: above the first)
        QTest::addColumn<int>("to");    // its index after the drop
        QTest::newRow("down past two") << 1 << 2 << 2;
        QTest::newRow("down to the last place") << 2 << 4 << 4;
        QTest::newRow("up to the top") << 5 << -1 << 0;
        QTest::newRow("up past one") << 4 << 1 << 2;
    }
    void dropLandsBetweenRows() {
        QFETCH(int, from);
        QFETCH(int, above);
        QFETCH(int, to);
        openForm(5);
        QWidget* view = editorScroll(*window)->viewport();
        int y = 0;
        if (above < 0)
            y = rowAt(*window, 0).box->mapTo(view, QPoint(0, 4)).y();
        else if (above == 4)
            y = rowAt(*window, 4)
                    .box->mapTo(view, QPoint(0, rowAt(*window, 4).box->height() - 4))
                    .y();
        else
            y = gapInView(*window, above);

        Drag drag(*window, from - 1);
        drag.moveTo(y);
        QWidget* line = indicatorOf(*window);
        QVERIFY(line->isVisible());
        // The line sits in the space between the two rows it goes between.
        QWidget* fields = rowAt(*window, 0).box->parentWidget();
        const int lineY = line->geometry().center().y();
        if (above >= 0)
            QVERIFY(lineY >= rowAt(*window, above).box->geometry().bottom());
        if (above < 4)
            QVERIFY(lineY <= rowAt(*window, above + 1).box->geometry().top());
        QCOMPARE(line->parentWidget(), fields);
        QVERIFY(window->findChild<QWidget*>("dragPicture")->isVisible());
        // Nothing moves before the drop.
        QCOMPARE(order(*window), movedOrder(5, 1, 0));

        drag.release();
        QCOMPARE(order(*window), movedOrder(5, from, to));
        QVERIFY(!line->isVisible());
        QVERIFY(!window->findChild<QWidget*>("dragPicture")->isVisible());
        QVERIFY(window->isWindowModified());
        // Shown where it was dropped, named for its new place.
        QCOMPARE(rowAt(*window, to).id, QString("q%1").arg(from));
        QCOMPARE(rowAt(*window, to).box->accessibleName(), QString("Question %1").arg(to + 1));

        // One drop, one step: undo puts it back, redo moves it again.
        auto* undo = window->findChild<QAction*>("undoAction");
        QCOMPARE(undo->text(), QString("Undo moving a question"));
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(order(*window), movedOrder(5, 1, 0));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!window->isWindowModified());
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(order(*window), movedOrder(5, from, to));
    }

    // A drag that ends where it started, one taken back with Escape, and a press without a drag
    // change nothing and leave no step.
    void dragThatMovesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("dropped on its own place") << "own place";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("click without moving") << "click";
        QTest::newRow("the form changed under the drag") << "undo";
    }
    void dragThatMovesNothing() {
        QFETCH(QString, how);
        openForm(5);
        QTest::mouseClick(rowChild<QPushButton>(*window, 4, "moveUpButton"), Qt::LeftButton);
        const QStringList before = order(*window);
        Drag drag(*window, 1);
        if (how == "own place") {
            QWidget* view = editorScroll(*window)->viewport();
            drag.moveTo(rowAt(*window, 1).box->mapTo(view, QPoint(0, 6)).y());
            QVERIFY(!indicatorOf(*window)->isVisible());
        } else if (how == "escape") {
            drag.moveTo(gapInView(*window, 3));
            QVERIFY(indicatorOf(*window)->isVisible());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget*>(window.get()),
                            Qt::Key_Escape);
            QVERIFY(!indicatorOf(*window)->isVisible());
        } else if (how == "undo") {
            // Not from a key (which ends a drag anyway): the form changing under the drag, as a
            // merge arriving would change it.
            drag.moveTo(gapInView(*window, 3));
            window->findChild<QAction*>("undoAction")->trigger();
            QVERIFY(!indicatorOf(*window)->isVisible());
        }
        drag.release();
        QCOMPARE(order(*window), how == "undo" ? movedOrder(5, 1, 0) : before);
        QVERIFY(!window->findChild<QWidget*>("dragPicture")->isVisible());
        // Only the keyboard's move before it is there to undo.
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(order(*window), movedOrder(5, 1, 0));
        QVERIFY(!window->findChild<QAction*>("undoAction")->isEnabled());
    }

    // A key other than Escape during a drag ends it and does what it does (a save would hold the
    // editor's input before the button is let go): here a character typed into a question.
    void keyDuringDragEndsIt() {
        openForm(5);
        QLineEdit* label = rowAt(*window, 0).labelEdit;
        label->setFocus();
        Drag drag(*window, 1);
        drag.moveTo(gapInView(*window, 3));
        QVERIFY(indicatorOf(*window)->isVisible());
        QTest::keyClick(label, Qt::Key_Exclam);
        QVERIFY(!indicatorOf(*window)->isVisible());
        QCOMPARE(label->text(), QString("Question number 1!"));
        drag.moveTo(gapInView(*window, 2));
        drag.release();
        QCOMPARE(order(*window), movedOrder(5, 1, 0));
    }

    // Held at the bottom edge of the view, the view scrolls down through rows that were not
    // built; dropped there, the question lands by the row under the pointer, one undo away.
    void edgeScrollsIntoRowsNotBuilt() {
        openForm(2000);
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!editorOf(*window).row(0).box->isHidden());
        const int builtAtFirst = int(window->findChildren<QGroupBox*>().size());
        QWidget* view = editorScroll(*window)->viewport();

        Drag drag(*window, 1);
        drag.moveTo(view->height() - 4);
        // Ten screens on, far beyond the rows built at first; the line follows the rows coming
        // under the still pointer.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 10 * view->height(), 20000);
        QWidget* line = indicatorOf(*window);
        QVERIFY(line->isVisible());
        const int lineInView = line->mapTo(view, QPoint(0, 0)).y();
        // At the gap nearest the pointer, at most a card away.
        QVERIFY2(std::abs(lineInView - (view->height() - 4)) < rowAt(*window, 2).box->height(),
                 qPrintable(QString::number(lineInView)));
        drag.moveTo(view->height() / 2);
        const int scrolled = bar->value();
        // Away from the edge, the view stays.
        QVERIFY(!QTest::qWaitFor([&] { return bar->value() != scrolled; }, 100));

        // The row under the pointer, where the question lands (built a moment after the view
        // stopped, on a busy machine).
        // The pointer may be in the gap between two cards: the card just above or below it then.
        const int gap = child<QWidget>(window.get(), "fieldsBox")->layout()->spacing();
        const auto rowUnderPointer = [view, gap] {
            QWidget* widget = nullptr;
            for (int dy : {0, -gap, gap}) {
                widget = view->childAt(view->width() / 2, view->height() / 2 + dy);
                while (widget && !qobject_cast<QGroupBox*>(widget))
                    widget = widget->parentWidget();
                if (widget)
                    break;
            }
            return widget;
        };
        QTRY_VERIFY(rowUnderPointer());
        QWidget* under = rowUnderPointer();
        const int underIndex = documentOf(*window).indexOf(editorOf(*window).questionIdOf(under));
        QVERIFY(underIndex > builtAtFirst);
        drag.release();
        const int landed = documentOf(*window).indexOf("q2");
        QVERIFY2(std::abs(landed - underIndex) <= 1,
                 qPrintable(QString("landed at %1, under %2").arg(landed).arg(underIndex)));
        QCOMPARE(order(*window), movedOrder(2000, 2, landed));
        // In view where it was dropped, once laid out.
        QWidget* moved = rowAt(*window, landed).box;
        QTRY_VERIFY(
            view->rect().intersects(QRect(moved->mapTo(view, QPoint(0, 0)), moved->size())));

        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(order(*window), movedOrder(2000, 1, 0));
        QVERIFY(!window->findChild<QAction*>("undoAction")->isEnabled());
    }

    // And back up: at the top edge the view scrolls up, and the question can land first.
    void topEdgeScrollsUp() {
        openForm(60);
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QWidget* view = editorScroll(*window)->viewport();
        Drag drag(*window, 58);
        drag.moveTo(2);
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() == 0, 30000);
        // Above the first row.
        drag.moveTo(rowAt(*window, 0).box->mapTo(view, QPoint(0, 2)).y());
        drag.release();
        QCOMPARE(order(*window), movedOrder(60, 59, 0));
    }
};

WORKSPACE_TEST(RowDragTest)
#include "tst_rowdrag.moc"
