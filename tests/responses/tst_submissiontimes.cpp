// When the responses came in: reading "at", and counting per hour, day or week of a time zone.
#include "responsestesting.h"

#include "responses/responsesummary.h"
#include "responses/submissiontimes.h"

#include <QStringList>
#include <QTest>
#include <QTimeZone>

namespace {

// "Hour 3: 2026-12-14 09:00=2 2026-12-14 11:00=1 | 1 undated", buckets with responses only.
QString describe(const SubmissionTimeline& timeline) {
    // The unit's numeric value indexes this array, so the names must stand in the order of those
    // values, starting at 0.
    static const char* const units[] = {"Hour", "Day", "Week"};
    QStringList buckets;
    // Starts and counts run in parallel, one entry per bucket. Empty buckets are left out of the
    // text but still count in the number after the unit, so "Hour 3" with two buckets listed has
    // one empty hour.
    for (qsizetype i = 0; i < timeline.counts.size(); ++i)
        if (timeline.counts.at(i) > 0)
            buckets << timeline.starts.at(i).toString(QStringLiteral("yyyy-MM-dd HH:mm=")) +
                           QString::number(timeline.counts.at(i));
    // Each arg() fills the lowest marker left, so the calls must keep this order. With no filled
    // bucket the joined text is empty, which leaves the two spaces in "Day 0:  | 2 undated".
    return QStringLiteral("%1 %2: %3 | %4 undated")
        .arg(QLatin1String(units[int(timeline.unit)]))
        .arg(timeline.counts.size())
        .arg(buckets.join(QLatin1Char(' ')))
        .arg(timeline.undated);
}

// Row i gets times[i] as its "at", readable or not, so a test can name rows by their position in
// the list.
ResponseTable tableOfTimes(const QStringList& times) {
    QJsonArray responses;
    for (const QString& at : times)
        responses.append(QJsonObject{{"at", at}});
    return tableOf(QJsonArray(), responses);
}

} // namespace

// Qt Test runs a slot once per row of the _data slot named after it. Timelines are compared as
// text from describe(), so a change to its format touches every expected timeline here.
class TestSubmissionTimes : public QObject {
    Q_OBJECT
private slots:
    void readTime_data();
    void readTime();
    void timeline_data();
    void timeline();
    void timelineOfSomeRows();
    void timesFromTheSummaryPass();
    void summaryLine_data();
    void summaryLine();
};

void TestSubmissionTimes::readTime_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("utc"); // as read, in UTC

    QTest::newRow("service's form")
        << QByteArray("2026-12-14T12:33:00Z") << true << "2026-12-14T12:33:00Z";
    // Text without a zone is taken as UTC rather than local time, so the result doesn't depend on
    // the machine.
    QTest::newRow("no seconds, no zone")
        << QByteArray("2026-12-14T12:33") << true << "2026-12-14T12:33:00Z";
    // 01:00 at two hours ahead of UTC is 23:00 the day before. The quarter second is dropped, as
    // the result is in whole seconds.
    QTest::newRow("fraction and offset")
        << QByteArray("2026-12-14T01:00:00.250+02:00") << true << "2026-12-13T23:00:00Z";
    // A negative offset is added to reach UTC: 22:30 plus 3:30 is 02:00, which carries into the
    // next day, month and year.
    QTest::newRow("negative offset without colon")
        << QByteArray("2026-12-31T22:30:00-0330") << true << "2027-01-01T02:00:00Z";
    QTest::newRow("leap day") << QByteArray("2028-02-29T00:00:00Z") << true
                              << "2028-02-29T00:00:00Z";
    // The refused texts leave the last column empty, because readTime() looks at the time only
    // after a successful read.
    QTest::newRow("not a leap day") << QByteArray("2026-02-29T00:00:00Z") << false << "";
    QTest::newRow("month 13") << QByteArray("2026-13-01T00:00:00Z") << false << "";
    // Some readers of ISO 8601 take 24:00 as the end of the day; here the hour has to stay below
    // 24.
    QTest::newRow("hour 24") << QByteArray("2026-12-14T24:00:00Z") << false << "";
    QTest::newRow("date only") << QByteArray("2026-12-14") << false << "";
    QTest::newRow("space for T") << QByteArray("2026-12-14 12:33") << false << "";
    QTest::newRow("trailing text") << QByteArray("2026-12-14T12:33:00Z!") << false << "";
    QTest::newRow("empty") << QByteArray("") << false << "";
    QTest::newRow("markup") << QByteArray("<b>2025-01-02</b>") << false << "";
}

