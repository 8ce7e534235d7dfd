#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the summary page shows for one question, condensed from every response.
struct QuestionSummary {
    enum class Kind {
        Counts,  // choice types: one bar per option or answer piece
        Average, // "number" and "rating"
        List,    // everything else: the first answers
    };

    Kind kind = Kind::List;
    QString title;

    // Counts: each option and ", "-separated answer piece once, with how often it was chosen, in
    // QString's order (UTF-16 code units, case-sensitive); maximum is the largest count, at
    // least 1.
    QList<QPair<QString, int>> counts;
    int maximum = 1;

    // Average: the answers that read as a number.
    double sum = 0;
    int numeric = 0;

    // List: the first kMaxSamples non-empty answers in response order.
    QStringList samples;

    static constexpr int kMaxSamples = 8;
};

class ResponseTable;

// One summary per question record, in question order, from one pass over the table of their
// answers (column q + 1 holds question q's).
QList<QuestionSummary> summarizeResponses(const QJsonArray& questions, const ResponseTable& table);

// "Average 4.5 · 2 responses", or "No numeric responses." when nothing read as a number.
QString averageLine(const QuestionSummary& summary);
// "<b>N responses</b>" for the window header.
QString responseCountHeader(int count);
// "<b>12 of 36 responses</b>" while a filter hides some.
QString shownCountHeader(int shown, int total);
