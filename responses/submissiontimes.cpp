/*
 * Turns submission texts into counts over time and into text for display. readSubmissionTime()
 * parses one text to UTC seconds, SubmissionTimes gathers the results and counts the unreadable
 * ones apart, and bucketSubmissions() picks a unit from the span and counts the times into
 * consecutive buckets. submissionTimeline() takes table rows down that path; a caller with its own
 * pass can fill SubmissionTimes and bucket it directly. Times stay in UTC until they are bucketed
 * or shown, so a time zone matters only in those two steps.
 */
#include "responses/submissiontimes.h"

#include "responses/responsetable.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <string>

namespace {

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
qint64 daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end. For 1970-01-01 this gives year 1969, era 4, year of era 369,
    // day of year 306 and day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
    year -= month <= 2;
    // Division truncates towards zero, so the 399 makes negative years round down: year -1
    // (January of year 0) lands in era -1, not 0.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must already be known to be 1 to 12, as it indexes the array.
int daysIn(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// Reads count digits at text[at], moving at past them.
bool digits(QByteArrayView text, qsizetype& at, int count, int* value) {
    // The length is checked before any character is read. On failure neither at nor *value has
    // changed.
    if (at + count > text.size())
        return false;
    int read = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
    }
    at += count;
    *value = read;
    return true;
}

// Moves past c only when it is there, so a caller may ignore the result to skip an optional
// character.
bool expect(QByteArrayView text, qsizetype& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

// A week is named by its first day without the weekday, which is the same for every week.
QString bucketText(const SubmissionTimeline& timeline, int bucket) {
    const QLocale locale;
    const QDateTime start = timeline.starts.at(bucket);
    switch (timeline.unit) {
    case SubmissionTimeline::Unit::Hour:
        return locale.toString(start, QStringLiteral("d MMM yyyy, HH:mm"));
    case SubmissionTimeline::Unit::Day:
        return locale.toString(start.date(), QStringLiteral("ddd d MMM yyyy"));
    case SubmissionTimeline::Unit::Week:
        break;
    }
    return locale.toString(start.date(), QStringLiteral("d MMM yyyy"));
}

} // namespace

// Each dated time is counted in exactly one bucket, so the sum is the number of dated responses.
int SubmissionTimeline::dated() const {
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

// Works from left to right with at as the shared position; each step leaves it on the first unread
// character. *secondsSinceEpoch is written only on success.
bool readSubmissionTime(QByteArrayView text, qint64* secondsSinceEpoch) {
    qsizetype at = 0;
    int year, month, day, hour, minute, second = 0;
    if (!digits(text, at, 4, &year) || !expect(text, at, '-') || !digits(text, at, 2, &month) ||
        !expect(text, at, '-') || !digits(text, at, 2, &day))
        return false;
    if (at >= text.size() || (text[at] != 'T' && text[at] != 't'))
        return false;
    ++at;
    if (!digits(text, at, 2, &hour) || !expect(text, at, ':') || !digits(text, at, 2, &minute))
        return false;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!digits(text, at, 2, &second))
            return false;
        // Fractions are checked but dropped, so 12:33:00.9 counts as 12:33:00. A point or comma
        // without a digit after it is refused.
        if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
            ++at;
            const qsizetype fraction = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                ++at;
            if (at == fraction)
                return false;
        }
    }
    // The month is tested before daysIn() uses it, and the order of the conditions matters for
    // that. Hour 24 is refused, while second 60 passes as a leap second.
    if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month) || hour > 23 ||
        minute > 59 || second > 60)
        return false;
    qint64 offset = 0;
    if (at < text.size()) {
        const char zone = text[at++];
        if (zone == 'Z' || zone == 'z') {
            // UTC
        } else if (zone == '+' || zone == '-') {
            int offsetHours, offsetMinutes = 0;
            if (!digits(text, at, 2, &offsetHours))
                return false;
            if (at < text.size()) {
                // The colon is optional and so are the minutes: "+01:00", "+0100" and "+01" all
                // give 3600 seconds.
                expect(text, at, ':');
                if (!digits(text, at, 2, &offsetMinutes))
                    return false;
            }
            if (offsetHours > 23 || offsetMinutes > 59)
                return false;
            // Local time is ahead of UTC by the offset, which is therefore subtracted below:
            // 12:33+01:00 becomes 11:33 UTC.
            offset = (offsetHours * 60 + offsetMinutes) * 60;
            if (zone == '-')
                offset = -offset;
        } else {
            return false;
        }
    }
    // Anything left over after the zone makes the whole text unreadable.
    if (at != text.size())
        return false;
    // A leap second reads as the last second of its minute.
    *secondsSinceEpoch = daysFromCivil(year, month, day) * kDay + hour * kHour + minute * 60 +
                         std::min(second, 59) - offset;
    return true;
}