void TestSubmissionTimes::readTime() {
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, utc);
    qint64 seconds = -1;
    QCOMPARE(readSubmissionTime(text, &seconds), ok);
    if (ok)
        QCOMPARE(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate), utc);
}

void TestSubmissionTimes::timeline_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one day: per hour, empty hours kept")
        << QByteArray("UTC")
        << QStringList{"2026-12-14T09:10:00Z", "2026-12-14T09:50:00Z", "2026-12-14T11:00:00Z"}
        << "Hour 3: 2026-12-14 09:00=2 2026-12-14 11:00=1 | 0 undated";
    QTest::newRow("one response") << QByteArray("UTC") << QStringList{"2026-12-14T09:10:00Z"}
                                  << "Hour 1: 2026-12-14 09:00=1 | 0 undated";
    // The times are 47 hours 59 minutes apart, just under the limit. The hours from 10:00 on the
    // 13th to 09:00 on the 15th make 48 buckets.
    QTest::newRow("within two days: per hour")
        << QByteArray("UTC") << QStringList{"2026-12-13T10:00:00Z", "2026-12-15T09:59:00Z"}
        << "Hour 48: 2026-12-13 10:00=1 2026-12-15 09:00=1 | 0 undated";
    // One minute more makes exactly 48 hours, and the unit changes to days. The empty 14th is the
    // third bucket.
    QTest::newRow("two days exactly: per day")
        << QByteArray("UTC") << QStringList{"2026-12-13T10:00:00Z", "2026-12-15T10:00:00Z"}
        << "Day 3: 2026-12-13 00:00=1 2026-12-15 00:00=1 | 0 undated";
    // The range runs from the earliest to the latest time, whatever the row order, and the last
    // second of a day still belongs to that day.
    QTest::newRow("days, in service order or not")
        << QByteArray("UTC")
        << QStringList{"2026-12-04T01:00:00Z", "2026-12-01T10:00:00Z", "2026-12-01T23:59:59Z"}
        << "Day 4: 2026-12-01 00:00=2 2026-12-04 00:00=1 | 0 undated";
    // The times are 365 days apart, but the first and the last day both get a bucket, hence 366.
    QTest::newRow("a year: still per day")
        << QByteArray("UTC") << QStringList{"2025-01-01T12:00:00Z", "2026-01-01T12:00:00Z"}
        << "Day 366: 2025-01-01 00:00=1 2026-01-01 00:00=1 | 0 undated";
    // 1 January 2025 is a Wednesday, so its week starts on Monday, 30 December 2024. The last week
    // starts 420 days later, which is 60 weeks, and counting both ends gives 61.
    QTest::newRow("more than a year: per week from Monday")
        << QByteArray("UTC") << QStringList{"2025-01-01T12:00:00Z", "2026-03-01T12:00:00Z"}
        << "Week 61: 2024-12-30 00:00=1 2026-02-23 00:00=1 | 0 undated";
    QTest::newRow("bad at counted apart")
        << QByteArray("UTC")
        << QStringList{"garbage", "", "2026-13-01T00:00:00Z", "2026-12-14T12:00:00Z"}
        << "Hour 1: 2026-12-14 12:00=1 | 3 undated";
    // Without a dated response there is no span to choose a unit from; the result is the day unit
    // with no buckets.
    QTest::newRow("nothing dated")
        << QByteArray("UTC") << QStringList{"x", ""} << "Day 0:  | 2 undated";
    QTest::newRow("no responses") << QByteArray("UTC") << QStringList{} << "Day 0:  | 0 undated";
    // Around midnight the zone decides the day.
    QTest::newRow("Berlin: 23:30 UTC is the next day")
        << QByteArray("Europe/Berlin")
        << QStringList{"2026-12-01T23:30:00Z", "2026-12-05T12:00:00Z"}
        << "Day 4: 2026-12-02 00:00=1 2026-12-05 00:00=1 | 0 undated";
    QTest::newRow("New York: 03:00 UTC is the day before")
        << QByteArray("America/New_York")
        << QStringList{"2026-12-02T03:00:00Z", "2026-12-05T12:00:00Z"}
        << "Day 5: 2026-12-01 00:00=1 2026-12-05 00:00=1 | 0 undated";
    // At 5:30 ahead of UTC the times are 05:40 and 06:10. Cutting to the hour in UTC would put
    // both into one bucket.
    QTest::newRow("Kolkata: hours start at half past in UTC")
        << QByteArray("Asia/Kolkata") << QStringList{"2026-12-14T00:10:00Z", "2026-12-14T00:40:00Z"}
        << "Hour 2: 2026-12-14 05:00=1 2026-12-14 06:00=1 | 0 undated";
    QTest::newRow("offset in the text")
        << QByteArray("UTC") << QStringList{"2026-12-14T01:00:00+02:00", "2026-12-17T00:00:00Z"}
        << "Day 5: 2026-12-13 00:00=1 2026-12-17 00:00=1 | 0 undated";
    // The first two times are 00:30 on the 29th and 00:30 on the 30th in Berlin, only 23 hours
    // apart. Steps of a fixed 24 hours from the first midnight would count both on the 29th.
    QTest::newRow("Berlin: a day of 23 hours")
        << QByteArray("Europe/Berlin")
        << QStringList{"2026-03-28T23:30:00Z", "2026-03-29T22:30:00Z", "2026-03-31T12:00:00Z"}
        << "Day 3: 2026-03-29 00:00=1 2026-03-30 00:00=1 2026-03-31 00:00=1 | 0 undated";
    // 02:30 summer time; the hour from 02:00 comes again in winter time, after it.
    QTest::newRow("Berlin: in an hour the clocks repeat")
        << QByteArray("Europe/Berlin") << QStringList{"2026-10-25T00:30:00Z"}
        << "Hour 1: 2026-10-25 02:00=1 | 0 undated";
    // Havana's clocks go back from 01:00 to midnight: 04:30 UTC is 00:30 of the first pass.
    QTest::newRow("Havana: a midnight the clocks repeat")
        << QByteArray("America/Havana")
        << QStringList{"2026-10-30T12:00:00Z", "2026-11-01T04:30:00Z", "2026-11-02T12:00:00Z"}
        << "Day 4: 2026-10-30 00:00=1 2026-11-01 00:00=1 2026-11-02 00:00=1 | 0 undated";
    // Exactly on a bucket's start after the clocks went forward: a whole unit from the first
    // bucket's start is an hour short of it, so the guess lands a bucket early.
    QTest::newRow("Berlin: at midnight after a day of 23 hours")
        << QByteArray("Europe/Berlin")
        << QStringList{"2026-03-28T12:00:00Z", "2026-03-29T22:00:00Z", "2026-03-31T12:00:00Z"}
        << "Day 4: 2026-03-28 00:00=1 2026-03-30 00:00=1 2026-03-31 00:00=1 | 0 undated";
    // Havana's clocks go forward at midnight itself: that day starts at 01:00.
    QTest::newRow("Havana: at midnight after the skipped one")
        << QByteArray("America/Havana")
        << QStringList{"2026-03-06T17:00:00Z", "2026-03-09T04:00:00Z"}
        << "Day 4: 2026-03-06 00:00=1 2026-03-09 00:00=1 | 0 undated";
    // The Monday starts at 22:00 UTC, while 13 weeks of fixed length from the first bucket's start
    // end at 23:00 UTC. The response must still land in the week it opens.
    QTest::newRow("Berlin: at the Monday after the clocks went forward")
        << QByteArray("Europe/Berlin")
        << QStringList{"2025-01-01T12:00:00Z", "2025-03-30T22:00:00Z", "2026-03-01T12:00:00Z"}
        << "Week 61: 2024-12-30 00:00=1 2025-03-31 00:00=1 2026-02-23 00:00=1 | 0 undated";
    // The second time is 23:30 on the 25th in Berlin. Two fixed days of 24 hours from the first
    // midnight end at 23:00 that evening, so they would move it to the 26th.
    QTest::newRow("Berlin: a day of 25 hours")
        << QByteArray("Europe/Berlin")
        << QStringList{"2026-10-24T12:00:00Z", "2026-10-25T22:30:00Z", "2026-10-27T12:00:00Z"}
        << "Day 4: 2026-10-24 00:00=1 2026-10-25 00:00=1 2026-10-27 00:00=1 | 0 undated";
}

