#include "responses/responsesreport.h"

#include "responses/reportcontent.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QIODevice>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kChartName = QStringLiteral("vellora-report:chart");
constexpr int kResolution = 300; // dots per inch of the PDF's layout
constexpr QSize kChartSize(1600, 420);
const QColor kBarColour(0x3b, 0x73, 0xb9);
constexpr qreal kUnseenSpacing = 0.02; // layout pixels at kResolution

// The responses per bucket as bars with the first and last bucket's dates and the largest
// count, drawn at twice the size it shows at so that it prints sharply.
// Right to left, time runs from the right and the counts stand at the right edge, as in the
// window.
QImage chartImage(const SubmissionTimeline& timeline, Qt::LayoutDirection direction) {
    const bool rightToLeft = direction == Qt::RightToLeft;
    QImage image(kChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(26);
    painter.setFont(font);
    const int labels = 40;
    const QRectF plot(rightToLeft ? 10 : 90, 10, kChartSize.width() - 100,
                      kChartSize.height() - 20 - labels);
    // Where the count labels stand, beside the plot.
    const qreal countsX = rightToLeft ? plot.right() + 10 : 0;
    const Qt::Alignment countsAlign = rightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    int most = 1;
    for (const int count : timeline.counts)
        most = std::max(most, count);
    painter.setPen(QColor(0x88, 0x88, 0x88));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRectF(countsX, plot.top() - 4, 80, 32), countsAlign | Qt::AlignTop,
                     QString::number(most));
    painter.drawText(QRectF(countsX, plot.bottom() - 28, 80, 32), countsAlign | Qt::AlignBottom,
                     QStringLiteral("0"));
    const qsizetype buckets = timeline.counts.size();
    const qreal width = plot.width() / qreal(std::max<qsizetype>(1, buckets));
    const qreal gap = width > 6 ? width * 0.15 : 0;
    for (qsizetype bucket = 0; bucket < buckets; ++bucket) {
        const qreal height = plot.height() * timeline.counts.at(bucket) / most;
        const qreal left =
            rightToLeft ? plot.right() - (bucket + 1) * width : plot.left() + bucket * width;
        painter.fillRect(QRectF(left + gap / 2, plot.bottom() - height, width - gap, height),
                         kBarColour);
    }
    if (buckets > 0) {
        const QLocale locale;
        const QString format = timeline.unit == SubmissionTimeline::Unit::Hour
                                   ? QStringLiteral("d MMM HH:mm")
                                   : QStringLiteral("d MMM yyyy");
        painter.setPen(QColor(0x44, 0x44, 0x44));
        const QRectF below(plot.left(), plot.bottom() + 4, plot.width(), labels);
        painter.drawText(below, (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         locale.toString(timeline.starts.first(), format));
        if (buckets > 1)
            painter.drawText(below,
                             (rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             locale.toString(timeline.starts.last(), format));
    }
    return image;
}

} // namespace

QFont reportFont(QFont base) {
    // Qt leaves out the ligatures that are only cosmetic once a letter spacing is set (and keeps
    // the shaping that scripts such as Arabic need); this one is far below a printed dot.
    base.setLetterSpacing(QFont::AbsoluteSpacing, kUnseenSpacing);
    return base;
}

void writeResponsesReport(QIODevice& device, const ReportContent& content) {
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle(content.formTitle);
    writer.setCreator(QStringLiteral("Vellora"));

    QFont font = reportFont(QTextDocument().defaultFont());
    font.setPointSizeF(10);
    // Laid out in the writer's pixels; the chart spans the text's width.
    const QSize page = writer.pageLayout().paintRectPixels(kResolution).size();
    const QFontMetricsF metrics(font, &writer);
    const qreal footer = 2 * metrics.height();
    const qreal bodyHeight = page.height() - footer;
    const qreal headingGap = metrics.height();
    // Image sizes count in pixels of a 96 dpi screen, which the layout scales to the writer's.
    const int chartWidth = page.width() * 96 / kResolution;
    const QImage chart = chartImage(content.timeline, content.direction);

    // Each block laid out on its own, so that a page break falls only between blocks.
    struct Placed {
        std::unique_ptr<QTextDocument> document;
        bool keepWithNext;
        int page = 0;
        qreal top = 0;
    };
    std::vector<Placed> placed;
    for (const ReportBlock& block : reportBlocks(content, kChartName, chartWidth)) {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(font);
        document->setDocumentMargin(0);
        document->documentLayout()->setPaintDevice(&writer);
        document->setTextWidth(page.width());
        if (block.html.contains(kChartName))
            document->addResource(QTextDocument::ImageResource, QUrl(kChartName), chart);
        document->setHtml(block.html);
        placed.push_back({std::move(document), block.keepWithNext});
    }
    const auto height = [](const Placed& block) { return block.document->size().height(); };

    int pageNumber = 0;
    qreal y = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        // A heading needs room for itself, the headings it leads and the first block after them.
        qreal needed = height(placed[i]);
        for (size_t next = i; placed[next].keepWithNext && next + 1 < placed.size(); ++next)
            needed += height(placed[next + 1]);
        // A heading stands apart from what went before, except at a page's top.
        const qreal gap = y > 0 && placed[i].keepWithNext ? headingGap : 0;
        if (y > 0 && y + gap + std::min(needed, bodyHeight) > bodyHeight) {
            ++pageNumber;
            y = 0;
        } else {
            y += gap;
        }
        placed[i].page = pageNumber;
        placed[i].top = y;
        y += height(placed[i]);
        // Only a block taller than a page runs on over the next.
        while (y > bodyHeight) {
            ++pageNumber;
            y -= bodyHeight;
        }
    }
    const int pages = pageNumber + 1;

    QPainter painter(&writer);
    const QLocale locale;
    for (int at = 0; at < pages; ++at) {
        if (at > 0)
            writer.newPage();
        for (const Placed& block : placed) {
            // A block on this page, or the part of a tall one that runs on to it.
            const qreal top = block.top + (block.page - at) * bodyHeight;
            if (top >= bodyHeight || top + height(block) <= 0)
                continue;
            painter.save();
            painter.setClipRect(QRectF(0, 0, page.width(), bodyHeight));
            painter.translate(0, top);
            // Dark text on white paper, whatever the windows' appearance.
            QAbstractTextDocumentLayout::PaintContext paper;
            paper.palette = QPalette(Qt::black, Qt::white);
            paper.clip = QRectF(0, -top, page.width(), bodyHeight);
            painter.setClipRect(paper.clip, Qt::IntersectClip);
            block.document->documentLayout()->draw(&painter, paper);
            painter.restore();
        }
        painter.setFont(font);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        // Both numbers in the locale's digits.
        painter.drawText(QRectF(0, bodyHeight, page.width(), footer), Qt::AlignCenter,
                         QCoreApplication::translate("ResponsesReport", "Page %1 of %2")
                             .arg(locale.toString(at + 1), locale.toString(pages)));
    }
}
