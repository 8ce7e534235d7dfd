// The editor's frame: the header's top line (the title, the status, Publish and Save) whole in
// small and mirrored windows, the title editing from there as it did on the page, and the page's
// cards drawn as the form's public page draws them.
#include "workspacefixture.h"

#include "service/session.h"
#include "session/formsession.h"
#include "style/metrics.h"
#include "style/theme.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtMath>

using Style::Role;

namespace {

QJsonArray questions(int count) {
    return numberedQuestions(count, [](int n) { return n % 3 == 0 ? "choice" : "short_text"; });
}

QRect placeIn(QWidget* widget, QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

// What part of widget the page shows, in the widget's own pixels.
QImage drawnOnPage(QWidget* page, QWidget* widget) {
    const QImage shot = page->grab(placeIn(widget, page)).toImage();
    return shot.scaled(widget->size());
}

void activate(MainWindow& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class EditorFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    // The title, the status pill, Publish and Save share the header's top line, in reading order,
    // each whole and unclipped, in every language; the title yields the width, the buttons keep
    // their text.
    void topLineStaysWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("longTitle");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("language");
        QTest::newRow("640x480, long title") << QSize(640, 480) << true << false << false << "";
        QTest::newRow("640x480, short title") << QSize(640, 480) << false << false << false << "";
        QTest::newRow("576x432, long title, offline")
            << QSize(576, 432) << true << false << true << "";
        QTest::newRow("640x480, long title, mirrored")
            << QSize(640, 480) << true << true << false << "";
        QTest::newRow("576x432, mirrored, offline")
            << QSize(576, 432) << true << true << true << "";
        QTest::newRow("1080x720, short title") << QSize(1080, 720) << false << false << false << "";
        QTest::newRow("German, 640x480") << QSize(640, 480) << true << false << false << "de";
        QTest::newRow("German, 576x432, offline")
            << QSize(576, 432) << true << false << true << "de";
        QTest::newRow("Arabic, 576x432, offline")
            << QSize(576, 432) << true << true << true << "ar";
    }
    void topLineStaysWhole() {
        QFETCH(QSize, size);
        QFETCH(bool, longTitle);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, offline);
        QFETCH(QString, language);
        const DirectionFor direction(rightToLeft);
        const LanguageFor speaking(language);
        FormsPeer peer;
        const QString title = longTitle ? "A rather long form title that goes on about the staff "
                                          "survey of the second half of the year"
                                        : "Poll";
        peer.addForm("f1", title, 0, questions(4), true);
        auto window = showWindow();
        window->resize(size);
        window->refresh("f1");
        settle(*window);
        if (offline) {
            peer.server.on("PUT", "/api/forms/f1", failing("no connection"));
            click(*window, "headerSaveButton");
            QTRY_VERIFY(child<QLabel>(window.get(), "offlineStatus")->isVisible());
        }
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        // The window was not made wider to hold the header.
        QCOMPARE(window->size(), size);

        auto* header = child<QWidget>(window.get(), "editorHeader");
        auto* titleEdit = child<QLineEdit>(window.get(), "titleEdit");
        QVERIFY(header->isAncestorOf(titleEdit));
        QCOMPARE(titleEdit->text(), title);
        const QList<QWidget*> line{titleEdit, child<QWidget>(window.get(), "statusBadge"),
                                   child<QWidget>(window.get(), "publishButton"),
                                   child<QWidget>(window.get(), "headerSaveButton")};
        const int middle = placeIn(titleEdit, header).center().y();
        int previousEdge = rightToLeft ? header->width() : 0;
        for (QWidget* part : std::as_const(line)) {
            const QString name = part->objectName();
            const QRect place = placeIn(part, header);
            QVERIFY2(part->isVisible(), qPrintable(name));
            QVERIFY2(header->rect().contains(place), qPrintable(name + " is cut"));
            QVERIFY2(part->visibleRegion().boundingRect() == part->rect(),
                     qPrintable(name + " is covered"));
            QVERIFY2(qAbs(place.center().y() - middle) <= 1, qPrintable(name + " is off the line"));
            // One after the other as they read, the leading edge first.
            if (rightToLeft) {
                QVERIFY2(place.right() < previousEdge, qPrintable(name + " is out of order"));
                previousEdge = place.left();
            } else {
                QVERIFY2(place.left() > previousEdge, qPrintable(name + " is out of order"));
                previousEdge = place.right();
            }
            if (auto* button = qobject_cast<QPushButton*>(part)) {
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(name + " is squeezed"));
                QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
            }
        }
        QCOMPARE(child<QPushButton>(window.get(), "publishButton")->text(),
                 QCoreApplication::translate("EditorHeader", "Unpublish"));
        // The title takes what the others leave, never less than a few words' room.
        QVERIFY(titleEdit->width() >= titleEdit->minimumSizeHint().width());
        QVERIFY(titleEdit->minimumSizeHint().width() >=
                5 * titleEdit->fontMetrics().averageCharWidth());
        if (size.width() >= 1000)
            QVERIFY(titleEdit->width() > titleEdit->sizeHint().width());
        QCOMPARE(titleEdit->cursorPosition(), 0);

