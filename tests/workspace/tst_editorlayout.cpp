// What the editor shows where: the feedback line in view wherever the form is scrolled, and every
// control fitting a small window.
#include "workspacefixture.h"

#include "service/session.h"
#include "style/theme.h"
#include "workspace/actionbar.h"

#include <QAbstractSlider>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Numbers divisible by three become checkboxes and the rest short text, so a long form mixes both
// kinds of row.
QJsonArray questions(int count) {
    return numberedQuestions(count, [](int n) { return n % 3 == 0 ? "checkbox" : "short_text"; });
}

// The whole of widget shows inside the window, not hidden behind the editor's scrolling.
bool wholeInWindow(QWidget* widget) {
    // Lying within the window's rectangle isn't enough: a widget scrolled out of its viewport can
    // still map to a point inside the window. The visible region is clipped by the parents, so its
    // bounds equal the widget's own rectangle only when no edge is cut off.
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && widget->window()->rect().contains(inWindow) &&
           widget->visibleRegion().boundingRect() == widget->rect();
}

// Saves a picture of the window when VELLORA_RENDER_DIR names a folder, to look at.
void render(QWidget* window, const QString& name) {
    // With the variable unset the folder is empty and no picture is taken. The result of saving is
    // ignored, so a folder that can't be written to doesn't fail a test.
    const QString folder = qEnvironmentVariable("VELLORA_RENDER_DIR");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

class EditorLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row as well as every test, so the token is set before any window is
    // made.
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void feedbackShowsWhereverTheFormIsScrolled_data() {
        QTest::addColumn<bool>("scrolledDown");
        QTest::addColumn<bool>("fails");
        QTest::newRow("at the top") << false << false;
        QTest::newRow("at the end") << true << false;
        QTest::newRow("at the end, failing") << true << true;
    }
    void feedbackShowsWhereverTheFormIsScrolled() {
        QFETCH(bool, scrolledDown);
        QFETCH(bool, fails);
        FormsPeer peer;
        // Long enough to need scrolling, which the rows at the end depend on.
        peer.addForm("long", "Long form", 0, questions(2000));
        if (fails)
            peer.server.on("PUT", "/api/forms/long", failing("500 with detail"));
        auto window = showWindow();
        window->refresh("long");
        settle(*window);
        // The scroll range is only used once the rows are built, and the wait is repeated after
        // the jump, so the position is read when building is over.
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QScrollBar* bar = child<QScrollArea>(window.get(), "editorScroll")->verticalScrollBar();
        bar->triggerAction(scrolledDown ? QAbstractSlider::SliderToMaximum
                                        : QAbstractSlider::SliderToMinimum);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        // Guards the premise: if the form didn't scroll, the rows at the end would pass while
        // testing the same thing as the one at the top.
        QVERIFY(scrolledDown ? bar->value() > 0 : bar->value() == 0);

        // A shortcut only fires in the active window, so the key sequence has to wait for
        // activation.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence::Save);
        auto* feedback = child<QLabel>(window.get(), "feedbackLabel");
        // While the save is under way, and once it has answered.
        QCOMPARE(feedback->text(), QString("Saving…"));
        QVERIFY(wholeInWindow(feedback));
        settle(*window);
        QCOMPARE(feedback->text(), fails ? QString("Something broke.") : QString("Saved"));
        QVERIFY(wholeInWindow(feedback));
        // In the header, on the line under the title and the status badge, beside undo.
        auto* header = child<QWidget>(window.get(), "editorHeader");
        QVERIFY(header->isAncestorOf(feedback));
        auto* badge = child<QLabel>(window.get(), "statusBadge");
        auto* undo = child<QWidget>(window.get(), "undoButton");
        // Heights are compared in window coordinates, as the widgets may have different parents.
        const auto middle = [&window](QWidget* widget) {
            return widget->mapTo(window.get(), widget->rect().center()).y();
        };
        // Below the badge's lower edge, not merely lower than its middle: with a badge 20 high
        // centred at 30, the feedback's middle must be past 40.
        QVERIFY(middle(feedback) > middle(badge) + badge->height() / 2);
        QVERIFY(qAbs(middle(feedback) - middle(undo)) < undo->height() / 2);
        // A style may set the palette only when the widget is polished, so that is forced before
        // the colour is read.
        feedback->ensurePolished();
        const QColor shown = feedback->palette().color(QPalette::WindowText);
        // Checks both ways: a failure must have the danger colour and a success must not.
        QCOMPARE(shown == Style::Theme::color(Style::Role::Danger), fails);
        render(window.get(), fails ? "feedback-failure" : "feedback");
    }

    // Nothing is cut and nothing scrolls sideways in a small window, whatever the header holds.
    void fitsASmallWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("language");
        // The window's own first size on a 640×480 screen.
        QTest::newRow("576x432") << QSize(576, 432) << false << "";
        QTest::newRow("640x480") << QSize(640, 480) << false << "";
        QTest::newRow("640x480 offline") << QSize(640, 480) << true << "";
        QTest::newRow("1080x720") << QSize(1080, 720) << false << "";
        QTest::newRow("German 640x480 offline") << QSize(640, 480) << true << "de";
        QTest::newRow("Arabic 576x432 offline") << QSize(576, 432) << true << "ar";
    }
    void fitsASmallWindow() {
        QFETCH(QSize, size);
        QFETCH(bool, offline);
        QFETCH(QString, language);
        // Made before the window and kept in a named variable, so it is in place while the window
        // is built and is destroyed after it.
        const LanguageFor speaking(language);
        FormsPeer peer;
        const QString title = "A rather long form title that goes on about the staff survey of the "
                              "second half of the year";
        peer.addForm("f1", title, 2, questions(6), true, "Tell us what you think");
        auto window = showWindow();
        window->resize(size);
        window->refresh("f1");
        settle(*window);
        // A save that finds no connection brings up the offline status, which then takes its share
        // of the room.
        if (offline) {
            peer.server.on("PUT", "/api/forms/f1", failing("no connection"));
            click(*window, "saveButton");
            QVERIFY(child<QLabel>(window.get(), "offlineStatus")->isVisible());
        }
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        // Lets layout events already posted run before anything is measured.
        QTest::qWait(0);

        // For example "editor-640x480-offline-de" for the German row; an empty language adds
        // nothing.
        render(window.get(), QString("editor-%1x%2%3%4")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(offline ? "-offline" : "")
                                 .arg(language.isEmpty() ? QString() : "-" + language));
        auto* scroll = child<QScrollArea>(window.get(), "editorScroll");
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QWidget* pane = child<QWidget>(window.get(), "editorPane");
        const QRect paneRect = pane->rect();
        // Searches all depths, so controls inside the scroll area count too. Widgets that take no
        // focus, such as plain labels, are passed over.
        for (QWidget* control : pane->findChildren<QWidget*>()) {
            if (!control->isVisible() || !control->focusPolicy())
                continue;
            // Only left and right are checked, since the form may scroll vertically. QRect's right
            // edge is inclusive: in a pane 576 wide, a control at 500 with width 76 ends at 575
            // and just fits.
            const QRect at(control->mapTo(pane, QPoint(0, 0)), control->size());
            QVERIFY2(at.left() >= 0 && at.right() <= paneRect.right(),
                     qPrintable(control->objectName() + " is cut"));
            // A button's text fits it.
            if (auto* button = qobject_cast<QPushButton*>(control))
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                         qPrintable(button->objectName() + " is squeezed"));
        }
        // The form's actions that don't fit wait under More.
        auto* more = child<QToolButton>(window.get(), "moreActionsButton");
        const bool allShown = child<QPushButton>(window.get(), "deleteButton")->isVisible();
        QCOMPARE(more->isVisible(), !allShown);
        // The link starts where it starts, and so does the title.
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->cursorPosition(), 0);
        // A line edit scrolls to keep its cursor in view, so a cursor left at the end of a long
        // text would hide the beginning.
        QCOMPARE(child<QLineEdit>(window.get(), "shareLinkEdit")->cursorPosition(), 0);
        QCOMPARE(child<QLineEdit>(window.get(), "descriptionEdit")->cursorPosition(), 0);
        // Index 5 is the last of the six questions.
        QCOMPARE(rowAt(*window, 5).labelEdit->cursorPosition(), 0);
    }

    // Buttons that don't fit go under More, from the last one on, and work from there.
    void actionsOverflowIntoMore() {
        // The host has no layout, so the widths given to the bar below stay as set.
        QWidget host;
        auto* bar = new ActionBar(&host);
        QList<QPushButton*> buttons;
        int pressed = -1;
        for (const char* text : {"Responses", "Unpublish", "Duplicate", "Delete"}) {
            auto* button = new QPushButton(text);
            // Taken before the button is appended, so it matches the button's place in the list: 0
            // for Responses, 3 for Delete.
            const int index = int(buttons.size());
            connect(button, &QPushButton::clicked, this, [&pressed, index] { pressed = index; });
            bar->addButton(button);
            buttons << button;
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* more = bar->findChild<QToolButton*>("moreActionsButton");
        // Exactly enough room, one pixel too little, and the least the bar allows. The middle one
        // catches an off-by-one in deciding what fits.
        for (const int width : {bar->sizeHint().width(), bar->sizeHint().width() - 1,
                                bar->minimumSizeHint().width()}) {
            bar->resize(width, bar->sizeHint().height());
            int shown = 0;
            for (QPushButton* button : std::as_const(buttons)) {
                if (button->isVisible()) {
                    // A gap fails here: were Unpublish hidden but Duplicate visible, Duplicate's
                    // index 2 would meet a count of 1.
                    QCOMPARE(shown, int(buttons.indexOf(button))); // the first ones stay
                    QVERIFY(button->geometry().right() < more->geometry().left() ||
                            !more->isVisible());
                    ++shown;
                }
            }
            QCOMPARE(more->isVisible(), shown < buttons.size());
            // A hidden button can't take focus, so More stands in for it.
            QCOMPARE(bar->focusTargetFor(buttons.last()),
                     shown < buttons.size() ? static_cast<QWidget*>(more) : buttons.last());
            if (width == bar->sizeHint().width())
                QCOMPARE(shown, 4);
        }
        // At the least, every button is in the menu; the menu presses them.
        QMenu* menu = more->menu();
        // The signal is emitted by hand in place of opening the menu. The bar still has the loop's
        // last width, its minimum.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({"Responses", "Unpublish", "Duplicate", "Delete"}));
        buttons[2]->setEnabled(false);
        // Emitted again so the menu can pick up the disabled button; its actions are then fetched
        // afresh, not reused from before.
        emit menu->aboutToShow();
        QVERIFY(!menu->actions()[2]->isEnabled());
        // Triggering Delete's action must reach the button's own clicked signal, which turns
        // pressed from -1 to 3.
        menu->actions()[3]->trigger();
        QCOMPARE(pressed, 3);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// at the end.
WORKSPACE_TEST(EditorLayoutTest)
#include "tst_editorlayout.moc"
