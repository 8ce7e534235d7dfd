// Two places editing one form, and a service that goes away while a save waits: against the
// development service, nothing is overwritten and nothing waits for a click.
#include "devservice.h"
#include "support/windowwaits.h"

#include "service/session.h"
#include "service/tokenstore.h"
#include "workspace/editortesting.h"
#include "workspace/mainwindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("ann-secret");

// Another client of the service: a request past Vellora, with the same sign-in.
QJsonObject call(const QByteArray& method, const QString& url, const QJsonObject& body = {}) {
    QNetworkAccessManager manager;
    QNetworkRequest request((QUrl(url)));
    request.setRawHeader("Authorization", "Bearer " + Session::token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.sendCustomRequest(
        request, method, body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000)) {
        // Nothing read, which the caller's checks catch; said here so it reads as a wait.
        qWarning("no answer from %s within 10 s", qPrintable(url));
        reply->abort();
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class SaveSyncJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TokenStore::serviceName = QStringLiteral("Vellora-savesync-e2e");
        service.addUser(kEmail, QStringLiteral("Ann Example"), kPassword);
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        qputenv("TOVRANE_API", service.baseUrl().toUtf8());
        Session::token = service.signIn(kEmail, kPassword);
        QVERIFY(!Session::token.isEmpty());
    }

    // The same form edited here and elsewhere: each save keeps the other's change.
    void twoPlacesKeepBothChanges() {
        const QString id = newForm();
        auto window = openWindow(id);
        QCOMPARE(documentOf(*window).id(), id);

        // Elsewhere: question 2's text.
        QJsonObject there = call("GET", formUrl(id));
        QJsonArray fields = there["fields"].toArray();
        QJsonObject second = fields[1].toObject();
        second["label"] = "Age in years";
        fields[1] = second;
        call("PUT", formUrl(id), {{"title", there["title"]}, {"fields", fields}});

        // Here: the title.
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        QVERIFY(settle(*window));

        const QJsonObject stored = call("GET", formUrl(id));
        QCOMPARE(stored["title"].toString(), QString("Staff survey"));
        QCOMPARE(stored["fields"].toArray()[1].toObject()["label"].toString(),
                 QString("Age in years"));
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                 QString("Saved, with 1 change made elsewhere: question 2's text"));
        QCOMPARE(rowAt(*window, 1).labelEdit->text(), QString("Age in years"));
    }

    // The service stops while a save is made and comes back on the same port: the edit reaches
    // it with no click.
    void offlineSaveReachesTheServiceWhenItIsBack() {
        const QString id = newForm();
        auto window = openWindow(id);
        QCOMPARE(documentOf(*window).id(), id);
        window->setRetryIntervals({std::chrono::milliseconds(100), std::chrono::milliseconds(400)});

        QVERIFY(service.stop());
        retype(window->findChild<QLineEdit*>("titleEdit"), "Written on the train");
        window->save(-1);
        QVERIFY(settle(*window));
        QVERIFY(window->findChild<QLabel*>("feedbackLabel")->text().startsWith("Offline"));
        QVERIFY(window->findChild<QLabel*>("offlineStatus")->isVisible());

        QVERIFY2(service.start(), qPrintable(service.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>("feedbackLabel")->text(),
                                  QString("Saved"), 15000);
        QCOMPARE(call("GET", formUrl(id))["title"].toString(), QString("Written on the train"));
        QVERIFY(!window->findChild<QLabel*>("offlineStatus")->isVisible());
        QVERIFY(!window->isWindowModified());
    }

private:
    QString formUrl(const QString& id) const { return service.baseUrl() + "/api/forms/" + id; }

    // A form with two questions, made by another client.
    QString newForm() {
        const QString id =
            call("POST", service.baseUrl() + "/api/forms", {{"title", "Survey"}})["id"].toString();
        const QJsonArray fields = QJsonDocument::fromJson(R"([
            {"id":"q1","type":"short_text","label":"Name","required":false,"options":[]},
            {"id":"q2","type":"number","label":"Age","required":false,"options":[]}])")
                                      .array();
        call("PUT", formUrl(id), {{"title", "Survey"}, {"fields", fields}});
        return id;
    }

    std::unique_ptr<MainWindow> openWindow(const QString& id) {
        auto window = std::make_unique<MainWindow>(nullptr);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return window;
        window->refresh(id);
        if (!settle(*window))
            qWarning("the window's calls did not end");
        return window;
    }

    DevService service;
};

QTEST_MAIN(SaveSyncJourney)
#include "tst_savesync_e2e.moc"
