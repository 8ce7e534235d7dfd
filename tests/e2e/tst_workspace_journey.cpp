// The workspace against the development service: sign in through the dialog, see the demo forms,
// build a form with every question type, save, publish, copy the link, duplicate and delete.
#include "devservice.h"
#include "modalanswers.h"
#include "support/windowwaits.h"

#include "service/questiontypes.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "workspace/editortesting.h"
#include "workspace/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs one client session through test slots that build on each other; Qt Test calls them in
// declaration order. Signing in fills Session::token, the next slot creates the window with it,
// the build slot stores formId, and the last journey slot copies that form and deletes the copy.
// Widgets are found by object name, and click() waits with settle() so that checks see the
// answered state. What the window shows is then compared with what fetch() reads from the service
// over a network manager of its own.
struct Fetched {
    // Stays 0 when no HTTP answer came, so comparing it with 200 or 404 fails.
    int status = 0;
    QByteArray body;
    // A body that isn't a JSON object gives an empty object, so lookups yield empty values and the
    // caller's comparisons fail without a crash.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// What the service itself says, asked past the client.
Fetched fetch(const QString& url) {
    QNetworkAccessManager manager;
    // The extra parentheses matter: without them the line would declare a function taking a QUrl.
    QNetworkRequest request((QUrl(url)));
    // Uses the token the client holds at this moment, so calls made after the sign-in slot ask as
    // the same user.
    request.setRawHeader("Authorization", "Bearer " + Session::token.toUtf8());
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A reply that is already finished won't signal again, and waiting for it would use up the
    // whole 10 s.
    if (!reply->isFinished() && !finished.wait(10000)) {
        // Nothing read, which the caller's checks catch; said here so it reads as a wait.
        qWarning("no answer from %s within 10 s", qPrintable(url));
        reply->abort();
    }
    // Status and body are copied out before the reply is deleted.
    Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    reply->readAll()};
    delete reply;
    return fetched;
}

// Searches all descendants of parent and returns null when no push button has that name.
QPushButton* button(QWidget* parent, const char* name) {
    return parent->findChild<QPushButton*>(QLatin1String(name));
}

// Clicks the window's button, then waits for the calls it started to answer.
void click(MainWindow* window, const char* name) {
    QTest::mouseClick(button(window, name), Qt::LeftButton);
    // A failed QVERIFY returns from click() only: the test is marked failed, but the calling slot
    // runs on.
    QVERIFY(settle(*window));
}

} // namespace

class WorkspaceJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TokenStore::serviceName = QStringLiteral("Vellora-workspace-e2e");
        service.setSeedDemo(true);
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        // Set once the service runs and before any dialog or window exists, so the client's calls
        // go to this service.
        qputenv("TOVRANE_API", service.baseUrl().toUtf8());
        // Starts empty, so the check after the dialog proves that the dialog filled it.
        Session::token.clear();
    }

    void signInThroughTheDialog() {
        LoginDialog dialog(nullptr);
        // Registered before exec(), which blocks in its own event loop until the dialog closes.
        whenModal([](QWidget* modal) {
            modal->findChild<QLineEdit*>("emailEdit")->setText(DevService::demoEmail());
            modal->findChild<QLineEdit*>("passwordEdit")->setText(DevService::demoPassword());
            // Without a secret store the dialog says so once; that is acknowledged.
            QPointer<QWidget> signIn(modal);
            // Belongs to the application because it must outlive this callback; it deletes itself
            // once the dialog is hidden or gone.
            auto* poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, poll, [poll, signIn] {
                if (!signIn || !signIn->isVisible()) {
                    poll->deleteLater();
                    poll->stop();
                } else if (auto* box =
                               qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->accept();
                }
            });
            // Runs before the button is pressed, so that it can already answer a message box which
            // blocks inside the press. The cast leaves the sign-in dialog itself alone.
            poll->start(5);
            pressIn(modal, "signInButton");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!Session::token.isEmpty());
    }

    void demoFormsAreListedWithTheirCounts() {
        // Created here and not in initTestCase(), since it needs the token from the sign-in slot.
        // The slots below reuse it.
        window = std::make_unique<MainWindow>(nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(settle(*window));

        const QJsonArray forms = fetch(service.baseUrl() + "/api/forms").json()["forms"].toArray();
        QVERIFY(forms.size() >= 3);
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), forms.size());
        int answered = 0;
        for (int row = 0; row < forms.size(); ++row) {
            const QJsonObject summary = forms[row].toObject();
            const int count = summary["response_count"].toInt();
            // Adds 1 for a form with responses and 0 for one without, so the later check fails if
            // the demo data holds no answers at all.
            answered += count > 0;
            // Each row shows the title, a line break and the count: 1 gives "1 response", 0 gives
            // "0 responses". Rows must also come in the service's order.
            QCOMPARE(
                window->findChild<QListView*>("formList")->model()->index(row, 0).data().toString(),
                summary["title"].toString() +
                    QString("\n%1 response%2").arg(count).arg(count == 1 ? "" : "s"));
        }
        QVERIFY(answered > 0);
        QStringList titles;
        for (const QJsonValue& form : forms)
            titles << form["title"].toString();
        QVERIFY(titles.contains("Customer feedback"));

        // Opening a demo form shows its questions (the list opens the row it rests on).
        QListView* list = window->findChild<QListView*>("formList");
        list->setCurrentIndex(list->model()->index(titles.indexOf("Customer feedback"), 0));
        // After a pause on the row.
        QTRY_COMPARE(window->findChild<QLineEdit*>("titleEdit")->text(),
                     QString("Customer feedback"));
        QVERIFY(settle(*window));
        QVERIFY(rowCount(*window) > 0);
    }

    void buildSaveAndPublishANewForm() {
        // Counted first, so the check below holds for any number of demo forms.
        const int before = window->findChild<QListView*>("formList")->model()->rowCount();
        click(window.get(), "newFormButton");
        QVERIFY(!documentOf(*window).id().isEmpty());
        formId = documentOf(*window).id();
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), before + 1);
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Untitled form"));
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"));

        // The new form's title comes selected, ready to be replaced: End keeps it.
        QTest::keyClick(window->findChild<QLineEdit*>("titleEdit"), Qt::Key_End);
        QTest::keyClicks(window->findChild<QLineEdit*>("titleEdit"), QString(" journey"));
        window->findChild<QLineEdit*>("descriptionEdit")->setText("Every kind of question");
        // Each entry pairs the stored key (first) with the English label (second). A new question
        // lands at the end, hence the last row is the one to fill in.
        for (const auto& type : kTypes) {
            click(window.get(), "addQuestionButton");
            const FieldRow row = rowAt(*window, rowCount(*window) - 1);
            row.labelEdit->setText("About " + type.second);
            // Looked up by key, so the shown text of the type doesn't matter.
            row.typeCombo->setCurrentIndex(row.typeCombo->findData(type.first));
            if (choicey(type.first))
                putOptions(row.optionsEdit, "Yes\n No \n\nMaybe");
        }
        // Only the first question is required, which the stored fields are checked for with i ==
        // 0.
        rowAt(*window, 0).requiredCheck->setChecked(true);
        QVERIFY(window->isWindowModified());
        QStringList ids;
        // Collected before saving: the stored fields must carry these same ids in this order.
        for (const FieldRow& row : rowsOf(*window))
            ids << row.id;

        click(window.get(), "saveButton");
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Saved"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(),
                 QString("Untitled form journey"));
        QCOMPARE(rowCount(*window), kTypes.size());

        const QJsonObject stored = fetch(service.baseUrl() + "/api/forms/" + formId).json();
        QCOMPARE(stored["title"].toString(), QString("Untitled form journey"));
        QCOMPARE(stored["description"].toString(), QString("Every kind of question"));
        const QJsonArray fields = stored["fields"].toArray();
        QCOMPARE(fields.size(), kTypes.size());
        for (int i = 0; i < fields.size(); ++i) {
            const QJsonObject field = fields[i].toObject();
            QCOMPARE(field["id"].toString(), ids[i]);
            QCOMPARE(field["type"].toString(), kTypes[i].first);
            QCOMPARE(field["label"].toString(), "About " + kTypes[i].second);
            QCOMPARE(field["required"].toBool(), i == 0);
            // The options were typed with stray spaces and an empty line, "Yes\n No \n\nMaybe",
            // and must arrive as three trimmed entries. Other types store none.
            QCOMPARE(field["options"].toArray(),
                     choicey(kTypes[i].first) ? QJsonArray({"Yes", "No", "Maybe"}) : QJsonArray());
        }

        click(window.get(), "publishButton");
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Live"));
        QCOMPARE(window->findChild<QPushButton*>("publishButton")->text(), QString("Unpublish"));
        QVERIFY(window->findChild<QWidget*>("shareRow")->isVisible());
        // Read again because the earlier answer dates from before publishing.
        const QJsonObject live = fetch(service.baseUrl() + "/api/forms/" + formId).json();
        QVERIFY(live["published"].toBool());
        QVERIFY(!live["token"].toString().isEmpty());
        const QString link = service.baseUrl() + "/forms/fill.html?t=" + live["token"].toString();
        QCOMPARE(window->findChild<QLineEdit*>("shareLinkEdit")->text(), link);

        click(window.get(), "copyLinkButton");
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Link copied"));
        // The link leads to the service's fill page.
        QCOMPARE(fetch(link).status, 200);
    }

    void duplicateThenDeleteTheCopy() {
        const int before = window->findChild<QListView*>("formList")->model()->rowCount();
        click(window.get(), "duplicateButton");
        const QString copyId = documentOf(*window).id();
        QVERIFY(copyId != formId);
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(),
                 QString("Untitled form journey (copy)"));
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"));
        QCOMPARE(rowCount(*window), kTypes.size());
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), before + 1);

        // Must be in place before the click, because the confirmation blocks until it is answered.
        // A modal of another kind is closed, so the test can't hang on it.
        whenModal([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box)
                box->button(QMessageBox::Yes)->click();
            else
                modal->close();
        });
        click(window.get(), "deleteButton");
        // After the deletion no form is open, which shows as an empty id.
        QCOMPARE(documentOf(*window).id(), QString());
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), before);
        // The copy is gone from the service, while the original, checked next, still answers.
        QCOMPARE(fetch(service.baseUrl() + "/api/forms/" + copyId).status, 404);
        QCOMPARE(fetch(service.baseUrl() + "/api/forms/" + formId).status, 200);
    }

    void cleanupTestCase() {
        // The window goes first, while the service it talks to is still running.
        window.reset();
        TokenStore::remove();
        QVERIFY2(service.stop(), qPrintable(service.errorString()));
    }

private:
    DevService service;
    std::unique_ptr<MainWindow> window;
    QString formId;
};

QTEST_MAIN(WorkspaceJourney)
#include "tst_workspace_journey.moc"
