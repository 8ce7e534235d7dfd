/*
 * Turns a bucketed submission timeline into a panel with a stepped area chart above a one-line
 * text summary. The summary text is worked out once and serves the label, the chart's tooltip and
 * its accessible description. The chart's series and axes are built first without colours; a
 * separate pass then applies the theme's palette, and runs again on each theme change without
 * rebuilding the data. When no response has a date, the panel holds the text line alone.
 */
#include "responses/timelineview.h"

#include "responses/submissiontimes.h"
#include "style/theme.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int kChartHeight = 200;

// Weekly buckets occur when the responses span more than a year, so their labels carry the year; a
// day and month alone could stand for two dates.
QString axisFormat(SubmissionTimeline::Unit unit) {
    switch (unit) {
    case SubmissionTimeline::Unit::Hour:
        return QStringLiteral("d MMM HH:mm");
    case SubmissionTimeline::Unit::Day:
        return QStringLiteral("d MMM");
    case SubmissionTimeline::Unit::Week:
        break;
    }
    return QStringLiteral("MMM yyyy");
}

// Days and weeks are added as calendar days in the start's own time zone, so a day on which the
// clocks change comes out 23 or 25 hours long and still ends where the next begins.
qint64 bucketEnd(const SubmissionTimeline& timeline, int bucket) {
    const QDateTime start = timeline.starts.at(bucket);
    switch (timeline.unit) {
    case SubmissionTimeline::Unit::Hour:
        return start.addSecs(3600).toMSecsSinceEpoch();
    case SubmissionTimeline::Unit::Day:
        return start.addDays(1).toMSecsSinceEpoch();
    case SubmissionTimeline::Unit::Week:
        break;
    }
    return start.addDays(7).toMSecsSinceEpoch();
}

// One flat step per bucket, so that each reads as a bar of its width. Right to left, time runs
// from the right and the counts stand at the right edge.
QChart* buildChart(const SubmissionTimeline& timeline, Qt::LayoutDirection direction) {
    const bool rightToLeft = direction == Qt::RightToLeft;
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    // Owned by the chart: the area series does not take its line.
    auto* upper = new QLineSeries(chart);
    // Starting at 1 keeps the count axis from collapsing to the range 0 to 0.
    int most = 1;
    for (int bucket = 0; bucket < timeline.counts.size(); ++bucket) {
        const int count = timeline.counts.at(bucket);
        most = std::max(most, count);
        // Two points at the same height make the flat top. Counts 2 and 5 give heights 2, 2, 5, 5,
        // and the step is upright because one bucket's end is the next one's start.
        upper->append(double(timeline.starts.at(bucket).toMSecsSinceEpoch()), count);
        upper->append(double(bucketEnd(timeline, bucket)), count);
    }
    auto* area = new QAreaSeries(upper);
    area->setName(QChart::tr("Responses"));
    chart->addSeries(area);

    auto* time = new QDateTimeAxis;
    time->setFormat(axisFormat(timeline.unit));
    // One tick more than there are buckets marks both edges of each: 3 buckets get 4 ticks. Thirty
    // buckets are held to 7.
    time->setTickCount(std::clamp(int(timeline.counts.size()) + 1, 2, 7));
    if (!timeline.counts.isEmpty())
        time->setRange(timeline.starts.first(), QDateTime::fromMSecsSinceEpoch(bucketEnd(
                                                    timeline, int(timeline.counts.size()) - 1)));
    time->setReverse(rightToLeft);
    chart->addAxis(time, Qt::AlignBottom);
    area->attachAxis(time);
    auto* counts = new QValueAxis;
    counts->setRange(0, most);
    counts->setLabelFormat(QStringLiteral("%d"));
    // A largest count of 1 gives two ticks, 0 and 1. With 10, five ticks would stand 2.5 apart,
    // which whole-number labels can't show, so the next call rounds the range and step; it needs
    // both set first.
    counts->setTickCount(std::min(most, 4) + 1);
    counts->applyNiceNumbers();
    chart->addAxis(counts, rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    area->attachAxis(counts);
    return chart;
}

// The chart in the theme's colours: its fill the highlight (the chosen accent), its line the
// accent as it reads on the window, labels and grid in their own roles.
void colourChart(QChart* chart) {
    using Style::Role;
    const Style::Palette& palette = Style::Theme::instance()->palette();
    for (QAbstractSeries* series : chart->series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            QColor fill = palette.color(Role::Highlight);
            fill.setAlphaF(0.35f);
            area->setBrush(fill);
            area->setPen(QPen(palette.color(Role::Link), 2));
        }
    }
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(palette.color(Role::ChartLabel));
        axis->setLinePenColor(palette.color(Role::Border));
        axis->setGridLineColor(palette.color(Role::ChartGrid));
    }
}

} // namespace

QWidget* createTimelineView(const SubmissionTimeline& timeline, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("timelinePanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString line = timelineSummaryLine(timeline);
    if (timeline.busiest >= 0) {
        auto* view =
            new QChartView(buildChart(timeline, parent ? parent->layoutDirection()
                                                       : QGuiApplication::layoutDirection()),
                           panel);
        view->setObjectName(QStringLiteral("timelineChart"));
        view->setAccessibleName(QChartView::tr("Responses over time"));
        view->setAccessibleDescription(line);
        view->setToolTip(line);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFixedHeight(kChartHeight);
        view->setFrameShape(QFrame::NoFrame);
        view->setFocusPolicy(Qt::NoFocus);
        view->setBackgroundBrush(Qt::NoBrush);
        QChart* chart = view->chart();
        colourChart(chart);
        // The view is the connection's context and owns the chart, so the captured pointer is not
        // used after the view is gone.
        QObject::connect(Style::Theme::instance(), &Style::Theme::changed, view,
                         [chart] { colourChart(chart); });
        layout->addWidget(view);
    }
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("timelineLine"));
    label->setTextFormat(Qt::PlainText);
    label->setText(line);
    label->setWordWrap(true);
    layout->addWidget(label);
    return panel;
}
