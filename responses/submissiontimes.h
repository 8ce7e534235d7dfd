#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <vector>

class ResponseTable;

// When the responses came in, counted per hour, day or week of local time.
struct SubmissionTimeline {
    // Per hour when every dated response falls within two days of the first, per week when they
    // span more than a year, per day otherwise.
    enum class Unit { Hour, Day, Week };

    Unit unit = Unit::Day;
    // Consecutive buckets from the first dated response to the last, empty ones included: each
    // one's start in the chosen zone and how many responses it holds.
    QList<QDateTime> starts;
    QList<int> counts;
    int undated = 0;  // responses whose "at" does not read as a time
    int busiest = -1; // the first bucket with the most responses; -1 when none is dated

    int dated() const;
};

// The UTC time an "at" text stands for, in seconds since 1970: ISO 8601 with date and time
// ("2026-12-14T12:33:00Z", without seconds, with fractions of a second, an offset such as
// "+01:00"; no offset reads as UTC). False when the text is no such time.
bool readSubmissionTime(QByteArrayView text, qint64* secondsSinceEpoch);

// Submission times as read, in any order: those that read as a time, and how many did not.
struct SubmissionTimes {
    std::vector<qint64> seconds; // since 1970, UTC
    int undated = 0;

    void add(QByteArrayView at);
    void append(const SubmissionTimes& other);
};

// The times bucketed in zone.
SubmissionTimeline bucketSubmissions(const SubmissionTimes& times,
                                     const QTimeZone& zone = QTimeZone::systemTimeZone());

// The timeline of the responses in rows (all when null), from the table's "Submitted" column,
// bucketed in zone. (The summary reads the same times in its own pass over the table.)
SubmissionTimeline submissionTimeline(const ResponseTable& table,
                                      const std::vector<int>* rows = nullptr,
                                      const QTimeZone& zone = QTimeZone::systemTimeZone());

// "Busiest day: 14 Dec 2026 · 12 responses" (hour or week as the timeline counts), then
// "3 without a date" when some are; "No dated responses." when none is.
QString timelineSummaryLine(const SubmissionTimeline& timeline);

// How a submission time reads in the table: "14 Dec 2026, 12:33" in local time; a text that is
// no time stays as it is.
QString submittedText(const QString& at);

// How a date answer reads in the window: the locale's short date for a "2026-11-23"; any other
// text stays as it is.
QString dateText(const QString& answer);
