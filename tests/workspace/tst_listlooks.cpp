// The forms list's rows (title, then a quieter line with the status pill and the count), its
// selection in the chosen accent, and the workspace's empty states: no forms yet, no forms match,
// a form without questions. Each names the next step.
#include "workspacefixture.h"

#include "service/session.h"
#include "session/formlistmodel.h"
#include "style/palette.h"
#include "style/theme.h"
#include "workspace/formlistdelegate.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

using Style::Role;
using Style::Theme;

namespace {

QListView* listOf(MainWindow& window) {
    return window.findChild<QListView*>("formList");
}

// Pixels of row's rectangle in the list that have exactly the colour of role.
int pixelsOf(MainWindow& window, int row, Role role) {
    QListView* list = listOf(window);
    const QImage shot = list->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect area = list->visualRect(list->model()->index(row, 0));
    const QRgb wanted = Theme::color(role).rgb();
    int count = 0;
    for (int y = int(area.top() * ratio); y < int((area.bottom() + 1) * ratio); ++y)
        for (int x = int(area.left() * ratio); x < int((area.right() + 1) * ratio); ++x)
            count += shot.pixel(x, y) == wanted;
    return count;
}

} // namespace

class ListLooksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() {
        QVERIFY(!modalAnswersPending());
        Theme::instance()->setAccent(QColor());
    }

    // Each row says whether its form is live, where the list says so; screen readers hear it.
    void rowsShowStatusAndCount() {
        FormsPeer peer;
        peer.server.on("GET", "/api/forms", FakeServer::Reply::json(R"({"forms":[
            {"id":"a","title":"Open survey","response_count":3,"published":true},
            {"id":"b","title":"Still a draft","response_count":1,"published":false},
            {"id":"c","title":"Unsaid","response_count":0}]})"));
        auto window = showWindow();
        QListView* list = listOf(*window);
        QAbstractItemModel* model = list->model();
        QTRY_COMPARE(model->rowCount(), 3);
        const QList<QVariant> published = {true, false, QVariant()};
        const QStringList pills = {"Live", "Draft", ""};
        const QStringList spoken = {"Open survey, Live, 3 responses",
                                    "Still a draft, Draft, 1 response", "Unsaid, 0 responses"};
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = model->index(row, 0);
            QCOMPARE(index.data(FormListModel::PublishedRole), published[row]);
            QCOMPARE(FormListDelegate::pillText(index), pills[row]);
            QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), spoken[row]);
        }
        // The pills are drawn, each in its own colours, and no pill where the list said nothing.
        QVERIFY(pixelsOf(*window, 0, Role::LivePill) > 20);
        QCOMPARE(pixelsOf(*window, 0, Role::DraftPill), 0);
        QVERIFY(pixelsOf(*window, 1, Role::DraftPill) > 20);
        QCOMPARE(pixelsOf(*window, 1, Role::LivePill), 0);
        QCOMPARE(pixelsOf(*window, 2, Role::LivePill) + pixelsOf(*window, 2, Role::DraftPill), 0);
        // Padded: two lines and room around them; separated by a rule in the separator colour.
        const int lines = 2 * list->fontMetrics().height();
        QVERIFY(list->visualRect(model->index(0, 0)).height() >= lines + 16);
        QVERIFY(pixelsOf(*window, 1, Role::Separator) > 20);
        // The tooltip still holds the whole title; the display text is as before.
        QCOMPARE(listText(*window, 0), QString("Open survey\n3 responses"));
    }

    // The open form's row is filled with the highlight: the chosen accent, which a swatch
    // changes at once.
    void selectionIsTheAccent() {
        FormsPeer peer;
        peer.addForm("a", "Survey", 2);
        peer.addForm("b", "Poll");
        auto window = showWindow();
        window->refresh("a");
        QTRY_COMPARE(documentOf(*window).id(), QString("a"));
        QVERIFY(pixelsOf(*window, 0, Role::Highlight) > 200);
        QCOMPARE(pixelsOf(*window, 1, Role::Highlight), 0);
        const QColor before = Theme::color(Role::Highlight);
        Theme::instance()->setAccent(QColor("#0F8F8F"));
        QVERIFY(Theme::color(Role::Highlight) != before);
        QVERIFY(pixelsOf(*window, 0, Role::Highlight) > 200);
    }

    // Publishing and unpublishing the open form changes its row's pill without a reload.
    void publishingChangesThePill() {
        FormsPeer peer;
        peer.addForm("a", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        auto window = showWindow();
        window->refresh("a");
        QTRY_COMPARE(documentOf(*window).id(), QString("a"));
        const QModelIndex row = listOf(*window)->model()->index(0, 0);
        QCOMPARE(FormListDelegate::pillText(row), QString("Draft"));
        click(*window, "publishButton");
        QTRY_COMPARE(FormListDelegate::pillText(row), QString("Live"));
        QVERIFY(pixelsOf(*window, 0, Role::LivePill) > 20);
        answerBox(QMessageBox::Yes);
        click(*window, "publishButton");
        QTRY_COMPARE(FormListDelegate::pillText(row), QString("Draft"));
    }

    // A service whose list says nothing of publishing: a form's pill shows once it was opened,
    // follows publishing, and stays through the reloads.
    void listWithoutStatusLearnsIt() {
        FormsPeer peer;
        peer.addForm("a", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        peer.addForm("b", "Poll", 0, {}, true);
        peer.server.on("GET", "/api/forms", [&peer](const FakeServer::Request& request) {
            FakeServer::Reply reply = peer.serve(request);
            QJsonObject body = QJsonDocument::fromJson(reply.body).object();
            QJsonArray forms;
            for (const QJsonValue& form : body.value("forms").toArray()) {
                QJsonObject summary = form.toObject();
                summary.remove("published");
                forms.append(summary);
            }
            return FakeServer::Reply::json(QJsonObject{{"forms", forms}});
        });
        auto window = showWindow();
        QAbstractItemModel* model = listOf(*window)->model();
        QTRY_COMPARE(model->rowCount(), 2);
        QCOMPARE(FormListDelegate::pillText(model->index(0, 0)), QString());
        QCOMPARE(FormListDelegate::pillText(model->index(1, 0)), QString());
        window->refresh("a");
        QTRY_COMPARE(documentOf(*window).id(), QString("a"));
        QCOMPARE(FormListDelegate::pillText(model->index(0, 0)), QString("Draft"));
        click(*window, "publishButton");
        QTRY_COMPARE(documentOf(*window).isPublished(), true);
        QCOMPARE(FormListDelegate::pillText(model->index(0, 0)), QString("Live"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSignalSpy reloaded(model, &QAbstractItemModel::modelReset);
        QTest::keyClick(window.get(), Qt::Key_F5);
        QTRY_VERIFY(reloaded.count() > 0);
        QCOMPARE(FormListDelegate::pillText(model->index(0, 0)), QString("Live"));
        QCOMPARE(FormListDelegate::pillText(model->index(1, 0)), QString());
    }

    // An empty account: a mark, "No forms yet" as a heading, where to start, and the keys on
    // "+ New form"; a list that failed says so without them.
    void emptyAccountNamesTheNextStep_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("no forms") << false;
        QTest::newRow("list failed") << true;
    }
    void emptyAccountNamesTheNextStep() {
        QFETCH(bool, fails);
        FormsPeer peer;
        if (fails)
            peer.server.on("GET", "/api/forms", failing("500"));
        auto window = showWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* message = child<QLabel>(window.get(), "listMessage");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("textRole").toString(), "section");
        auto* hint = child<QLabel>(window.get(), "emptyListHint");
        QCOMPARE(hint->isVisible(), !fails);
        QCOMPARE(child<QWidget>(window.get(), "emptyListMark")->isVisible(), !fails);
        if (fails)
            return;
        QCOMPARE(message->text(), QString("No forms yet"));
        QCOMPARE(hint->text(), QString("Create your first form with “+ New form” above."));
        auto* newForm = child<QPushButton>(window.get(), "newFormButton");
        QTRY_COMPARE(QApplication::focusWidget(), newForm);
        QTest::keyClick(newForm, Qt::Key_Space);
        QTRY_VERIFY(listOf(*window)->isVisible());
        QVERIFY(!hint->isVisible());
        QVERIFY(!message->isVisible());
    }

    // A filter that hides every form reads as an empty state with its way out.
    void noMatchNamesTheWayOut() {
        FormsPeer peer;
        peer.addForm("a", "Survey");
        auto window = showWindow();
        QTRY_COMPARE(listOf(*window)->model()->rowCount(), 1);
        auto* filter = child<QLineEdit>(window.get(), "listFilter");
        auto* noMatch = child<QLabel>(window.get(), "noMatchLabel");
        auto* hint = child<QLabel>(window.get(), "noMatchHint");
        QVERIFY(!hint->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        filter->setFocus();
        QTest::keyClicks(filter, "zebra");
        QVERIFY(noMatch->isVisible());
        QCOMPARE(noMatch->property("textRole").toString(), "section");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QString("Try fewer letters, or press Esc to see every form."));
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(!noMatch->isVisible());
        QVERIFY(!hint->isVisible());
    }

    // A form without questions says so above "+ Add question"; the first question takes the
    // hint away, undo brings it back.
    void formWithoutQuestionsNamesTheNextStep() {
        FormsPeer peer;
        peer.addForm("e", "Empty");
        peer.addForm("q", "Asked", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        auto window = showWindow();
        window->refresh("e");
        QTRY_COMPARE(documentOf(*window).id(), QString("e"));
        auto* hint = child<QWidget>(window.get(), "noQuestionsHint");
        QVERIFY(hint->isVisible());
        QCOMPARE(child<QLabel>(hint, "noQuestionsTitle")->text(), QString("No questions yet"));
        auto* add = child<QPushButton>(window.get(), "addQuestionButton");
        // The step it names is right below it.
        QVERIFY(add->mapTo(window.get(), QPoint(0, 0)).y() >
                hint->mapTo(window.get(), QPoint(0, hint->height())).y() - 1);
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(rowCount(*window), 1);
        QVERIFY(!hint->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(rowCount(*window), 0);
        QVERIFY(hint->isVisible());

        // Undone, nothing is left unsaved: the other form opens without a question.
        window->refresh("q");
        QTRY_COMPARE(documentOf(*window).id(), QString("q"));
        QVERIFY(!hint->isVisible());
    }
};

WORKSPACE_TEST(ListLooksTest)
#include "tst_listlooks.moc"
