// The form list: its lines, its messages, and which form it opens.
#include "editortesting.h"
#include "workspacefixture.h"

#include "service/session.h"
#include "session/formsession.h"

#include "workspace/formlistpanel.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

// Runs a real workspace window against a fake forms server and checks what the list shows, when it
// asks the server again and which form ends up in the editor. Each test prepares forms or a
// failing reply on its own FormsPeer first, because showWindow() already loads the list. The peer
// is declared before the window, so it is destroyed after it and can answer for as long as the
// window lives. Results are read through the list's model: the row text, the form id under
// Qt::UserRole and the full title as tooltip. Where a step starts a request, settle() or a QTRY_
// macro has to come before the check.
class FormListTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The token is shared static state, so
    // every run starts from the same value, which the first test expects back in its Authorization
    // header.
    void init() { Session::token = QStringLiteral("stored-token"); }

    void listsTitlesWithCountLines() {
        FormsPeer peer;
        // The entries cover singular, zero, plural, a missing count, a fractional count with
        // markup in the title, and an entry with neither id nor title.
        peer.server.on("GET", "/api/forms", FakeServer::Reply::json(R"({"forms":[
            {"id":"a","title":"One","response_count":1},
            {"id":"b","title":"None","response_count":0},
            {"id":"c","title":"Many","response_count":12},
            {"id":"d","title":"Uncounted"},
            {"id":"e","title":"<b>Odd</b>","response_count":2.5},
            {"response_count":3}]})"));
        auto window = showWindow();

        // A row is the title, a line break and the count. A count of 2.5 reads as 0 rather than
        // being cut to 2, and a missing title leaves the text starting with the line break. The
        // tags in "<b>Odd</b>" stay as typed.
        const QStringList expected = {"One\n1 response",         "None\n0 responses",
                                      "Many\n12 responses",      "Uncounted\n0 responses",
                                      "<b>Odd</b>\n0 responses", "\n3 responses"};
        // A failed QCOMPARE leaves the test, so the loop below never asks for a row that isn't
        // there.
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), expected.size());
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(listText(*window, row), expected[row]);
        QCOMPARE(window->findChild<QListView*>("formList")
                     ->model()
                     ->index(2, 0)
                     .data(Qt::UserRole)
                     .toString(),
                 QString("c"));
        // An entry without an id still gets its row; its id is just empty.
        QCOMPARE(window->findChild<QListView*>("formList")
                     ->model()
                     ->index(5, 0)
                     .data(Qt::UserRole)
                     .toString(),
                 QString());
        // One load sends one request. Checking the size first also keeps first() off an empty
        // list.
        const auto listRequests = peer.server.requestsTo("GET", "/api/forms");
        QCOMPARE(listRequests.size(), 1);
        QCOMPARE(listRequests.first().header("Authorization"), QByteArray("Bearer stored-token"));

        // Nothing is opened by loading the list.
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), -1);
        // Page 0 of the editor stack is the placeholder; with a form open the index is 1, as
        // refreshSelectsAndOpens checks.
        QCOMPARE(editorStackIndex(*window), 0);
        QCOMPARE(window->findChild<QLabel*>("placeholderLabel")->text(),
                 QString("Select a form on the left, or create a new one."));
        QVERIFY(window->findChild<QListView*>("formList")->isVisible());
        QVERIFY(!child<QLabel>(window.get(), "listMessage")->isVisible());
    }

    // An empty list is a successful answer, so it gets a message but no Retry button, unlike a
    // load that failed.
    void emptyAccountSaysNoFormsYet() {
        FormsPeer peer;
        auto window = showWindow();
        auto* message = child<QLabel>(window.get(), "listMessage");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("No forms yet"));
        QVERIFY(!child<QPushButton>(window.get(), "retryButton")->isVisible());
        QVERIFY(!window->findChild<QListView*>("formList")->isVisible());
    }

    void failedListOffersRetry_data() {
        QTest::addColumn<QString>("kind");
        const QStringList kinds = failureKinds() << "500";
        for (const QString& kind : kinds)
            QTest::newRow(qPrintable(kind)) << kind;
        // The empty kind stands for a reply that arrives as valid JSON but lacks "forms". It has
        // to count as a failure, not as an account without forms.
        QTest::newRow("no forms member") << QString();
    }
    void failedListOffersRetry() {
        QFETCH(QString, kind);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2);
        // Only the list route is replaced, and before the window exists, so the first load already
        // fails. The form stays on the peer for the retry to find.
        peer.server.on("GET", "/api/forms",
                       kind.isEmpty() ? FakeServer::Reply::json(R"({"items":[]})") : failing(kind));
        auto window = showWindow();

        auto* message = child<QLabel>(window.get(), "listMessage");
        auto* retry = child<QPushButton>(window.get(), "retryButton");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("Couldn't load your forms."));
        QVERIFY(retry->isVisible());
        QVERIFY(!window->findChild<QListView*>("formList")->isVisible());
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 0);

        // Hands the route back to the peer's own handler, so the same request now succeeds.
        peer.server.on("GET", "/api/forms",
                       [&peer](const FakeServer::Request& r) { return peer.serve(r); });
        click(*window, "retryButton");
        QVERIFY(window->findChild<QListView*>("formList")->isVisible());
        QVERIFY(!message->isVisible());
        QCOMPARE(listText(*window, 0), QString("Survey\n2 responses"));
    }

    void refreshSelectsAndOpens() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll", 0, {}, false, "Quick one");
        auto window = showWindow();

        // The id names the form to select after the reload. "f2" was added second, so it becomes
        // row 1.
        window->refresh("f2");
        settle(*window);
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 1);
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Poll"));
        QCOMPARE(window->findChild<QLineEdit*>("descriptionEdit")->text(), QString("Quick one"));
        QCOMPARE(editorStackIndex(*window), 1);

        // An id that is not listed: no row current, the editor keeps what it shows.
        window->refresh("gone");
        settle(*window);
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), -1);
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        QCOMPARE(editorStackIndex(*window), 1);

        // A click on a row opens that form.
        clickRow(*window, 0);
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey"));
        // A click both changes the current row and activates it; together they may cost only one
        // request.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/f1"), 1);
    }

    void arrowKeysOpenOnlyWhereTheyRest() {
        FormsPeer peer;
        for (const char* id : {"a", "b", "c", "d"})
            peer.addForm(id, QString("Form ") + id);
        auto window = showWindow();
        window->refresh("a");
        settle(*window);
        QListView* list = child<QListView>(window.get(), "formList");
        list->setFocus();

        // Two quick steps go from a over b to c, so b is current only in passing.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/b"), 0);
        // Resting on a row opens it after a short pause.
        QTRY_COMPARE(documentOf(*window).id(), QString("c"));
        // Checked again after c has opened, because a delayed request for b would show up only
        // once the pause is over.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/b"), 0);

        // Enter opens at once: the open is under way without the pause.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // Read without waiting in between, so the pause can't have been what started this open.
        QCOMPARE(window->findChild<FormSession*>("formSession")->openingId(), QString("d"));
        settle(*window);
        QCOMPARE(documentOf(*window).id(), QString("d"));
        // Down and Enter both give a reason to open d, yet it is fetched once.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/d"), 1);
    }

    void filterNarrowsByTitle() {
        FormsPeer peer;
        const QString longTitle = QString("Quarterly staff survey ").repeated(20);
        peer.addForm("a", longTitle);
        peer.addForm("b", "Lunch poll");
        peer.addForm("c", "Staff party");
        auto window = showWindow();
        window->refresh(QString());
        settle(*window);
        QListView* list = child<QListView>(window.get(), "formList");
        auto* filter = child<QLineEdit>(window.get(), "listFilter");
        QCOMPARE(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(), longTitle);

        // Filtering hides rows in the view and leaves the model whole, so the row count alone
        // would not show it. The ids of the rows still visible do.
        const auto shown = [list] {
            QStringList ids;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                if (!list->isRowHidden(row))
                    ids << list->model()->index(row, 0).data(Qt::UserRole).toString();
            }
            return ids;
        };
        filter->setFocus();
        // Upper case on purpose: it has to match "staff" in the long title as well as "Staff" in
        // "Staff party".
        QTest::keyClicks(filter, "STAFF");
        QCOMPARE(shown(), QStringList({"a", "c"}));
        // The text is now "STAFF p". "Staff party" contains it, while the long title goes on with
        // "staff s" and drops out.
        QTest::keyClicks(filter, " p");
        QCOMPARE(shown(), QStringList({"c"}));
        // A reload keeps the filter.
        const int listed = countRequests(peer.server, "GET", "/api/forms");
        QTest::keyClick(window.get(), Qt::Key_F5);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms"), listed + 1);
        QCOMPARE(shown(), QStringList({"c"}));
        QTest::keyClick(filter, Qt::Key_Escape);
        QCOMPARE(filter->text(), QString());
        QCOMPARE(shown(), QStringList({"a", "b", "c"}));

        // A filter that hides every form says so; clearing it takes the note away.
        auto* noMatch = child<QLabel>(window.get(), "noMatchLabel");
        QVERIFY(!noMatch->isVisible());
        QTest::keyClicks(filter, "zebra");
        QVERIFY(shown().isEmpty());
        QVERIFY(noMatch->isVisible());
        QCOMPARE(noMatch->text(), QString("No forms match “zebra”"));
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(!noMatch->isVisible());
    }

    // A long title ends in "…" inside the panel: no sideways scrolling, the tooltip holds it all.
    void longTitlesAreElided() {
        FormsPeer peer;
        const QString longTitle = QString("Quarterly staff survey ").repeated(20);
        peer.addForm("a", longTitle);
        auto window = showWindow();
        QListView* list = child<QListView>(window.get(), "formList");
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // Without a scroll bar a row could still reach past the edge, so its right side is
        // compared with the viewport too.
        QVERIFY(list->visualRect(list->model()->index(0, 0)).right() <= list->viewport()->width());
        QCOMPARE(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(), longTitle);
    }

    // A reload that fails keeps the forms on screen, says so above them and offers Retry.
    void failedReloadKeepsTheList_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : failureKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void failedReloadKeepsTheList() {
        QFETCH(QString, kind);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2);
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        auto* list = child<QListView>(window.get(), "formList");
        auto* message = child<QLabel>(window.get(), "listMessage");

        // Replaced only after a good first load, so there are forms to keep. Single forms use
        // other routes, which is why f2 can still be opened below.
        peer.server.on("GET", "/api/forms", failing(kind));
        QTest::mouseClick(child<QToolButton>(window.get(), "refreshListButton"), Qt::LeftButton);
        settle(*window);
        QCOMPARE(list->model()->rowCount(), 2);
        QVERIFY(list->isVisible());
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("Couldn't refresh the list."));
        QVERIFY(child<QPushButton>(window.get(), "retryButton")->isVisible());
        // The forms can still be switched.
        clickRow(*window, 1);
        QCOMPARE(documentOf(*window).id(), QString("f2"));

        peer.server.on("GET", "/api/forms",
                       [&peer](const FakeServer::Request& r) { return peer.serve(r); });
        click(*window, "retryButton");
        QVERIFY(!message->isVisible());
        QCOMPARE(list->model()->rowCount(), 2);
    }

    // A list that couldn't reach the service loads on its own once the service answers.
    void unreachableListComesBackOnItsOwn() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2);
        bool down = true;
        // The handler captures the flag by reference, so clearing it later changes the answer
        // without registering the route again.
        peer.server.on("GET", "/api/forms", [&](const FakeServer::Request& request) {
            return down ? failing("no connection") : peer.serve(request);
        });
        auto window = showWindow();
        // Short intervals let the automatic retry come well within the time QTRY_COMPARE waits. No
        // button is clicked here.
        window->setRetryIntervals({std::chrono::milliseconds(20), std::chrono::milliseconds(80)});
        QCOMPARE(child<QLabel>(window.get(), "listMessage")->text(),
                 QString("Couldn't load your forms."));
        down = false;
        QTRY_COMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 1);
        QVERIFY(!child<QLabel>(window.get(), "listMessage")->isVisible());
    }

    // Coming back to the window once the list is old reloads it; sooner, nothing is sent.
    void activationReloadsAStaleList() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0);
        auto window = showWindow();
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms"), 1);
        const auto activate = [&window] {
            QEvent change(QEvent::ActivationChange);
            QApplication::sendEvent(window.get(), &change);
        };
        // Qt sends ActivationChange for losing the activation as well as for gaining it, so the
        // window has to be really active before the event is repeated by hand.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        activate();
        // Gives a wrongly sent request time to arrive before the count is read.
        settle(*window);
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms"), 1);

        // The new count makes the reload visible in the row text. With a limit of 0 ms the list
        // counts as old at the next activation.
        peer.setResponseCount("f1", 2);
        window->findChild<FormListPanel*>()->staleAfter = std::chrono::milliseconds(0);
        activate();
        QTRY_COMPARE(listText(*window, 0), QString("Survey\n2 responses"));
    }

    // The first size fits the screen it opens on.
    void firstSizeFitsTheScreen() {
        FormsPeer peer;
        auto window = showWindow();
        const QSize available = window->screen()->availableSize();
        // At most nine tenths of the free screen area, with one pixel for rounding: 1366 available
        // gives 1230.4, so a width of 1230 passes.
        QVERIFY(window->width() <= available.width() * 0.9 + 1);
        QVERIFY(window->height() <= available.height() * 0.9 + 1);
    }
};

// The class is defined in a .cpp file, so its moc output is included below, after the complete
// class; Qt Test finds the test slots through it.
WORKSPACE_TEST(FormListTest)
#include "tst_formlist.moc"
