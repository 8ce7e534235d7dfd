#include "responses/reportcontent.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The bar colour and the colour of quieter text, as on paper.
const QLatin1String kBarColour("#3b73b9");
const QLatin1String kMutedColour("#555555");
constexpr int kBarPercent = 55; // of the page's width, for a share of 100%

QString escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString muted(const QString& text) {
    return QStringLiteral("<p style=\"color:%1\">%2</p>").arg(kMutedColour, escaped(text));
}

// A paragraph of the form's own text (a title, an answer) reads in the direction of its own
// letters, whatever the report's language.
QString ownText(const char* tag, const QString& text) {
    return QStringLiteral("<%1 dir=\"%2\">%3</%1>")
        .arg(QLatin1String(tag), text.isRightToLeft() ? QLatin1String("rtl") : QLatin1String("ltr"),
             escaped(text));
}

// One row of text, bar and count: a table of its own, so that each bar has its own width. Tables
// keep their column order in a right-to-left report, so there the cells come in reverse.
QString barRow(const QString& label, int count, int of, const QString& share,
               Qt::LayoutDirection direction) {
    // As long as the share its text gives.
    const int filled =
        of > 0 ? int(std::lround(double(kBarPercent) * std::min(count, of) / of)) : 0;
    QStringList cells{QStringLiteral("<td width=\"30%\">%1</td>").arg(escaped(label))};
    if (filled > 0)
        cells << QStringLiteral("<td width=\"%1%\" bgcolor=\"%2\">&nbsp;</td>")
                     .arg(filled)
                     .arg(kBarColour);
    cells << QStringLiteral("<td width=\"%1%\">&nbsp;%2</td>").arg(70 - filled).arg(escaped(share));
    if (direction == Qt::RightToLeft)
        std::reverse(cells.begin(), cells.end());
    return QStringLiteral("<table width=\"100%\" cellspacing=\"2\" cellpadding=\"1\"><tr>") +
           cells.join(QString()) + QStringLiteral("</tr></table>");
}

QStringList countRows(const QList<QPair<QString, int>>& counts, int of,
                      Qt::LayoutDirection direction) {
    QStringList rows;
    const qsizetype listed = std::min<qsizetype>(counts.size(), ReportContent::kMaxCountRows);
    for (qsizetype i = 0; i < listed; ++i)
        rows << barRow(counts.at(i).first, counts.at(i).second, of,
                       countWithShare(counts.at(i).second, of), direction);
    if (listed < counts.size()) {
        // Two English sources so English needs no catalogue (see summaryHeader()).
        const int more = int(counts.size() - listed);
        rows << muted(more == 1 ? QCoreApplication::translate("ResponsesReport",
                                                              "… and %n more answer", nullptr, more)
                                : QCoreApplication::translate(
                                      "ResponsesReport", "… and %n more answers", nullptr, more));
    }
    return rows;
}

// What follows a question's heading, a block each.
QStringList questionParts(const QuestionSummary& summary, const ReportContent& content) {
    QStringList parts;
    if (summary.identifying && !content.includeEmails && summary.answered > 0) {
        parts << muted(QCoreApplication::translate(
            "ResponsesReport", "Answers left out: email addresses identify people."));
        return parts;
    }
    switch (summary.kind) {
    case QuestionSummary::Kind::Counts:
        if (summary.severalChoices)
            parts << muted(QCoreApplication::translate(
                "ResponsesReport", "People could choose several, so shares can add up to more than "
                                   "100%."));
        parts << countRows(summary.counts, summary.answered, content.direction);
        break;
    case QuestionSummary::Kind::Average:
        if (!summary.ratings.isEmpty()) {
            int most = 1;
            parts << countRows(ratingRows(summary, &most), summary.numeric, content.direction);
        }
        parts << QStringLiteral("<p>%1</p>").arg(escaped(averageLine(summary)));
        break;
    case QuestionSummary::Kind::List:
        if (summary.samples.isEmpty())
            parts << QStringLiteral("<p>%1</p>")
                         .arg(escaped(
                             QCoreApplication::translate("ResponsesReport", "No responses yet.")));
        for (const QString& sample : summary.samples)
            parts << ownText("p",
                             QStringLiteral("• ") + (summary.dates ? dateText(sample) : sample));
        if (summary.answered > summary.samples.size())
            parts <<
                // More answers than samples: always a plural in English.
                muted(QCoreApplication::translate("ResponsesReport", "The first %1 of %n answers.",
                                                  nullptr, summary.answered)
                          .arg(summary.samples.size()));
        break;
    }
    return parts;
}

} // namespace

QList<ReportBlock> reportBlocks(const ReportContent& content, const QString& chartImageName,
                                int chartWidth) {
    // Every block takes its direction from here; the rich text reader would make them all left
    // to right.
    const QString open = content.direction == Qt::RightToLeft
                             ? QStringLiteral("<html><body dir=\"rtl\">")
                             : QStringLiteral("<html><body dir=\"ltr\">");
    QList<ReportBlock> blocks;
    const auto add = [&](const QString& html, bool keepWithNext = false) {
        blocks.append({open + html + QStringLiteral("</body></html>"), keepWithNext});
    };
    add(ownText("h1", content.formTitle), true);
    const QLocale locale;
    const QString when = locale.toString(content.written, QStringLiteral("d MMMM yyyy, HH:mm"));
    // Two English sources so English needs no catalogue (see summaryHeader()); the numbers in the
    // locale's digits, as the date is.
    const int total = content.total;
    const bool filtered = !content.filters.isEmpty();
    const QString count =
        !filtered
            ? (total == 1
                   ? QCoreApplication::translate("ResponsesReport", "%Ln response", nullptr, total)
                   : QCoreApplication::translate("ResponsesReport", "%Ln responses", nullptr,
                                                 total))
            : (total == 1 ? QCoreApplication::translate("ResponsesReport", "%1 of %Ln response",
                                                        nullptr, total)
                          : QCoreApplication::translate("ResponsesReport", "%1 of %Ln responses",
                                                        nullptr, total))
                  .arg(locale.toString(content.summarized));
    QString heading =
        QStringLiteral("<p>%1 · %2</p>")
            .arg(escaped(QCoreApplication::translate("ResponsesReport", "Report of %1").arg(when)),
                 escaped(count));
    if (filtered)
        heading += muted(QCoreApplication::translate("ResponsesReport", "Filtered by %1")
                             .arg(content.filters.join(QStringLiteral(" · "))));
    add(heading);
    add(QStringLiteral("<h2>%1</h2>")
            .arg(escaped(QCoreApplication::translate("ResponsesReport", "Responses over time"))),
        true);
    if (content.timeline.busiest >= 0)
        add(QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                .arg(chartImageName.toHtmlEscaped())
                .arg(chartWidth));
    add(muted(timelineSummaryLine(content.timeline)));
    add(QStringLiteral("<h2>%1</h2>")
            .arg(escaped(QCoreApplication::translate("ResponsesReport", "Questions"))),
        true);
    for (const QuestionSummary& summary : content.summaries) {
        // The heading and the answered line go with the question's first row.
        add(ownText("h3", summary.title) + muted(answeredLine(summary)), true);
        for (const QString& part : questionParts(summary, content))
            add(part);
    }
    // The last block keeps nothing with it.
    if (!blocks.isEmpty())
        blocks.last().keepWithNext = false;
    return blocks;
}
