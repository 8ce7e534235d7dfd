/*
 * Drives a form session against a peer that plays the forms service, and checks what ends up
 * stored, shown and told. A test builds its own Fixture, which leaves form f1 open; it then edits
 * the document, changes the peer's copy or its replies, and asks for a save or another open. Those
 * calls return before the service has answered, so a test waits with settled() or a QTRY macro
 * before it compares. Questions the session would put to a user get answers scripted beforehand,
 * and the texts asked, the feedback and the undo steps are collected for comparison.
 */
#include "document/formdocument.h"
#include "service/apicall.h"
#include "service/apiclient.h"
#include "service/draftstore.h"
#include "service/serviceconnection.h"
#include "service/session.h"
#include "session/formlistmodel.h"
#include "session/formprompts.h"
#include "session/formsession.h"
#include "session/servicecalls.h"
#include "support/callresult.h"
#include "support/formspeer.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// Tests rely on the order and the wording: removeQuestion(1) takes out Age, and the expected
// feedback names these as question 1 and question 2. Both start as not required, which lets a test
// count q2 turning required as a change.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"short_text","label":"Name","required":false,"options":[]},
    {"id":"q2","type":"number","label":"Age","required":false,"options":[]}])")
                               .array();

// Two responses, both answering Age.
const QByteArray kResponses = R"({"responses":[
    {"at":"2026-01-02T10:00:00Z","answers":{"q1":"Ann","q2":34}},
    {"at":"2026-01-03T10:00:00Z","answers":{"q2":51}}]})";

// Answers as the test says, and notes what was asked.
class ScriptedPrompts : public FormPrompts {
public:
    // The defaults of these four answers all decline, so a test that expects a question to be
    // accepted has to set the answer before the call that leads to it.
    bool saveAnyway = false;
    // An empty optional stands for a cancelled question; otherwise the list holds the choices for
    // the conflicts, one entry for the single conflict these tests produce.
    std::optional<QList<MergeChoice>> choices;
    Unsaved unsaved = Unsaved::Cancel;
    Waiting waiting = Waiting::Cancel;
    // Kept in the order asked and never cleared. Tests compare the whole list, so an extra
    // question fails them as surely as a missing one.
    QStringList asked;

    bool confirmRemovals(const QString& question) override {
        // The full question is noted without a prefix, unlike the others, because its wording and
        // its count of answers are themselves under test.
        asked << question;
        return saveAnyway;
    }
    std::optional<QList<MergeChoice>>
    resolveConflicts(const QList<MergeConflict>& conflicts) override {
        asked << QStringLiteral("conflicts: %1").arg(conflicts.size());
        return choices;
    }
    Unsaved askUnsavedEdits(const QString& title) override {
        asked << QStringLiteral("unsaved: ") + title;
        return unsaved;
    }
    Waiting askWaitingSave(const QString& title) override {
        asked << QStringLiteral("waiting: ") + title;
        return waiting;
    }
    // This and the next three answer without a note in asked, so an empty asked list says nothing
    // about them.
    bool askStopWaiting(int) override { return true; }
    bool askRestoreDraft(const QDateTime&, bool) override { return false; }
    void tellDamagedDraft(const QString&) override {}
    bool asking() const override { return false; }
};

// Undo steps as the session makes them, without an undo stack.
class PlainHistory : public FormHistory {
public:
    // The document is borrowed and must outlive this object's use; in Fixture it belongs to the
    // session.
    explicit PlainHistory(FormDocument* document) : document(document) {}
    // Applies the content straight to the document and keeps only the step's name. The earlier
    // content is not stored, so nothing here can actually be undone.
    void replaceContent(const FormContent& content, const QString& what) override {
        document->resetContent(content);
        steps << what;
        made << what;
    }
    // Leaves made alone, which is how a test can still see a merge step after a successful save
    // has emptied steps.
    void clear() override { steps.clear(); }
    // The steps undo can still take back, and every step made.
    QStringList steps;
    QStringList made;

private:
    FormDocument* document;
};

// A session on the peer, its list loaded and form f1 open.
struct Fixture {
    // Members are built in the order declared, and the order matters: the session takes the
    // addresses of api, calls and list, and the history needs the session's document.
    FormsPeer peer;
    ApiClient api;
    ServiceCalls calls;
    FormListModel list;
    FormSession session{&api, &calls, &list, nullptr};
    ScriptedPrompts prompts;
    PlainHistory history{session.document()};
    QStringList feedback;

