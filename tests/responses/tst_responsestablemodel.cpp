// The individual table's model: its sort orders and its answer filters, with no window.
#include "responsestesting.h"

#include "responses/responsestablemodel.h"

#include <QLocale>
#include <QTest>

namespace {

const char* const kQuestions = R"([
    {"id":"n","type":"number","label":"Guests"},
    {"id":"d","type":"date","label":"Visit"},
    {"id":"t","type":"short_text","label":"Name"},
    {"id":"c","type":"checkbox","label":"Heard via","options":["A friend","Radio","A friends club"]},
    {"id":"r","type":"rating","label":"Stars"}])";
// Response 0 to 5; "at" out of order, one undated.
const char* const kResponses = R"([
    {"at":"2026-12-03T10:00:00Z","answers":{"n":10,"d":"2026-11-23","t":"bea","c":"A friend","r":4}},
    {"at":"2026-12-01T10:00:00Z","answers":{"n":9,"d":"2026-02-01","t":"Al","c":"A friends club","r":"4.0"}},
    {"at":"no time","answers":{"n":"many","t":"al","c":"Radio, A friend","r":5}},
    {"at":"2026-12-02T10:00:00Z","answers":{"d":"2025-12-31","t":"","c":"A friend, Radio","r":2}},
    {"at":"2026-12-02T10:00:00Z","answers":{"n":-1.5,"d":"soon","t":"Cy"}},
    {"at":"2026-12-05T10:00:00Z","answers":{"n":10,"t":"bea","c":"Radio"}}])";

QList<int> shownResponses(const ResponsesTableModel& model) {
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.responseAt(row);
    return rows;
}

} // namespace

class TestResponsesTableModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void sortOrders_data();
    void sortOrders();
    void sortFollowsFiltersAndKeepsCurrentRow();
    void answerFilters_data();
    void answerFilters();
    void datesReadInTheLocale();
};

void TestResponsesTableModel::sortOrders_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("responses");

    // Times as times, the undated one after them; equal times in the service's order.
    QTest::newRow("submitted up") << 0 << Qt::AscendingOrder << QList<int>{1, 3, 4, 0, 5, 2};
    QTest::newRow("submitted down") << 0 << Qt::DescendingOrder << QList<int>{5, 0, 3, 4, 1, 2};
    // 9 before 10 (not as text), equal tens in service order, a text after the numbers, empty
    // last whichever the direction.
    QTest::newRow("numbers up") << 1 << Qt::AscendingOrder << QList<int>{4, 1, 0, 5, 2, 3};
    QTest::newRow("numbers down") << 1 << Qt::DescendingOrder << QList<int>{0, 5, 1, 4, 2, 3};
    QTest::newRow("dates up") << 2 << Qt::AscendingOrder << QList<int>{3, 1, 0, 4, 2, 5};
    // Texts ignore case; equal ones keep the service's order.
    QTest::newRow("texts up") << 3 << Qt::AscendingOrder << QList<int>{1, 2, 0, 5, 4, 3};
    QTest::newRow("texts down") << 3 << Qt::DescendingOrder << QList<int>{4, 0, 5, 1, 2, 3};
    QTest::newRow("service order") << -1 << Qt::AscendingOrder << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestResponsesTableModel::sortOrders() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, responses);
    const QJsonArray questions = jsonArray(kQuestions);
    ResponsesTableModel model(questions, tableOf(questions, jsonArray(kResponses)));
    // From another order, so that each row starts from a sorted table.
    model.sort(3, Qt::DescendingOrder);
    model.sort(column, order);
    QCOMPARE(shownResponses(model), responses);
    QCOMPARE(model.sortColumn(), column);
    QVERIFY(!model.shownResponses()); // nothing filtered: the summary reads every response
}

void TestResponsesTableModel::sortFollowsFiltersAndKeepsCurrentRow() {
    const QJsonArray questions = jsonArray(kQuestions);
    ResponsesTableModel model(questions, tableOf(questions, jsonArray(kResponses)));
    const QPersistentModelIndex current = model.index(4, 3); // "Cy"
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(current.row(), 0);
    QCOMPARE(current.data().toString(), QStringLiteral("Cy"));
    model.setFilter(QStringLiteral("bea"));
    QCOMPARE(shownResponses(model), (QList<int>{0, 5}));
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(shownResponses(model), (QList<int>{5, 0}));
    // The summary still reads them ascending.
    QCOMPARE(*model.shownResponses(), (std::vector<int>{0, 5}));
}

void TestResponsesTableModel::answerFilters_data() {
    QTest::addColumn<QList<AnswerFilter>>("filters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("responses");

    // A choice piece, not a part of another ("A friend" is not "A friends club").
    QTest::newRow("piece") << QList<AnswerFilter>{{4, "A friend"}} << "" << QList<int>{0, 2, 3};
    QTest::newRow("other piece") << QList<AnswerFilter>{{4, "A friends club"}} << ""
                                 << QList<int>{1};
    // Numbers as numbers: "4.0" gave 4.
    QTest::newRow("rating") << QList<AnswerFilter>{{5, "4"}} << "" << QList<int>{0, 1};
    QTest::newRow("any answer") << QList<AnswerFilter>{{2, ""}} << "" << QList<int>{0, 1, 3, 4};
    QTest::newRow("two answers") << QList<AnswerFilter>{{4, "A friend"}, {4, "Radio"}} << ""
                                 << QList<int>{2, 3};
    QTest::newRow("with the text filter")
        << QList<AnswerFilter>{{4, "A friend"}} << "BEA" << QList<int>{0};
    QTest::newRow("none given") << QList<AnswerFilter>{{5, "1"}} << "" << QList<int>{};
}

void TestResponsesTableModel::answerFilters() {
    QFETCH(QList<AnswerFilter>, filters);
    QFETCH(QString, text);
    QFETCH(QList<int>, responses);
    const QJsonArray questions = jsonArray(kQuestions);
    ResponsesTableModel model(questions, tableOf(questions, jsonArray(kResponses)));
    model.setFilter(text);
    model.setAnswerFilters(filters);
    QCOMPARE(shownResponses(model), responses);
    QVERIFY(model.isFiltered());
    QCOMPARE(QList<int>(model.shownResponses()->begin(), model.shownResponses()->end()), responses);
    model.setAnswerFilters({});
    model.setFilter(QString());
    QCOMPARE(model.rowCount(), 6);
    QVERIFY(!model.shownResponses());
}

void TestResponsesTableModel::datesReadInTheLocale() {
    const QJsonArray questions = jsonArray(kQuestions);
    ResponsesTableModel model(questions, tableOf(questions, jsonArray(kResponses)));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("23/11/2026"));
    QCOMPARE(model.index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("2026-11-23"));
    // A text that is no date stays as it came; the CSV keeps the service's text.
    QCOMPARE(model.index(4, 2).data().toString(), QStringLiteral("soon"));
    QCOMPARE(model.cellText(0, 2), QStringLiteral("2026-11-23"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("23.11.26"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

QTEST_GUILESS_MAIN(TestResponsesTableModel)
#include "tst_responsestablemodel.moc"
