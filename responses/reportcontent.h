#pragma once

#include "responses/responsesummary.h"
#include "responses/submissiontimes.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the shareable report of a form's responses says: the summary page as of one moment.
struct ReportContent {
    QString formTitle;
    QDateTime written;
    int summarized = 0; // the responses the summary counts
    int total = 0;      // all the form's responses
    // What each filter the summary follows keeps ("Colour: Red", "text: ‘brunch’"), none for all.
    QStringList filters;
    // Whether email questions' answers are printed: they identify people.
    bool includeEmails = false;
    SubmissionTimeline timeline;
    QList<QuestionSummary> summaries;
    // The window's direction: a right-to-left language's report reads from the right.
    Qt::LayoutDirection direction = Qt::LeftToRight;

    // Count rows listed per question; the rest are counted in one line.
    static constexpr int kMaxCountRows = 40;
};

// One piece of the report that a page never splits: a heading, a line, a row of counts.
struct ReportBlock {
    // A rich text document of its own (QTextDocument's HTML subset): every text from the form or
    // its answers escaped; the chart as the image named chartImageName when it has one.
    QString html;
    // A heading: it starts a new page with the block after it rather than end one alone.
    bool keepWithNext = false;
};

// The report, top to bottom: the title, when and of what (the filters under it), the chart
// (chartWidth wide in the document's units) when any response is dated, then each question.
QList<ReportBlock> reportBlocks(const ReportContent& content, const QString& chartImageName,
                                int chartWidth);
