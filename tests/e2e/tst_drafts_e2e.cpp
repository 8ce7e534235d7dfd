// A window killed while editing leaves a draft on disk that the next window restores exactly.
#include "callresult.h"
#include "devservice.h"
#include "modalanswers.h"

#include "service/apiclient.h"
#include "service/draftstore.h"
#include "service/session.h"
#include "workspace/editortesting.h"
#include "workspace/mainwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

// One journey through two processes: the helper edits a form and is killed, then a window in this
// process restores the draft. Both must agree on service address, account and application name to
// meet at the same draft.
class DraftsJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
        service.addUser(kEmail, "Ann Example", "ann-secret");
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        // Set before the helper starts, because it gets a copy of this process's environment.
        qputenv("TOVRANE_API", service.baseUrl().toUtf8());
        Session::token = service.signIn(kEmail, "ann-secret");
        QVERIFY(!Session::token.isEmpty());
    }

    void killedWhileEditingRestoresExactly() {
        ApiClient api;
        const ApiResult created = resultOf(api.createForm("Trip"));
        QVERIFY(created.ok());
        const QString id = created.body.value("id").toString();
        // The helper gives up with fewer than two questions: it edits and moves the first and
        // removes the second.
        const QJsonArray fields{QJsonObject{{"id", "q1"},
                                            {"type", "choice"},
                                            {"label", "Where to?"},
                                            {"required", true},
                                            {"options", QJsonArray{"Coast", "Hills"}}},
                                QJsonObject{{"id", "q2"},
                                            {"type", "short_text"},
                                            {"label", "Name"},
                                            {"required", false},
                                            {"options", QJsonArray{}}}};
        QVERIFY(resultOf(api.saveForm(id, "Trip", "Plans for June", fields, -1)).ok());

        QProcess editor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELLORA_TEST_TOKEN", Session::token);
        editor.setProcessEnvironment(environment);
        editor.start(QStringLiteral(DRAFT_EDITOR_EXE), {id});
        QVERIFY(editor.waitForStarted());
        QByteArray said;
        // Each read drains the pipe, so the output is gathered in case "edited" arrives in parts.
        // A helper that exits early ends the wait too, and the next check then fails.
        QTRY_VERIFY_WITH_TIMEOUT((said += editor.readAllStandardOutput()).contains("edited") ||
                                     editor.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(editor.state(), QProcess::Running);
        const QString path = DraftStore(service.baseUrl(), kEmail).pathFor(id);
        // The draft may reach the disk after "edited" is printed, so killing at once could leave
        // no file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 5000);
        editor.kill();
        QVERIFY(editor.waitForFinished());
        // Confirms that the helper was cut off and didn't leave by a normal exit.
        QCOMPARE(editor.exitStatus(), QProcess::CrashExit);

        // Read before the new window exists, so the expected fields are what the killed process
        // left behind.
        const Draft draft = DraftStore(service.baseUrl(), kEmail).read(id).draft;
        MainWindow window;
        window.show();
        bool offered = false;
        // Set up before refresh(), which leads to the question. A failed QVERIFY in here leaves
        // just the lambda; offered then stays false and the wait below fails.
        whenModal([&offered](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            offered = box->text().startsWith("Restore unsaved changes from ");
            pressIn(box, "restoreButton");
        });
        window.refresh(id);
        // Offered once the form has opened and the account is known.
        QTRY_VERIFY_WITH_TIMEOUT(offered, 15000);
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.findChild<QLineEdit*>("titleEdit")->text(), QString("Trip, edited"));
        QCOMPARE(window.findChild<QLineEdit*>("descriptionEdit")->text(), QString());
        const QJsonArray restored = documentOf(window).draftFields();
        QCOMPARE(restored, draft.fields);
        // Two questions, less q2, plus a new one; moving q1 down then puts the new one first.
        QCOMPARE(restored.size(), 2);
        QCOMPARE(restored[0]["label"].toString(), QString("Anything else? 🙂"));
        QCOMPARE(restored[1]["id"].toString(), QString("q1"));
        QCOMPARE(restored[1]["label"].toString(), QString("Where to, exactly?"));
        // The helper cut the options to one, then set three lines as its text, which became three
        // options. The extra parentheses keep the commas from splitting the macro's argument.
        QCOMPARE(restored[1]["options"].toArray(), (QJsonArray{"Coast", "Hills", "City"}));
    }

private:
    const QString kEmail = QStringLiteral("ann@example.com");
    DevService service;
};

QTEST_MAIN(DraftsJourney)
#include "tst_drafts_e2e.moc"