        // The line under it, with the offline badge: nothing of it overlaps the top line; the
        // actions either show or wait under More.
        const int topLineBottom = placeIn(titleEdit, header).bottom();
        auto* more = child<QToolButton>(window.get(), "moreActionsButton");
        auto* offlineStatus = child<QLabel>(window.get(), "offlineStatus");
        QCOMPARE(offlineStatus->isVisible(), offline);
        if (offline)
            QVERIFY(offlineStatus->width() >= offlineStatus->sizeHint().width());
        for (const char* name : {"undoButton", "offlineStatus", "feedbackLabel", "responsesButton",
                                 "duplicateButton", "deleteButton", "moreActionsButton"}) {
            auto* part = child<QWidget>(window.get(), name);
            if (!part->isVisible())
                continue;
            const QRect place = placeIn(part, header);
            QVERIFY2(place.top() > topLineBottom, name);
            QVERIFY2(header->rect().contains(place), name);
        }
        // What the last save said shows whole; a long message takes the header's width under the
        // actions rather than stacking up word by word beside them.
        auto* feedback = child<QLabel>(window.get(), "feedbackLabel");
        if (offline) {
            const int lines = qCeil(double(feedback->heightForWidth(feedback->width())) /
                                    feedback->fontMetrics().lineSpacing());
            QVERIFY(feedback->height() >= feedback->heightForWidth(feedback->width()));
            QVERIFY2(lines <= 2, qPrintable(QString::number(lines) + " lines"));
        }
        QCOMPARE(more->isVisible(), !child<QWidget>(window.get(), "deleteButton")->isVisible());
        QVERIFY(child<QWidget>(window.get(), "responsesButton")->isVisible() || more->isVisible());
    }

    // From the header the title edits as it did on the page: typing is a step that undo takes
    // back into it, the view staying where the user scrolled; Ctrl+Home and Ctrl+End still go to
    // the questions from it; a re-open keeps its caret.
    void titleEditsFromTheHeader() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(60));
        auto window = showWindow();
        window->resize(900, 600);
        window->refresh("f1");
        settle(*window);
        activate(*window);
        auto* scroll = child<QScrollArea>(window.get(), "editorScroll");
        QScrollBar* bar = scroll->verticalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        const int scrolled = bar->value();
        QVERIFY(scrolled > 0);

        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        QTest::mouseClick(title, Qt::LeftButton, {}, title->rect().center());
        QCOMPARE(QApplication::focusWidget(), title);
        QTest::keyClick(title, Qt::Key_End);
        QTest::keyClicks(title, " 2027");
        QCOMPARE(documentOf(*window).content().title, QString("Survey 2027"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(bar->value(), scrolled);

        rowAt(*window, 59).labelEdit->setFocus();
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(title->text(), QString("Survey"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(QApplication::focusWidget(), title);
        // Always in view: nothing scrolls to show it.
        QCOMPARE(bar->value(), scrolled);
        QVERIFY(title->visibleRegion().boundingRect() == title->rect());
        QTest::keySequence(window.get(), QKeySequence::Redo);
        QCOMPARE(title->text(), QString("Survey 2027"));

        QTest::keyClick(title, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), rowAt(*window, 0).labelEdit);
        QCOMPARE(bar->value(), 0);
        title->setFocus();
        QTest::keyClick(title, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), rowAt(*window, 59).labelEdit);

        // Opened again (the list's reload, a merge): the keys and the caret stay in the title.
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QVERIFY(!window->isWindowModified());
        title->setFocus();
        title->setCursorPosition(3);
        window->refresh("f1");
        settle(*window);
        QTRY_COMPARE(QApplication::focusWidget(), title);
        QCOMPARE(title->cursorPosition(), 3);
    }

    // A change made elsewhere leaves the keys, the caret and the selection in the title, as in
    // the form's other fields.
    void titleKeepsItsPlaceThroughAChangeElsewhere() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(3));
        auto window = showWindow();
        window->findChild<FormSession*>()->setWatchInterval(std::chrono::milliseconds(40));
        activate(*window);
        window->refresh("f1");
        settle(*window);
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        title->setFocus();
        title->setSelection(0, 3);
        QCOMPARE(title->selectedText(), QString("Sur"));

        peer.changeForm("f1", {{"title", "Survey 2027"}});
        QTRY_COMPARE(title->text(), QString("Survey 2027"));
        QVERIFY(title->hasFocus());
        QCOMPARE(title->selectedText(), QString("Sur"));
        QCOMPARE(title->cursorPosition(), 3);
        QVERIFY(!window->isWindowModified());
    }

    // The page is the window's tint; each question is a Surface card with a Border edge and
    // rounded corners, no title; the head card has the brand's band on top and holds the
    // description; question texts are semibold; in both appearances.
    void cardsLookLikeTheFormsPage_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void cardsLookLikeTheFormsPage() {
        QFETCH(bool, dark);
        const AppearanceFor appearance(dark);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(3), false, "Tell us");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        const QColor window_ = Style::Theme::color(Role::Window);
        const QColor surface = Style::Theme::color(Role::Surface);
        const QColor border = Style::Theme::color(Role::Border);
        const QColor brand = Style::Theme::color(Role::Brand);
        auto* page = child<QWidget>(window.get(), "editorPage");

        for (int i = 0; i < 3; ++i) {
            QGroupBox* box = rowAt(*window, i).box;
            QVERIFY(box->title().isEmpty());
            const QImage card = drawnOnPage(page, box);
            const int w = card.width();
            const int h = card.height();
            // The rounded corner shows the page.
            QCOMPARE(at(card, 0, 0), window_);
            QCOMPARE(at(card, w - 1, h - 1), window_);
            QCOMPARE(at(card, 0, h / 2), border);
            QCOMPARE(at(card, w - 1, h / 2), border);
            QCOMPARE(at(card, w / 2, 0), border);
            // Inside the edge, in the padding above the question's first line.
            QCOMPARE(at(card, w / 2, 4), surface);
            QVERIFY(box->contentsRect().top() >= 1);
            // The question's text is semibold; the description is not.
            QCOMPARE(rowAt(*window, i).labelEdit->font().weight(), QFont::DemiBold);
        }
        // Between two cards, the page.
        const QRect first = placeIn(rowAt(*window, 0).box, page);
        const QRect second = placeIn(rowAt(*window, 1).box, page);
        QVERIFY(second.top() - first.bottom() > 4);
        const QImage gap = page->grab(QRect(first.left(), first.bottom() + 1, first.width(),
                                            second.top() - first.bottom() - 1))
                               .toImage();
        QCOMPARE(at(gap, gap.width() / 2, gap.height() / 2), window_);

        auto* head = child<QWidget>(window.get(), "headCard");
        auto* description = child<QLineEdit>(window.get(), "descriptionEdit");
        QVERIFY(head->isAncestorOf(description));
        QCOMPARE(description->text(), QString("Tell us"));
        QVERIFY(description->font().weight() < QFont::DemiBold);
        QVERIFY(placeIn(head, page).bottom() < first.top());
        const QImage shown = drawnOnPage(page, head);
        const int w = shown.width();
        QCOMPARE(at(shown, 0, 0), window_);
        QCOMPARE(at(shown, w / 2, 0), brand);
        QCOMPARE(at(shown, w / 2, Style::kCardBand - 1), brand);
        QCOMPARE(at(shown, w / 2, Style::kCardBand + 2), surface);
        QCOMPARE(at(shown, 0, shown.height() / 2), border);
        // The card's padding starts below the band, as wide as at its sides.
        const QRect hint = placeIn(child<QWidget>(window.get(), "descriptionHint"), head);
        QCOMPARE(hint.top() - Style::kCardBand, hint.left());
        // The description sits below the band, inside the card.
        QVERIFY(placeIn(description, head).top() > Style::kCardBand);
        QVERIFY(head->rect().contains(placeIn(description, head)));
    }

    // A question's text keeps its weight and follows the window's font size.
    void questionTextFollowsTheFont() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(2));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QLineEdit* label = rowAt(*window, 0).labelEdit;
        const QFont before = QApplication::font();
        QCOMPARE(label->font().pointSizeF(), before.pointSizeF());
        QFont larger = before;
        larger.setPointSizeF(before.pointSizeF() + 4);
        {
            const FontFor largerFont(larger);
            QTRY_COMPARE(label->font().pointSizeF(), larger.pointSizeF());
            QCOMPARE(label->font().weight(), QFont::DemiBold);
        }
        QTRY_COMPARE(label->font().pointSizeF(), before.pointSizeF());
    }
};

WORKSPACE_TEST(EditorFrameTest)
#include "tst_editorframe.moc"