void TestSubmissionTimes::timeline() {
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, times);
    QFETCH(QString, expected);
    const QTimeZone timeZone(zone);
    // The named zones come from the time zone data Qt finds on the system; a missing one stops the
    // row here instead of giving misleading counts.
    QVERIFY(timeZone.isValid());
    QCOMPARE(describe(submissionTimeline(tableOfTimes(times), nullptr, timeZone)), expected);
}

void TestSubmissionTimes::timelineOfSomeRows() {
    const ResponseTable table = tableOfTimes(
        {"2026-12-01T10:00:00Z", "bad", "2026-12-03T10:00:00Z", "2026-12-03T11:00:00Z"});
    // Row 0 is left out of the range as well as the counts: with 1 December included, the span
    // would pass two days and the unit would be days.
    const std::vector<int> rows{1, 2, 3};
    const SubmissionTimeline timeline = submissionTimeline(table, &rows, QTimeZone::utc());
    QCOMPARE(describe(timeline), QStringLiteral("Hour 2: 2026-12-03 10:00=1 2026-12-03 11:00=1 "
                                                "| 1 undated"));
    QCOMPARE(timeline.dated(), 2);
}

// The summary reads the times in its own pass, in two halves on large tables: the same timeline.
void TestSubmissionTimes::timesFromTheSummaryPass() {
    QStringList times;
    // Every 97th row is unreadable: 0, 97 and so on up to 4947, which makes 52. The others cycle
    // through the 30 days of November and the 24 hours, padded to two digits so that they can be
    // read.
    for (int i = 0; i < 5000; ++i)
        times << (i % 97 == 0 ? QStringLiteral("?")
                              : QStringLiteral("2026-11-%1T%2:00:00Z")
                                    .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                                    .arg(i % 24, 2, 10, QLatin1Char('0')));
    const ResponseTable table = tableOfTimes(times);
    std::vector<int> rows;
    for (int i = 0; i < 5000; i += 2)
        rows.push_back(i);
    // Null stands for all rows, the list for the even ones. The casts give both entries one type,
    // which a braced list in a range loop needs.
    for (const std::vector<int>* some : {static_cast<const std::vector<int>*>(nullptr),
                                         static_cast<const std::vector<int>*>(&rows)}) {
        SubmissionTimes read;
        // Only the times collected on the side matter here. They have to be filled before
        // bucketSubmissions() can sort them into buckets.
        summarizeResponses(QJsonArray(), table, some, &read);
        const QString expected = describe(submissionTimeline(table, some, QTimeZone::utc()));
        QCOMPARE(describe(bucketSubmissions(read, QTimeZone::utc())), expected);
    }
    QVERIFY(describe(submissionTimeline(table, nullptr, QTimeZone::utc()))
                .endsWith(QStringLiteral("| 52 undated")));
}

