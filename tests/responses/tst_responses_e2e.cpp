// A response submitted on the development service's public fill endpoint shows in the responses
// window of the real main window and in the exported file.
#include "callresult.h"
#include "devservice.h"
#include "modalanswer.h"
#include "responsestesting.h"

#include "document/formdocument.h"
#include "responses/responsesdialog.h"
#include "service/apiclient.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Drives one response through the whole path: a stand-alone service, the API client, a raw network
// post, the main window, the responses window and the written CSV. initTestCase starts the
// service, points the client at it through the environment and signs in, so it has to succeed
// before the journey makes its first call. The journey then shares strings with a ModalAnswer
// callback that reads the window while it is open, and compares them after it has closed.
class TestResponsesJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void submittedResponseShowsAndExports();

private:
    DevService service;
};

void TestResponsesJourney::initTestCase() {
    TokenStore::serviceName = QStringLiteral("Vellora-responses-e2e");
    service.addUser("ann@example.com", "Ann Example", "ann-secret");
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    // The address is known once the service has started, and it has to be in the environment
    // before the journey creates its ApiClient and MainWindow.
    qputenv("TOVRANE_API", service.baseUrl().toUtf8());
    Session::token = service.signIn("ann@example.com", "ann-secret");
    QVERIFY(!Session::token.isEmpty());
}

void TestResponsesJourney::submittedResponseShowsAndExports() {
    // A published form with three questions.
    ApiClient api;
    const ApiResult created = resultOf(api.createForm("Team survey"));
    QVERIFY2(created.ok(), qPrintable(created.reason()));
    const QString id = created.body.value("id").toString();
    const QJsonArray fields = jsonArray(R"([
        {"id":"a1b2c3d","type":"short_text","label":"Name","required":true,"options":[]},
        {"id":"e4f5a6b","type":"checkbox","label":"Colours","required":false,
         "options":["Red","Blue","Green"]},
        {"id":"c7d8e9f","type":"rating","label":"Stars","required":false,"options":[]}])");
    const ApiResult saved = resultOf(api.saveForm(id, "Team survey", QString(), fields, 1));
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    const QString shareToken = saved.body.value("token").toString();
    QVERIFY(!shareToken.isEmpty());

    // Someone fills it in on the public page.
    QNetworkAccessManager network;
    QNetworkRequest request(
        QUrl(service.baseUrl() + "/api/public/forms/" + shareToken + "/responses"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.post(
        request,
        QJsonDocument(QJsonObject{{"answers", QJsonObject{{"a1b2c3d", "<b>Ann</b> \"A\""},
                                                          {"e4f5a6b", QJsonArray{"Blue", "Red"}},
                                                          {"c7d8e9f", 4}}}})
            .toJson());
    // The spy can be attached after post() because no event loop has run in between, so finished
    // cannot have been emitted yet.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    reply->deleteLater();

    // The owner opens the form from the list and presses "Responses".
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.findChild<QListView*>("formList")->model()->rowCount() > 0);
    int row = -1;
    // The loop does not stop at a match, so the last fitting row wins. startsWith lets the row's
    // text go on after the title.
    for (int i = 0; i < window.findChild<QListView*>("formList")->model()->rowCount(); ++i)
        if (window.findChild<QListView*>("formList")
                ->model()
                ->index(i, 0)
                .data()
                .toString()
                .startsWith("Team survey"))
            row = i;
    QVERIFY(row >= 0);
    window.findChild<QListView*>("formList")
        ->setCurrentIndex(window.findChild<QListView*>("formList")->model()->index(row, 0));
    // Selecting a row loads the form through the event loop, so both the document and the editor
    // are polled until they hold the saved form.
    QTRY_COMPARE(window.findChild<FormDocument*>()->id(), id);
    QTRY_COMPARE(window.findChild<FormEditor*>()->rowCount(), 3);

    QTemporaryDir dir;
    const QString path = dir.filePath("export.csv");
    // The chooser is a static hook that holds a reference to path, so it is reset further down,
    // before path goes out of scope.
    ResponsesDialog::pathChooser = [&path](QWidget*, const QString&, const QString&,
                                           const QString&) { return path; };
    QString header, bullet, submitted;
    QStringList cells;
    // Armed before the click, because the poll has to be running when the window comes up. The
    // callback copies texts into locals instead of checking them: a failing QCOMPARE in here would
    // return from the lambda and not from the test.
    ModalAnswer<ResponsesDialog> answer([&](ResponsesDialog* dialog) {
        header = dialog->findChild<QLabel*>("countLabel")->text();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("• ")) &&
                label->textFormat() == Qt::PlainText)
                bullet = label->text();
        QAbstractItemModel* model = dialog->findChild<QTableView*>("responsesTable")->model();
        // The service's own text of the time, which the export keeps (the cell shows it in
        // local time).
        cells << model->index(0, 0).data(Qt::ToolTipRole).toString();
        // Column 0 was taken above as its tooltip, so the three answer columns follow it and cells
        // ends with four entries.
        for (int column = 1; column < model->columnCount(); ++column)
            cells << model->index(0, column).data().toString();
        dialog->findChild<QPushButton*>("exportButton")->click();
        dialog->accept();
    });
    window.findChild<QPushButton*>("responsesButton")->click();
    QTRY_VERIFY(answer.answered());
    ResponsesDialog::pathChooser = nullptr;
    QCOMPARE(header, QStringLiteral("<b>1 response</b>"));
    QCOMPARE(bullet, QStringLiteral("• <b>Ann</b> \"A\""));
    QCOMPARE(cells.size(), 4);
    // Taking the time out leaves the three answers for the comparison below and keeps the exact
    // text the CSV must repeat.
    submitted = cells.takeFirst();
    QVERIFY(!submitted.isEmpty());
    QCOMPARE(cells, QStringList({"<b>Ann</b> \"A\"", "Red, Blue", "4"}));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // CSV doubles a quote inside a field, so the answer's "A" is written as ""A"" within the
    // field's own quotes.
    QCOMPARE(file.readAll(), "\"Submitted\",\"Name\",\"Colours\",\"Stars\"\n\"" +
                                 submitted.toUtf8() +
                                 "\",\"<b>Ann</b> \"\"A\"\"\",\"Red, Blue\",\"4\"\n");
}

QTEST_MAIN(TestResponsesJourney)
#include "tst_responses_e2e.moc"
