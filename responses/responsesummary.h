#pragma once

#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "responses/submissiontimes.h"

#include <vector>

// What the summary page shows for one question, condensed from every response.
struct QuestionSummary {
    enum class Kind {
        Counts,  // choice types: one bar per option or answer piece
        Average, // "number" and "rating"
        List,    // everything else: the first answers
    };

    Kind kind = Kind::List;
    QString title;
    // The responses summarized, and how many of them answered this question (a non-empty
    // answer).
    int responses = 0;
    int answered = 0;
    // A checkbox question: one respondent may choose several options, so shares of respondents
    // can add up to more than 100%.
    bool severalChoices = false;
    // An email question: its answers identify people.
    bool identifying = false;
    // A date question: its answers are dates ("2026-11-23").
    bool dates = false;

    // Counts: each option and ", "-separated answer piece once, with how often it was chosen:
    // the options in the form's order, then the other pieces in QString's order (UTF-16 code
    // units, case-sensitive); maximum is the largest count, at least 1.
    QList<QPair<QString, int>> counts;
    int maximum = 1;

    // Average: the answers that read as a number.
    double sum = 0;
    int numeric = 0;
    // A rating question: how many answers gave each of 1 to kRatingSteps.
    QList<int> ratings;

    // List: the first kMaxSamples non-empty answers in response order.
    QStringList samples;

    static constexpr int kMaxSamples = 8;
    static constexpr int kRatingSteps = 5;
};

class ResponseTable;

// One summary per question record, in question order, from one pass over the table of their
// answers (column q + 1 holds question q's): of the responses in rows (ascending), or of all of
// them when rows is null. The same pass reads their submission times into times, when given.
QList<QuestionSummary> summarizeResponses(const QJsonArray& questions, const ResponseTable& table,
                                          const std::vector<int>* rows = nullptr,
                                          SubmissionTimes* times = nullptr);

// A rating question's distribution as count rows "1" to "5", and in most the largest count (at
// least 1).
QList<QPair<QString, int>> ratingRows(const QuestionSummary& summary, int* most);

// "Average 4.5 · 2 responses", or "No numeric responses." when nothing read as a number.
QString averageLine(const QuestionSummary& summary);
// "28 of 36 answered".
QString answeredLine(const QuestionSummary& summary);
// A count and its share of the answers: "8 · 22%" (of respondents when they could choose several).
QString countWithShare(int count, int of);
// "Summary of 36 responses", or "Summary of 3 of 36 responses" over a filter.
QString summaryHeader(int summarized, int total, bool filtered);
// "<b>N responses</b>" for the window header.
QString responseCountHeader(int count);
// "<b>12 of 36 responses</b>" while a filter hides some.
QString shownCountHeader(int shown, int total);
