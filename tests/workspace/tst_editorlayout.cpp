// What the editor shows where: the feedback line in view wherever the form is scrolled, and every
// control fitting a small window.
#include "workspacefixture.h"

#include "service/session.h"
#include "style/colors.h"

#include <QAbstractSlider>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

QJsonArray questions(int count) {
    QJsonArray fields;
    for (int i = 1; i <= count; ++i) {
        fields.append(QJsonObject{{"id", QString("q%1").arg(i)},
                                  {"type", i % 3 == 0 ? "checkboxes" : "short_text"},
                                  {"label", QString("Question number %1").arg(i)},
                                  {"options", QJsonArray{"Yes", "No"}}});
    }
    return fields;
}

// The whole of widget shows inside the window, not hidden behind the editor's scrolling.
bool wholeInWindow(QWidget* widget) {
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->isVisible() && widget->window()->rect().contains(inWindow) &&
           widget->visibleRegion().boundingRect() == widget->rect();
}

// Saves a picture of the window when VELLORA_RENDER_DIR names a folder, to look at.
void render(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("VELLORA_RENDER_DIR");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

class EditorLayoutTest : public QObject {
    Q_OBJECT
private slots:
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
        peer.addForm("long", "Long form", 0, questions(2000));
        if (fails)
            peer.server.on("PUT", "/api/forms/long", failing("500 with detail"));
        auto window = showWindow();
        window->refresh("long");
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QScrollBar* bar = child<QScrollArea>(window.get(), "editorScroll")->verticalScrollBar();
        bar->triggerAction(scrolledDown ? QAbstractSlider::SliderToMaximum
                                        : QAbstractSlider::SliderToMinimum);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QVERIFY(scrolledDown ? bar->value() > 0 : bar->value() == 0);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence::Save);

        auto* feedback = child<QLabel>(window.get(), "feedbackLabel");
        QCOMPARE(feedback->text(), fails ? QString("Something broke.") : QString("Saved"));
        QVERIFY(wholeInWindow(feedback));
        // Next to the status badge.
        auto* badge = child<QLabel>(window.get(), "statusBadge");
        QVERIFY(qAbs(feedback->mapTo(window.get(), QPoint(0, 0)).y() -
                     badge->mapTo(window.get(), QPoint(0, 0)).y()) < badge->height());
        feedback->ensurePolished();
        const QColor shown = feedback->palette().color(QPalette::WindowText);
        QCOMPARE(shown == QColor(Colors::kDanger), fails);
        render(window.get(), fails ? "feedback-failure" : "feedback");
    }
};

WORKSPACE_TEST(EditorLayoutTest)
#include "tst_editorlayout.moc"
