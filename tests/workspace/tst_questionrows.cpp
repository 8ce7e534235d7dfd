// The question rows: built from records, their handlers, and read back as records.
#include "workspacefixture.h"

#include "service/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QJsonObject record(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

QStringList placeholders(MainWindow& window) {
    QStringList texts;
    for (const FieldRow& row : window.rows)
        texts << row.labelEdit->placeholderText();
    return texts;
}

} // namespace

// A new row shows with the next paint, so visibility is read as "not hidden".
class QuestionRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    std::unique_ptr<MainWindow> window;

    void openWith(const QJsonArray& fields) {
        window->rebuildFields(fields);
        QCOMPARE(window->rows.size(), fields.size());
    }

private slots:
    void initTestCase() {
        Session::token = QStringLiteral("stored-token");
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f1", "Survey");
        window = showWindow();
        window->refresh("f1");
        QCOMPARE(editorStackIndex(*window), 1);
    }
    void cleanupTestCase() {
        window.reset();
        peer.reset();
    }

    void buildsRowsFromRecords() {
        peer->addForm("rows", "Rows", 0,
                      QJsonDocument::fromJson(R"([
            {"id":"q1","type":"choice","label":"Colour","required":true,"options":["Red",7,"Blue"]},
            {"id":"q2","type":"number","label":"Age","options":["x"]},
            {"type":"mystery","label":"?","required":"yes"},
            {"id":"q4"}])")
                          .array());
        window->refresh("rows");
        QCOMPARE(window->rows.size(), 4);

        QCOMPARE(window->rows[0].id, QString("q1"));
        QCOMPARE(window->rows[0].labelEdit->text(), QString("Colour"));
        QCOMPARE(window->rows[0].typeCombo->currentText(), QString("Multiple choice"));
        QVERIFY(window->rows[0].requiredCheck->isChecked());
        QCOMPARE(window->rows[0].optionsEdit->toPlainText(), QString("Red\n\nBlue"));
        QVERIFY(!window->rows[0].optionsEdit->isHidden());

        QCOMPARE(window->rows[1].typeCombo->currentText(), QString("Number"));
        QVERIFY(window->rows[1].optionsEdit->isHidden());

        QVERIFY(QRegularExpression("^[0-9a-f]{7}$").match(window->rows[2].id).hasMatch());
        QCOMPARE(window->rows[2].typeCombo->currentText(), QString("Short answer"));
        QVERIFY(!window->rows[2].requiredCheck->isChecked());
        QVERIFY(window->rows[2].optionsEdit->isHidden());

        QCOMPARE(window->rows[3].labelEdit->text(), QString());
        QCOMPARE(placeholders(*window),
                 QStringList({"Question 1", "Question 2", "Question 3", "Question 4"}));
        QCOMPARE(window->rows[0].typeCombo->count(), 9);
        QCOMPARE(window->rows[0].typeCombo->itemData(8).toString(), QString("rating"));
    }

    void collectFields_data() {
        QTest::addColumn<QJsonObject>("in");
        QTest::addColumn<QJsonObject>("out");
        QTest::newRow("choice options trimmed, blank lines dropped")
            << record(R"({"id":"a","type":"choice","label":" Colour ","required":true,
                          "options":["  Red  ",""," Blue "]})")
            << record(R"({"id":"a","type":"choice","label":" Colour ","required":true,
                          "options":["Red","Blue"]})");
        QTest::newRow("non-choice type drops its options")
            << record(R"({"id":"b","type":"email","label":"Mail","options":["x","y"]})")
            << record(R"({"id":"b","type":"email","label":"Mail","required":false,"options":[]})");
        QTest::newRow("unknown type becomes short_text")
            << record(R"({"id":"c","type":"Rating","label":"Stars"})")
            << record(R"({"id":"c","type":"short_text","label":"Stars","required":false,
                          "options":[]})");
        QTest::newRow("missing members read as defaults")
            << record(R"({"id":"d"})")
            << record(R"({"id":"d","type":"short_text","label":"","required":false,
                          "options":[]})");
        QTest::newRow("non-string option dropped")
            << record(R"({"id":"e","type":"dropdown","options":[1,"A"]})")
            << record(R"({"id":"e","type":"dropdown","label":"","required":false,
                          "options":["A"]})");
        QTest::newRow("choice type without options")
            << record(R"({"id":"f","type":"checkbox","label":"Pick"})")
            << record(R"({"id":"f","type":"checkbox","label":"Pick","required":false,
                          "options":[]})");
        QTest::newRow("each type kept")
            << record(R"({"id":"g","type":"rating","label":"Rate","required":true})")
            << record(R"({"id":"g","type":"rating","label":"Rate","required":true,
                          "options":[]})");
    }
    void collectFields() {
        QFETCH(QJsonObject, in);
        QFETCH(QJsonObject, out);
        openWith({in, record(R"({"id":"next","type":"date"})")});
        const QJsonArray fields = window->collectFields();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[0].toObject(), out);
        QCOMPARE(fields[1].toObject().value("id").toString(), QString("next"));
    }

    void typeSwitchShowsOptions() {
        openWith({record(R"({"id":"a","type":"short_text"})"),
                  record(R"({"id":"b","type":"short_text","options":["   "]})")});
        const FieldRow a = window->rows[0];
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Checkboxes"));
        QVERIFY(!a.optionsEdit->isHidden());
        QCOMPARE(a.optionsEdit->toPlainText(), QString("Option 1"));

        // Blank counts as empty.
        const FieldRow b = window->rows[1];
        b.typeCombo->setCurrentIndex(b.typeCombo->findText("Dropdown"));
        QCOMPARE(b.optionsEdit->toPlainText(), QString("Option 1"));

        // Hidden, the text stays; shown again, it is not replaced.
        a.optionsEdit->setPlainText("Red\nBlue");
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Email"));
        QVERIFY(a.optionsEdit->isHidden());
        QCOMPARE(a.optionsEdit->toPlainText(), QString("Red\nBlue"));
        QCOMPARE(window->collectFields()[0].toObject().value("options").toArray(), QJsonArray());
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Multiple choice"));
        QCOMPARE(a.optionsEdit->toPlainText(), QString("Red\nBlue"));
    }

    void removeThenAddKeepsPlaceholderNumbers() {
        openWith({record(R"({"id":"a"})"), record(R"({"id":"b"})"), record(R"({"id":"c"})")});
        QTest::mouseClick(rowChild<QPushButton>(*window, 1, "removeButton"), Qt::LeftButton);
        QCOMPARE(window->rows.size(), 2);
        QCOMPARE(window->rows[1].id, QString("c"));

        click(*window, "addQuestionButton");
        QCOMPARE(window->rows.size(), 3);
        QCOMPARE(placeholders(*window), QStringList({"Question 1", "Question 3", "Question 3"}));
        const QJsonObject added = window->collectFields()[2].toObject();
        QVERIFY(QRegularExpression("^[0-9a-f]{7}$").match(added.value("id").toString()).hasMatch());
        QCOMPARE(added.value("type").toString(), QString("short_text"));
        QCOMPARE(added.value("label").toString(), QString());
        QCOMPARE(added.value("required").toBool(), false);
        // Nothing is saved by adding or removing.
        QCOMPARE(countRequests(peer->server, "PUT", "/api/forms/f1"), 0);
    }

    void moveKeepsEdits() {
        openWith({record(R"({"id":"a","label":"First"})"), record(R"({"id":"b","label":"Second"})"),
                  record(R"({"id":"c","label":"Third"})")});
        // Unsaved edits on the middle row.
        window->rows[1].labelEdit->setText("Second, edited");
        window->rows[1].typeCombo->setCurrentIndex(window->rows[1].typeCombo->findText("Dropdown"));
        window->rows[1].optionsEdit->setPlainText(" x \ny");
        window->rows[1].requiredCheck->setChecked(true);
        window->rows[2].labelEdit->clear();

        QTest::mouseClick(rowChild<QPushButton>(*window, 1, "moveUpButton"), Qt::LeftButton);
        QCOMPARE(window->rows.size(), 3);
        QCOMPARE(window->rows[0].id, QString("b"));
        QCOMPARE(window->rows[0].labelEdit->text(), QString("Second, edited"));
        QCOMPARE(window->rows[0].typeCombo->currentText(), QString("Dropdown"));
        // The options text moves as typed.
        QCOMPARE(window->rows[0].optionsEdit->toPlainText(), QString(" x \ny"));
        QVERIFY(!window->rows[0].optionsEdit->isHidden());
        QVERIFY(window->rows[0].requiredCheck->isChecked());
        QCOMPARE(window->rows[1].id, QString("a"));
        QCOMPARE(window->rows[2].labelEdit->text(), QString());
        QCOMPARE(placeholders(*window), QStringList({"Question 1", "Question 2", "Question 3"}));

        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveDownButton"), Qt::LeftButton);
        QCOMPARE(window->rows[0].id, QString("a"));
        QCOMPARE(window->rows[1].id, QString("b"));

        // The ends stay put.
        const QJsonArray before = window->collectFields();
        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveUpButton"), Qt::LeftButton);
        QTest::mouseClick(rowChild<QPushButton>(*window, 2, "moveDownButton"), Qt::LeftButton);
        QCOMPARE(window->collectFields(), before);
        QCOMPARE(window->rows[0].id, QString("a"));
    }
};

WORKSPACE_TEST(QuestionRowsTest)
#include "tst_questionrows.moc"
