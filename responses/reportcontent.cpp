#include "responses/reportcontent.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// The bar colour and the colour of quieter text, as on paper.
const QLatin1String kBarColour("#3b73b9");
const QLatin1String kMutedColour("#555555");
constexpr int kBarPercent = 55; // of the page's width, for the largest count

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
QString barRow(const QString& label, int count, int maximum, const QString& share,
               Qt::LayoutDirection direction) {
    const int filled = maximum > 0 ? kBarPercent * count / maximum : 0;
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

QString countRows(const QList<QPair<QString, int>>& counts, int maximum, int of,
                  Qt::LayoutDirection direction) {
    QString rows;
    const qsizetype listed = std::min<qsizetype>(counts.size(), ReportContent::kMaxCountRows);
    for (qsizetype i = 0; i < listed; ++i)
        rows += barRow(counts.at(i).first, counts.at(i).second, maximum,
                       countWithShare(counts.at(i).second, of), direction);
    if (listed < counts.size()) {
        // Two English sources so English needs no catalogue (see summaryHeader()).
        const int more = int(counts.size() - listed);
        rows += muted(more == 1 ? QCoreApplication::translate("ResponsesReport",
                                                              "… and %n more answer", nullptr, more)
                                : QCoreApplication::translate(
                                      "ResponsesReport", "… and %n more answers", nullptr, more));
    }
    return rows;
}

QString questionSection(const QuestionSummary& summary, Qt::LayoutDirection direction) {
    QString html = ownText("h3", summary.title);
    html += muted(answeredLine(summary));
    switch (summary.kind) {
    case QuestionSummary::Kind::Counts:
        if (summary.severalChoices)
            html += muted(QCoreApplication::translate(
                "ResponsesReport", "People could choose several, so shares can add up to more than "
                                   "100%."));
        html += countRows(summary.counts, summary.maximum, summary.answered, direction);
        break;
    case QuestionSummary::Kind::Average:
        if (!summary.ratings.isEmpty()) {
            int most = 1;
            const QList<QPair<QString, int>> steps = ratingRows(summary, &most);
            html += countRows(steps, most, summary.numeric, direction);
        }
        html += QStringLiteral("<p>%1</p>").arg(escaped(averageLine(summary)));
        break;
    case QuestionSummary::Kind::List:
        if (summary.samples.isEmpty())
            html += QStringLiteral("<p>%1</p>")
                        .arg(escaped(
                            QCoreApplication::translate("ResponsesReport", "No responses yet.")));
        for (const QString& sample : summary.samples)
            html += ownText("p", QStringLiteral("• ") + sample);
        if (summary.answered > summary.samples.size())
            html +=
                // More answers than samples: always a plural in English.
                muted(QCoreApplication::translate("ResponsesReport", "The first %1 of %n answers.",
                                                  nullptr, summary.answered)
                          .arg(summary.samples.size()));
        break;
    }
    return html;
}

} // namespace

QString reportHtml(const ReportContent& content, const QString& chartImageName, int chartWidth) {
    // Every block takes its direction from here; the rich text reader would make them all left
    // to right.
    QString html = content.direction == Qt::RightToLeft
                       ? QStringLiteral("<html><body dir=\"rtl\">")
                       : QStringLiteral("<html><body dir=\"ltr\">");
    html += ownText("h1", content.formTitle);
    const QString when = QLocale().toString(content.written, QStringLiteral("d MMMM yyyy, HH:mm"));
    // Two English sources so English needs no catalogue (see summaryHeader()).
    const int total = content.total;
    const QString count =
        content.filter.isEmpty()
            ? (total == 1
                   ? QCoreApplication::translate("ResponsesReport", "%n response", nullptr, total)
                   : QCoreApplication::translate("ResponsesReport", "%n responses", nullptr, total))
            : (total == 1 ? QCoreApplication::translate("ResponsesReport",
                                                        "%1 of %n response, those matching “%2”",
                                                        nullptr, total)
                          : QCoreApplication::translate("ResponsesReport",
                                                        "%1 of %n responses, those matching “%2”",
                                                        nullptr, total))
                  .arg(QString::number(content.summarized), content.filter);
    html +=
        QStringLiteral("<p>%1 · %2</p>")
            .arg(escaped(QCoreApplication::translate("ResponsesReport", "Report of %1").arg(when)),
                 escaped(count));
    html +=
        QStringLiteral("<h2>%1</h2>")
            .arg(escaped(QCoreApplication::translate("ResponsesReport", "Responses over time")));
    if (content.timeline.busiest >= 0)
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                    .arg(chartImageName.toHtmlEscaped())
                    .arg(chartWidth);
    html += muted(timelineSummaryLine(content.timeline));
    html += QStringLiteral("<h2>%1</h2>")
                .arg(escaped(QCoreApplication::translate("ResponsesReport", "Questions")));
    for (const QuestionSummary& summary : content.summaries)
        html += questionSection(summary, content.direction);
    html += QStringLiteral("</body></html>");
    return html;
}