void SubmissionTimes::add(QByteArrayView at) {
    qint64 read;
    if (readSubmissionTime(at, &read))
        seconds.push_back(read);
    else
        ++undated;
}

// Parts can be appended in any order, as bucketSubmissions() looks for the earliest and latest
// time itself.
void SubmissionTimes::append(const SubmissionTimes& other) {
    seconds.insert(seconds.end(), other.seconds.begin(), other.seconds.end());
    undated += other.undated;
}

SubmissionTimeline submissionTimeline(const ResponseTable& table, const std::vector<int>* rows,
                                      const QTimeZone& zone) {
    SubmissionTimes times;
    const int count = rows ? int(rows->size()) : table.rowCount();
    times.seconds.reserve(size_t(count));
    std::string scratch;
    // Only the first value of each row is taken. With rows given, i is a place in that list and
    // the table row is looked up through it.
    for (int i = 0; i < count; ++i)
        times.add(ResponseTable::RowReader(table, rows ? (*rows)[size_t(i)] : i).next(scratch));
    return bucketSubmissions(times, zone);
}

SubmissionTimeline bucketSubmissions(const SubmissionTimes& submitted, const QTimeZone& zone) {
    SubmissionTimeline timeline;
    timeline.undated = submitted.undated;
    const std::vector<qint64>& times = submitted.seconds;
    // Without a dated time there are no buckets, and busiest keeps its -1, which
    // timelineSummaryLine() tests for.
    if (times.empty())
        return timeline;

    const auto [lowest, highest] = std::minmax_element(times.begin(), times.end());
    const qint64 first = *lowest, last = *highest;
    const QDateTime firstLocal = QDateTime::fromSecsSinceEpoch(first, zone);
    const QDateTime lastLocal = QDateTime::fromSecsSinceEpoch(last, zone);
    // Bucket i holds the times in [bounds[i], bounds[i + 1]).
    std::vector<qint64> bounds;
    // A span of exactly 48 hours already counts by day. Below that there are at most 49 hourly
    // buckets, since the first may start up to 3599 seconds before the first time.
    if (last - first < 2 * kDay) {
        timeline.unit = SubmissionTimeline::Unit::Hour;
        // The start of the first time's local hour, counted back from the time itself: built
        // from the local date and hour, an hour that the clocks repeat would be taken as its
        // second pass, after a first time in its first.
        const QTime local = firstLocal.time();
        // A first time at 10:47:30 goes back 2850 seconds to 10:00:00.
        const qint64 start = first - (local.minute() * 60 + local.second());
        // Steps are real hours, so a day on which the clocks change gets 23 or 25 buckets rather
        // than a missing or doubled one.
        for (qint64 bound = start; bound <= last; bound += kHour) {
            bounds.push_back(bound);
            timeline.starts.append(QDateTime::fromSecsSinceEpoch(bound, zone));
        }
    } else {
        const bool weekly = last - first > 366 * kDay;
        timeline.unit = weekly ? SubmissionTimeline::Unit::Week : SubmissionTimeline::Unit::Day;
        // Stepping goes by calendar date and not by seconds, so that starts stay at local midnight
        // across clock changes. For weeks a Wednesday (day 3) moves back two days to its Monday.
        QDate date = firstLocal.date();
        if (weekly)
            date = date.addDays(1 - date.dayOfWeek()); // weeks start on Monday
        const int step = weekly ? 7 : 1;
        // Each start is worked out in the zone once: that is the costly part.
        for (; date <= lastLocal.date(); date = date.addDays(step)) {
            qint64 bound = QDateTime(date, QTime(0, 0), zone).toSecsSinceEpoch();
            // Where the clocks go back to midnight, Qt takes midnight's second pass; the day
            // starts at its first.
            if (QDateTime::fromSecsSinceEpoch(bound - kHour, zone).date() == date)
                bound -= kHour;
            bounds.push_back(bound);
            timeline.starts.append(QDateTime::fromSecsSinceEpoch(bound, zone));
        }
    }
    // One count per bound, so starts, counts and bounds share the same index.
    timeline.counts.fill(0, qsizetype(bounds.size()));
    // Buckets are a whole unit long but where the clocks change: each time's bucket is first
    // guessed from its distance to the first, then moved to the one whose bounds hold it.
    const qint64 unitLength = timeline.unit == SubmissionTimeline::Unit::Hour  ? kHour
                              : timeline.unit == SubmissionTimeline::Unit::Day ? kDay
                                                                               : 7 * kDay;
    const qsizetype lastBucket = qsizetype(bounds.size()) - 1;
    for (const qint64 time : times) {
        // If the first day lasts 25 hours, a time 24.5 hours after its start is guessed into
        // bucket 1 (88200 / 86400), but that one begins at 90000 seconds, so the loop below moves
        // it back to bucket 0.
        qsizetype bucket =
            std::clamp<qsizetype>((time - bounds.front()) / unitLength, 0, lastBucket);
        while (bucket > 0 && time < bounds[size_t(bucket)])
            --bucket;
        // The last bucket has no bound after it, so the search must stop there before reading one.
        while (bucket < lastBucket && time >= bounds[size_t(bucket) + 1])
            ++bucket;
        ++timeline.counts[bucket];
    }
    // max_element returns the first of equal counts, so the earliest bucket wins a tie. There is
    // at least one bucket here, because the first start is never after the last time.
    timeline.busiest = int(std::max_element(timeline.counts.cbegin(), timeline.counts.cend()) -
                           timeline.counts.cbegin());
    return timeline;
}

