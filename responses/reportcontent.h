#pragma once

#include "responses/responsesummary.h"
#include "responses/submissiontimes.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the shareable report of a form's responses says: the summary page as of one moment.
struct ReportContent {
    QString formTitle;
    QDateTime written;
    int summarized = 0; // the responses the summary counts
    int total = 0;      // all the form's responses
    QString filter;     // the filter the summary follows, empty for none
    SubmissionTimeline timeline;
    QList<QuestionSummary> summaries;
    // The window's direction: a right-to-left language's report reads from the right.
    Qt::LayoutDirection direction = Qt::LeftToRight;

    // Count rows listed per question; the rest are counted in one line.
    static constexpr int kMaxCountRows = 40;
};

// The report as a rich text document (QTextDocument's HTML subset): every text from the form or
// its answers escaped; the chart as the image named chartImageName, chartWidth wide in the
// document's units, when any response is dated.
QString reportHtml(const ReportContent& content, const QString& chartImageName, int chartWidth);