void TestSubmissionTimes::summaryLine_data() {
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("line");
    // 3 and 4 December have two responses each, and the earlier day wins.
    QTest::newRow("busiest day, first of equals")
        << QStringList{"2026-12-01T10:00:00Z", "2026-12-03T10:00:00Z", "2026-12-03T12:00:00Z",
                       "2026-12-04T10:00:00Z", "2026-12-04T11:00:00Z"}
        << "Busiest day: Thu 3 Dec 2026 · 2 responses";
    // A single dated response is enough for a busiest hour. The note on undated ones appears only
    // when there are some, and "response" is singular for one.
    QTest::newRow("busiest hour, undated")
        << QStringList{"2026-12-01T10:00:00Z", "?", "", "x"}
        << "Busiest hour: 1 Dec 2026, 10:00 · 1 response · 3 without a date";
    // 28 February and 1 March 2026 are the Saturday and Sunday of the week from 23 February, so
    // the week is named by its Monday, not by a response's date.
    QTest::newRow("busiest week") << QStringList{"2025-01-01T12:00:00Z", "2026-03-01T12:00:00Z",
                                                 "2026-02-28T12:00:00Z"}
                                  << "Busiest week: from 23 Feb 2026 · 2 responses";
    QTest::newRow("none dated") << QStringList{"x"} << "No dated responses. · 1 without a date";
}

void TestSubmissionTimes::summaryLine() {
    QFETCH(QStringList, times);
    QFETCH(QString, line);
    QCOMPARE(
        timelineSummaryLine(submissionTimeline(tableOfTimes(times), nullptr, QTimeZone::utc())),
        line);
}

// The generated main makes a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestSubmissionTimes)
#include "tst_submissiontimes.moc"