    // The peer's replies are set before the first request, and the prompts, history and feedback
    // are attached before open(), so nothing the opening asks or tells is missed. The number of
    // responses is passed to the peer for f1; a test that needs their contents sets that reply
    // itself, as answeredRemovalsAnsweredEachWay does.
    explicit Fixture(int responses = 0) {
        // Who is signed in: the drafts of unsaved edits are kept for that account.
        ServiceConnection::reset();
        peer.server.on("GET", "/api/me",
                       FakeServer::Reply::json(R"({"user":{"email":"ann@example.test"}})"));
        peer.addForm("f1", "Survey", responses, kFields);
        session.setPrompts(&prompts);
        session.setHistory(&history);
        // Short enough for many retries to fit into the 3000 ms that the offline tests allow.
        session.setRetryIntervals({std::chrono::milliseconds(20), std::chrono::milliseconds(40)});
        QObject::connect(&session, &FormSession::feedback,
                         [this](const QString& text, bool) { feedback << text; });
        // Filled from the peer's own answer, so that f1 has a row whose title can be followed
        // after a save.
        list.setForms(resultOf(api.listForms()).body.value("forms").toArray());
        session.open("f1");
        QVERIFY(settled());
        QCOMPARE(session.currentId(), QString("f1"));
    }
    // Waits until no call is under way and no save is.
    bool settled() {
        // Runs the event loop until both conditions hold at the same time, or returns false after
        // 5000 ms. The count of running calls is asked of the class, not of this session, so a
        // call made outside the session holds it up too. A save put off until the service is back
        // must not: waitingSaveKeptWhenTheFormIsLeft settles with one still pending.
        return QTest::qWaitFor([this] { return ApiCall::running() == 0 && !session.isSaving(); },
                               5000);
    }
    FormDocument& document() { return *session.document(); }
    QString lastFeedback() const { return feedback.isEmpty() ? QString() : feedback.last(); }
    // Counts attempts since the last clearRequests(), refused and failed ones included, not
    // successful saves.
    int puts() const { return peer.server.requestsTo("PUT", "/api/forms/f1").size(); }
};

} // namespace

class FormSessionTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so the static Session
    // values are in place before a Fixture makes its first call. The timeout stays below the 5000
    // ms of settled().
    void init() {
        Session::token = QStringLiteral("stored-token");
        Session::transferTimeoutMs = 2000;
    }

    void opensAndSaves() {
        Fixture f;
        QCOMPARE(f.document().content().title, QString("Survey"));
        QCOMPARE(f.document().questionCount(), 2);
        QVERIFY(f.session.formIsOurs());

        f.document().setText(FormDocument::Text::Title, -1, "Survey, edited");
        QVERIFY(f.session.hasUnsavedEdits());
        // Drops the requests made while the fixture opened f1, so the count further down covers
        // the save alone.
        f.peer.server.clearRequests();
        f.session.save(-1);
        // Must already hold when save() returns; otherwise settled() could succeed before the save
        // had begun.
        QVERIFY(f.session.isSaving());
        QVERIFY(f.settled());
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Survey, edited"));
        QVERIFY(!f.session.hasUnsavedEdits());
        QCOMPARE(f.lastFeedback(), QString("Saved"));
        // The reply is the stored record: nothing is fetched after it, and the list row follows.
        QCOMPARE(f.peer.server.requests().size(), 1);
        QCOMPARE(f.list.titleAt(f.list.rowOf("f1")), QString("Survey, edited"));
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // A save sends the document as it was: what is typed meanwhile stays unsaved and goes with
    // the next save; a save asked for meanwhile follows the first.
    void editsDuringASaveGoWithTheNext() {
        Fixture f;
        f.peer.server.clearRequests();
        f.document().setText(FormDocument::Text::Title, -1, "First");
        f.session.save(-1);
        f.document().setText(FormDocument::Text::Title, -1, "Second");
        // Asked for with the first save still unanswered, so two PUTs are expected: the first with
        // the title taken at its start, the second with the one typed since.
        f.session.save(-1);
        QVERIFY(f.settled());
        const auto puts = f.peer.server.requestsTo("PUT", "/api/forms/f1");
        QCOMPARE(puts.size(), 2);
        QCOMPARE(puts[0].json().value("title").toString(), QString("First"));
        QCOMPARE(puts[1].json().value("title").toString(), QString("Second"));
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Second"));
        QVERIFY(!f.session.hasUnsavedEdits());

        // Typed while the only save is under way: still unsaved once it is done.
        f.document().setText(FormDocument::Text::Title, -1, "Third");
        f.session.save(-1);
        // No save is asked for after this edit, so the peer ends with Third while the document
        // holds Fourth and counts as unsaved.
        f.document().setText(FormDocument::Text::Title, -1, "Fourth");
        QVERIFY(f.settled());
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Third"));
        QVERIFY(f.session.hasUnsavedEdits());
    }

    // While the window is in front the open form is looked at: a change made elsewhere comes into
    // the editor with the unsaved edits kept, as one undo step, and is told; nothing is fetched
    // whole again while it stays as it is, and the next save meets no conflict.
    void changesElsewhereArriveWhileEditing() {
        Fixture f;
        f.session.setWatchInterval(std::chrono::milliseconds(30));
        f.document().setText(FormDocument::Text::Title, -1, "Mine");
        // Made after the fixture opened f1, so the session holds an older revision than the peer
        // and the next look finds a difference.
        f.peer.changeForm("f1", {{"description", "From elsewhere"}});
        f.session.setWatching(true);
        QTRY_COMPARE(f.document().content().description, QString("From elsewhere"));
        QCOMPARE(f.document().content().title, QString("Mine"));
        QVERIFY(f.session.hasUnsavedEdits());
        QCOMPARE(f.history.steps, QStringList{"changes made elsewhere"});
        QCOMPARE(f.lastFeedback(),
                 QString("Updated with 1 change made elsewhere: the description"));
        QVERIFY(f.prompts.asked.isEmpty());
        // Looked at again and again: the record it holds is the service's, so nothing changes.
        const int looked = f.peer.server.requestsTo("GET", "/api/forms/f1").size();
        // Waits for at least three more looks: with 4 counted before, it passes at 7. One undo
        // step after that shows that the repeated looks added none.
        QTRY_VERIFY(f.peer.server.requestsTo("GET", "/api/forms/f1").size() > looked + 2);
        QCOMPARE(f.history.steps.size(), 1);
        // HTTP entity tags are quoted strings, so the revision travels between double quotes; the
        // session has to send the revision it took over with the merge, not the one it opened.
        QCOMPARE(f.peer.server.requestsTo("GET", "/api/forms/f1").last().header("If-None-Match"),
                 QByteArray("\"") + f.document().revision().toUtf8() + "\"");

        // Looking is stopped and the last look allowed to finish before the requests are cleared,
        // so what follows is the save's doing alone.
        f.session.setWatching(false);
        QVERIFY(f.settled());
        f.peer.server.clearRequests();
        f.session.save(-1);
        QVERIFY(f.settled());
        // One PUT means that the first try was accepted. A save based on an old revision would be
        // refused first and count two.
        QCOMPARE(f.puts(), 1);
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Mine"));
        QCOMPARE(f.peer.form("f1").value("description").toString(), QString("From elsewhere"));
        QCOMPARE(f.lastFeedback(), QString("Saved"));
    }

    // What changed there and here alike waits for the user without a box: the rest comes in at
    // once; the answer, or the save's own question, settles it.
    void conflictingChangeWaitsForTheUser_data() {
        // The answer column picks the way the conflict is settled, and stored is the title the
        // peer must hold after the save.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("use theirs") << "theirs"
                                    << "Theirs";
        QTest::newRow("keep mine") << "mine"
                                   << "Mine";
        QTest::newRow("asked when saving") << "save"
                                           << "Mine";
    }
    void conflictingChangeWaitsForTheUser() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        Fixture f;
        f.session.setWatchInterval(std::chrono::milliseconds(30));
        f.document().setText(FormDocument::Text::Title, -1, "Mine");
        f.peer.changeForm("f1", {{"title", "Theirs"}, {"description", "Also theirs"}});
        f.session.setWatching(true);
        // Only the title is listed, since both sides changed it. The description was changed by
        // the peer alone and is already in the document at this point.
        QTRY_COMPARE(f.session.changedThere().size(), 1);
        QCOMPARE(f.session.changedThere().first().subject, MergeConflict::Subject::Title);
        QCOMPARE(f.document().content().description, QString("Also theirs"));
        QCOMPARE(f.document().content().title, QString("Mine"));
        QVERIFY(f.prompts.asked.isEmpty());
        f.session.setWatching(false);
        QVERIFY(f.settled());

        if (answer == "theirs")
            f.session.settleChangedThere(true);
        else if (answer == "mine")
            f.session.settleChangedThere(false);
        else
            f.prompts.choices = QList<MergeChoice>{MergeChoice::Mine};
        // An answer clears the list at once, without a call to the service. In the save row it
        // stays until the save has asked.
        if (answer != "save")
            QVERIFY(f.session.changedThere().isEmpty());
        f.session.save(-1);
        QVERIFY(f.settled());
        // A conflict settled beforehand must not be asked about again; only the row that left it
        // open gets the question.
        QCOMPARE(f.prompts.asked, answer == "save" ? QStringList{"conflicts: 1"} : QStringList{});
        QCOMPARE(f.peer.form("f1").value("title").toString(), stored);
        QCOMPARE(f.peer.form("f1").value("description").toString(), QString("Also theirs"));
        QVERIFY(f.session.changedThere().isEmpty());
        QVERIFY(!f.session.hasUnsavedEdits());
    }

    // A save that merged changes made elsewhere says which.
    void saveTellsWhatItTookFromElsewhere() {
        Fixture f;
        f.document().setText(FormDocument::Text::Title, -1, "Mine");
        // The fields are replaced as a whole, but the changes are counted piece by piece: the
        // description, q1's label from Name to Full name, and q2's required from false to true
        // make 3. The title is the user's own edit and is not counted.
        f.peer.changeForm("f1", {{"description", "From elsewhere"},
                                 {"fields", QJsonDocument::fromJson(R"([
            {"id":"q1","type":"short_text","label":"Full name","required":false,"options":[]},
            {"id":"q2","type":"number","label":"Age","required":true,"options":[]}])")
                                                .array()}});
        f.session.save(-1);
        QVERIFY(f.settled());
        QCOMPARE(f.lastFeedback(),
                 QString("Saved, with 3 changes made elsewhere: the description, question 1's "
                         "text, question 2 required"));
    }

    // Typed into the open form while another is on its way: kept in the draft of the form left.
    void editsWhileAnotherOpensGoToTheDraft() {
        Fixture f;
        f.peer.addForm("f2", "Second", 0, kFields);
        const QByteArray record = QJsonDocument(f.peer.form("f2")).toJson();
        f.peer.server.on("GET", "/api/forms/f2", FakeServer::Reply::trickle(record, 1 << 20, 200));
        f.session.open("f2");
        // No events are processed between open() and this edit, so it reaches f1's document before
        // f2 can replace it.
        f.document().setText(FormDocument::Text::Title, -1, "Typed meanwhile");
        QVERIFY(f.settled());
        QCOMPARE(f.session.currentId(), QString("f2"));
        // Drafts are looked up by service address and account, so the email must match the one the
        // fixture's /api/me reply gives.
        const DraftStore::Read kept =
            DraftStore(Session::apiBase(), QStringLiteral("ann@example.test")).read("f1");
        QCOMPARE(kept.outcome, DraftStore::Read::Outcome::Found);
        QCOMPARE(kept.draft.title, QString("Typed meanwhile"));
    }

    // Asking for another form drops an open still under way: only the last one asked for opens.
    void anotherOpenDropsThePendingOne() {
        Fixture f;
        f.peer.addForm("f2", "Second", 0, kFields);
        f.peer.addForm("f3", "Third", 0, kFields);
        // A reply that never comes keeps f2's open under way, and the wait below makes sure its
        // request has reached the peer before f3 is asked for.
        f.peer.server.on("GET", "/api/forms/f2", FakeServer::Reply::never());
        f.session.open("f2");
        QTRY_COMPARE(f.peer.server.requestsTo("GET", "/api/forms/f2").size(), 1);
        f.session.open("f3");
        // The new target shows as soon as open() returns, before f3 has been fetched.
        QCOMPARE(f.session.openingId(), QString("f3"));
        QVERIFY(f.settled());
        QCOMPARE(f.session.currentId(), QString("f3"));
        QCOMPARE(f.document().content().title, QString("Third"));
    }

    // Opens f1 again while it is already open: after the failure the form that was there is gone
    // too, and currentId() is empty rather than still f1.
    void openFailureLeavesNothingOpen() {
        Fixture f;
        QSignalSpy failed(&f.session, &FormSession::openFailed);
        f.peer.server.on("GET", "/api/forms/f1", failing("500"));
        f.session.open("f1");
        QVERIFY(f.settled());
        QCOMPARE(failed.size(), 1);
        QVERIFY(f.session.currentId().isEmpty());
        // Nothing open: a save sends nothing.
        f.session.save(-1);
        QVERIFY(f.settled());
        QCOMPARE(f.puts(), 0);
    }

    // Watching is never turned on, so it is the save that discovers the other change. The two
    // sides touched different parts, hence no question.
    void changesElsewhereAreMerged() {
        Fixture f;
        f.document().setText(FormDocument::Text::Title, -1, "Mine");
        f.peer.changeForm("f1", {{"description", "From elsewhere"}});
        f.session.save(-1);
        QVERIFY(f.settled());
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Mine"));
        QCOMPARE(f.peer.form("f1").value("description").toString(), QString("From elsewhere"));
        QCOMPARE(f.document().content().description, QString("From elsewhere"));
        // Checked in made because the save that follows the merge clears steps.
        QCOMPARE(f.history.made, QStringList{"merging changes made elsewhere"});
        // Saved: the history starts anew.
        QVERIFY(f.history.steps.isEmpty());
        QVERIFY(f.prompts.asked.isEmpty());
    }

    void conflictAnsweredEachWay_data() {
        QTest::addColumn<std::optional<QList<MergeChoice>>>("choices");
        QTest::addColumn<QString>("stored");
        QTest::newRow("keep mine")
            << std::optional<QList<MergeChoice>>{{MergeChoice::Mine}} << "Mine";
        QTest::newRow("use theirs")
            << std::optional<QList<MergeChoice>>{{MergeChoice::Theirs}} << "Theirs";
        // Cancelling leaves the peer as the other side changed it, so the stored title is Theirs
        // although the editor still shows Mine.
        QTest::newRow("cancel") << std::optional<QList<MergeChoice>>{} << "Theirs";
    }
    void conflictAnsweredEachWay() {
        QFETCH(std::optional<QList<MergeChoice>>, choices);
        QFETCH(QString, stored);
        Fixture f;
        f.prompts.choices = choices;
        f.document().setText(FormDocument::Text::Title, -1, "Mine");
        f.peer.changeForm("f1", {{"title", "Theirs"}});
        f.session.save(-1);
        QVERIFY(f.settled());
        QCOMPARE(f.prompts.asked, QStringList{"conflicts: 1"});
        QCOMPARE(f.peer.form("f1").value("title").toString(), stored);
        if (!choices) {
            // Only the refused first try went out; the edits stay, unsaved.
            QCOMPARE(f.puts(), 1);
            QCOMPARE(f.document().content().title, QString("Mine"));
            QVERIFY(f.session.hasUnsavedEdits());
            QCOMPARE(f.lastFeedback(),
                     QString("Not saved: the form changed on the service. Your edits are kept."));
        } else {
            // The document has to agree with the answer as well: with theirs, the title typed here
            // is replaced in the editor, not just on the service.
            QCOMPARE(f.document().content().title, stored);
            QVERIFY(!f.session.hasUnsavedEdits());
        }
    }

    void answeredRemovalsAnsweredEachWay_data() {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("save anyway") << true;
        QTest::newRow("cancel") << false;
    }
    void answeredRemovalsAnsweredEachWay() {
        QFETCH(bool, saveAnyway);
        Fixture f(2);
        // Both responses answer q2 and only one answers q1, so removing Age has to speak of 2
        // answers.
        f.peer.server.on("GET", "/api/forms/f1/responses", FakeServer::Reply::json(kResponses));
        // The first save is answered but fails: the question is not asked again for the next.
        f.peer.server.on("PUT", "/api/forms/f1", failing("500"));
        f.prompts.saveAnyway = saveAnyway;
        f.document().removeQuestion(1);
        f.session.save(-1);
        QVERIFY(f.settled());
        const QString age = "“Age” has 2 answers. Saving removes the question and its answers "
                            "stop showing. Save anyway?";
        QCOMPARE(f.prompts.asked, QStringList{age});
        // A refusal stops the save before anything is sent, while consent lets out one PUT, which
        // fails. The edits remain unsaved either way.
        QCOMPARE(f.puts(), saveAnyway ? 1 : 0);
        QVERIFY(f.session.hasUnsavedEdits());
        if (!saveAnyway)
            QCOMPARE(f.lastFeedback(), QString("Not saved. Your edits are kept."));

        // Hands the path back to the peer's own handling; until then the failing reply set above
        // would answer every PUT.
        f.peer.server.on("PUT", "/api/forms/f1", [&f](const FakeServer::Request& request) {
            return f.peer.serve(request);
        });
        f.prompts.saveAnyway = true;
        f.session.save(-1);
        QVERIFY(f.settled());
        // Consent is remembered across the failed save, so the question appears once over both
        // saves. A refusal is not, so the second save asks again and makes it two.
        const QStringList askedTimes = saveAnyway ? QStringList{age} : QStringList{age, age};
        QCOMPARE(f.prompts.asked, askedTimes);
        QCOMPARE(f.peer.form("f1").value("fields").toArray().size(), 1);
        QVERIFY(!f.session.hasUnsavedEdits());
    }

    void offlineThenBack() {
        Fixture f;
        QSignalSpy offline(&f.session, &FormSession::offlineChanged);
        f.peer.server.on("PUT", "/api/forms/f1", failing("no connection"));
        f.document().setText(FormDocument::Text::Title, -1, "Written offline");
        // The 1 asks for publishing along with the save, as the published flag and the feedback at
        // the end show; the -1 used elsewhere is reported as Saved only.
        f.session.save(1);
        // Waits on saveWaits() because a save that found no connection does not finish; it stays
        // pending for a retry.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.saveWaits(), 3000);
        QCOMPARE(offline.size(), 1);
        QCOMPARE(offline.last().at(0).toBool(), true);
        QVERIFY(f.session.saveWaits());
        // Searches all the lines, since the offline notice need not be the last one told.
        QVERIFY(std::any_of(f.feedback.begin(), f.feedback.end(),
                            [](const QString& line) { return line.startsWith("Offline"); }));
        QVERIFY(f.session.hasUnsavedEdits());

        // Back: the waiting save goes out on its own, publish included.
        f.peer.server.on("PUT", "/api/forms/f1", [&f](const FakeServer::Request& request) {
            return f.peer.serve(request);
        });
        // No second save() is called: a retry has to deliver the pending one.
        QTRY_VERIFY_WITH_TIMEOUT(!f.session.saveWaits(), 3000);
        QCOMPARE(offline.last().at(0).toBool(), false);
        QCOMPARE(f.peer.form("f1").value("title").toString(), QString("Written offline"));
        QCOMPARE(f.peer.form("f1").value("published").toBool(), true);
        QCOMPARE(f.lastFeedback(), QString("Published"));
    }

    void waitingSaveKeptWhenTheFormIsLeft() {
        Fixture f;
        f.peer.addForm("f2", "Other", 0, kFields);
        // Loads the list again because f2 was added to the peer after the fixture had filled it.
        f.list.setForms(resultOf(f.api.listForms()).body.value("forms").toArray());
        f.peer.server.on("PUT", "/api/forms/f1", failing("no connection"));
        f.document().setText(FormDocument::Text::Title, -1, "Kept");
        f.session.save(-1);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.saveWaits(), 3000);

        // Has to be set before openForm(), which is what brings up the question about the waiting
        // save.
        f.prompts.waiting = FormPrompts::Waiting::SaveWhenBack;
        f.session.openForm("f2");
        QVERIFY(f.settled());
        // The question names the form by its edited title, not by Survey, which the peer still
        // stores.
        QCOMPARE(f.prompts.asked, QStringList{"waiting: Kept"});
        QCOMPARE(f.session.currentId(), QString("f2"));
        // This speaks of the open form alone: f1's save is still pending, but f2 has none.
        QVERIFY(!f.session.saveWaits());

        f.peer.server.on("PUT", "/api/forms/f1", [&f](const FakeServer::Request& request) {
            return f.peer.serve(request);
        });
        // The pending save goes to f1 although f2 is now open, so its feedback names the form it
        // belongs to instead of just saying Saved.
        QTRY_COMPARE_WITH_TIMEOUT(f.peer.form("f1").value("title").toString(), QString("Kept"),
                                  3000);
        // Told once the answer is in, a moment after the peer stored it.
        QTRY_COMPARE(f.lastFeedback(), QString("Saved “Kept”"));
    }
};

// Runs the tests under a QCoreApplication, which gives the network calls and timers an event loop
// without a display. The moc include below is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(FormSessionTest)
#include "tst_formsession.moc"