// The busiest part and the undated part are independent: with no dated response the line can still
// end with the undated count.
QString timelineSummaryLine(const SubmissionTimeline& timeline) {
    QStringList parts;
    if (timeline.busiest < 0) {
        parts << QCoreApplication::translate("ResponsesDialog", "No dated responses.");
    } else {
        const int most = timeline.counts.at(timeline.busiest);
        const QString when = bucketText(timeline, timeline.busiest);
        // Two English sources so English needs no catalogue (see summaryHeader()); the count in
        // the locale's digits, as the date's.
        const QString responses =
            most == 1
                ? QCoreApplication::translate("ResponsesDialog", "%Ln response", nullptr, most)
                : QCoreApplication::translate("ResponsesDialog", "%Ln responses", nullptr, most);
        switch (timeline.unit) {
        case SubmissionTimeline::Unit::Hour:
            parts << QCoreApplication::translate("ResponsesDialog", "Busiest hour: %1 · %2")
                         .arg(when, responses);
            break;
        case SubmissionTimeline::Unit::Day:
            parts << QCoreApplication::translate("ResponsesDialog", "Busiest day: %1 · %2")
                         .arg(when, responses);
            break;
        case SubmissionTimeline::Unit::Week:
            parts << QCoreApplication::translate("ResponsesDialog", "Busiest week: from %1 · %2")
                         .arg(when, responses);
            break;
        }
    }
    if (timeline.undated > 0)
        // English needs no plural here ("1 without a date"); the catalogues do. Numbers in the
        // locale's digits, as the date's are: one digit system in the line.
        parts << QCoreApplication::translate("ResponsesDialog", "%Ln without a date", nullptr,
                                             timeline.undated);
    return parts.join(QStringLiteral(" · "));
}

// Shown in the system's zone, whatever offset the text carried. When parsing fails seconds is
// unset, so the text is returned before it is used.
QString submittedText(const QString& at) {
    qint64 seconds;
    const QByteArray utf8 = at.toUtf8();
    if (!readSubmissionTime(utf8, &seconds))
        return at;
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds),
                              QStringLiteral("d MMM yyyy, HH:mm"));
}

// Only a text that parses as a valid ISO date is reformatted, so free text passes through
// unchanged.
QString dateText(const QString& answer) {
    const QDate date = QDate::fromString(answer, Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : answer;
}
