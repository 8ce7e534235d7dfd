#include "responses/responsesdialog.h"

#include "responses/countsmodel.h"
#include "responses/countsview.h"
#include "responses/csvexport.h"
#include "responses/elidingheader.h"
#include "responses/plaintooltip.h"
#include "responses/reportcontent.h"
#include "responses/responsesreport.h"
#include "responses/responsestablemodel.h"
#include "responses/responsesummary.h"
#include "responses/responseview.h"
#include "responses/submissiontimes.h"
#include "responses/timelineview.h"
#include "service/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

ResponsesDialog::PathChooser ResponsesDialog::pathChooser;

namespace {

// How long typing may pause before the filter applies: a large table is not searched per key.
constexpr int kFilterDelayMs = 150;
// The widest a count's text may be before it is elided, so that the bars keep room.
constexpr int kCountTextWidth = 280;
// The table's first column fits a local time such as "14 Dec 2026, 12:33".
constexpr int kSubmittedWidth = 150;
// Where the last export went, in the per-user settings.
const QString kExportFolderKey = QStringLiteral("exportFolder");

// Answers come from anyone who can open the fill page: never let a label read them as markup.
QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = "summaryLine") {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    return label;
}

// A line that is always short: no wrapping, so laying the page out never measures it for a width.
QLabel* shortLabel(const QString& text, QWidget* parent, const char* name = "summaryLine") {
    QLabel* label = plainLabel(text, parent, name);
    label->setWordWrap(false);
    return label;
}

QLabel* mutedLabel(const QString& text, QWidget* parent, const char* name, bool wrap = false) {
    QLabel* label = wrap ? plainLabel(text, parent, name) : shortLabel(text, parent, name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

// The distribution of a rating's answers over 1 to 5, shares of the numeric answers.
CountsModel* ratingCounts(const QuestionSummary& summary) {
    int most = 1;
    const QList<QPair<QString, int>> steps = ratingRows(summary, &most);
    return new CountsModel(steps, most, summary.numeric);
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(QLatin1String(name));
    created->setAccessibleName(text);
    return created;
}

} // namespace

ResponsesDialog::ResponsesDialog(const QJsonArray& questions, ResponseTable table,
                                 const QString& formTitle, QWidget* parent)
    : QDialog(parent), questions(questions), titleSource([formTitle] { return formTitle; }) {
    setObjectName(QStringLiteral("responsesDialog"));
    setWindowTitle(tr("Responses — %1").arg(formTitle));
    resize(820, 560);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setTextFormat(Qt::RichText);
    auto* summaryRadio = new QRadioButton(tr("Summary"), this);
    summaryRadio->setObjectName(QStringLiteral("summaryRadio"));
    summaryRadio->setAccessibleName(tr("Summary"));
    summaryRadio->setChecked(true);
    individualRadio = new QRadioButton(tr("Individual"), this);
    individualRadio->setObjectName(QStringLiteral("individualRadio"));
    individualRadio->setAccessibleName(tr("Individual"));
    refreshButton = button(tr("Refresh"), "refreshButton", this);
    refreshButton->setToolTip(tr("Fetch the responses again (F5)"));
    refreshButton->hide(); // until there is a way to fetch
    auto* exportButton = button(tr("Export CSV"), "exportButton", this);
    auto* reportButton = button(tr("Export report…"), "exportReportButton", this);
    reportButton->setToolTip(tr("Write the summary as a PDF report to share"));
    header->addWidget(countLabel);
    header->addStretch();
    header->addWidget(summaryRadio);
    header->addWidget(individualRadio);
    header->addWidget(refreshButton);
    header->addWidget(exportButton);
    header->addWidget(reportButton);
    layout->addLayout(header);

    auto* stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("responsesStack"));
    layout->addWidget(stack, 1);

    model = new ResponsesTableModel(questions, std::move(table), this);
    summaryPage = new QScrollArea;
    summaryPage->setObjectName(QStringLiteral("summaryPage"));
    summaryPage->setWidgetResizable(true);
    SubmissionTimes times;
    summaries = summarizeResponses(questions, model->table(), nullptr, &times);
    timeline = std::make_shared<SubmissionTimeline>(bucketSubmissions(times));
    summaryPage->setWidget(buildSummaryContent());
    stack->addWidget(summaryPage);
    stack->addWidget(buildIndividualPage());
    stack->setCurrentIndex(0);

    exportStatus = new QLabel(this);
    exportStatus->setObjectName(QStringLiteral("exportStatus"));
    exportStatus->setTextFormat(Qt::PlainText);
    // A long path wraps rather than widening the window.
    exportStatus->setWordWrap(true);
    exportStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exportStatus->setAccessibleName(tr("Export status"));
    exportStatus->hide();
    layout->addWidget(exportStatus);
    showCount();

    connect(summaryRadio, &QRadioButton::toggled, this, [stack](bool checked) {
        if (checked)
            stack->setCurrentIndex(0);
    });
    connect(individualRadio, &QRadioButton::toggled, this, [stack](bool checked) {
        if (checked)
            stack->setCurrentIndex(1);
    });
    connect(exportButton, &QPushButton::clicked, this, &ResponsesDialog::exportCsv);
    connect(exportShownButton, &QPushButton::clicked, this, &ResponsesDialog::exportShown);
    connect(reportButton, &QPushButton::clicked, this, &ResponsesDialog::exportReport);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &ResponsesDialog::focusFilter);
    connect(refreshButton, &QPushButton::clicked, this, &ResponsesDialog::refresh);
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, &ResponsesDialog::refresh);
}

void ResponsesDialog::setTitleSource(std::function<QString()> source) {
    titleSource = std::move(source);
}

void ResponsesDialog::setRefresher(Refresher source) {
    refresher = std::move(source);
    refreshButton->setVisible(bool(refresher));
}

QWidget* ResponsesDialog::buildSummaryContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    const int total = model->table().rowCount();
    const int summarized = summaries.isEmpty() ? model->rowCount() : summaries.first().responses;
    auto* heading = new QLabel(content);
    heading->setObjectName(QStringLiteral("summaryHeader"));
    heading->setTextFormat(Qt::PlainText);
    heading->setText(summaryHeader(summarized, total, !model->filter().isEmpty()));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* overTime = new QGroupBox(content);
    overTime->setObjectName(QStringLiteral("timelineBox"));
    overTime->setAccessibleName(tr("Responses over time"));
    auto* overTimeLayout = new QVBoxLayout(overTime);
    overTimeLayout->addWidget(plainLabel(tr("Responses over time"), overTime, "questionTitle"));
    overTimeLayout->itemAt(0)->widget()->setFont(bold);
    overTimeLayout->addWidget(createTimelineView(*timeline, overTime));
    layout->addWidget(overTime);

    QList<QTableView*> countViews;
    for (const QuestionSummary& summary : std::as_const(summaries)) {
        auto* box = new QGroupBox(content);
        box->setObjectName(QStringLiteral("questionBox"));
        box->setAccessibleName(summary.title);
        auto* boxLayout = new QVBoxLayout(box);
        // A long question wraps rather than widening the page.
        QLabel* title = plainLabel(summary.title, box, "questionTitle");
        title->setFont(bold);
        boxLayout->addWidget(title);
        boxLayout->addWidget(mutedLabel(answeredLine(summary), box, "answeredLine"));
        switch (summary.kind) {
        case QuestionSummary::Kind::Counts:
            if (summary.severalChoices)
                boxLayout->addWidget(mutedLabel(
                    tr("People could choose several, so shares can add up to more than 100%."), box,
                    "sharesNote", true));
            countViews.append(createCountsView(summary, box));
            boxLayout->addWidget(countViews.last());
            break;
        case QuestionSummary::Kind::Average:
            if (!summary.ratings.isEmpty()) {
                countViews.append(createCountsView(ratingCounts(summary), box));
                countViews.last()->setAccessibleName(tr("Ratings"));
                boxLayout->addWidget(countViews.last());
            }
            boxLayout->addWidget(shortLabel(averageLine(summary), box));
            break;
        case QuestionSummary::Kind::List:
            if (summary.samples.isEmpty())
                boxLayout->addWidget(shortLabel(tr("No responses yet."), box));
            for (const QString& sample : summary.samples)
                boxLayout->addWidget(plainLabel(QStringLiteral("• ") + sample, box));
            break;
        }
        layout->addWidget(box);
    }
    alignCountsViews(countViews, kCountTextWidth);
    layout->addStretch();
    return content;
}

void ResponsesDialog::updateSummary() {
    QScrollBar* bar = summaryPage->verticalScrollBar();
    const int at = bar->value();
    const std::vector<int>* shown = model->shownResponses();
    SubmissionTimes times;
    summaries = summarizeResponses(questions, model->table(), shown, &times);
    timeline = std::make_shared<SubmissionTimeline>(bucketSubmissions(times));
    summaryPage->setWidget(buildSummaryContent());
    // Lay the page out now, so that the old position exists again before it is restored.
    summaryPage->widget()->layout()->activate();
    summaryPage->widget()->resize(summaryPage->viewport()->width(),
                                  summaryPage->widget()->sizeHint().height());
    bar->setRange(0,
                  std::max(0, summaryPage->widget()->height() - summaryPage->viewport()->height()));
    bar->setValue(at);
}

QWidget* ResponsesDialog::buildIndividualPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("individualPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    filterEdit = new QLineEdit(page);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setPlaceholderText(tr("Filter responses"));
    filterEdit->setAccessibleName(tr("Filter responses"));
    filterEdit->setClearButtonEnabled(true);
    filterEdit->setToolTip(tr("Filter responses (Ctrl+F)"));
    responseViewButton = button(tr("Response view"), "responseViewButton", page);
    responseViewButton->setCheckable(true);
    responseViewButton->setToolTip(tr("Read one response at a time"));
    // Beside the filter it follows; the header then fits a 640-pixel screen in every language.
    exportShownButton = button(tr("Export shown"), "exportShownButton", page);
    exportShownButton->setToolTip(tr("Export only the responses the filter shows"));
    exportShownButton->setEnabled(false);
    auto* tools = new QHBoxLayout;
    tools->addWidget(filterEdit, 1);
    tools->addWidget(exportShownButton);
    tools->addWidget(responseViewButton);
    QWidget::setTabOrder(filterEdit, exportShownButton);
    QWidget::setTabOrder(exportShownButton, responseViewButton);
    layout->addLayout(tools);

    individualStack = new QStackedWidget(page);
    individualStack->setObjectName(QStringLiteral("individualStack"));
    tableView = new QTableView(page);
    tableView->setObjectName(QStringLiteral("responsesTable"));
    tableView->setAccessibleName(tr("Responses"));
    // Long question titles end in "…"; the whole question is the header's tooltip.
    auto* columns = new ElidingHeader(Qt::Horizontal, tableView);
    columns->setObjectName(QStringLiteral("responsesHeader"));
    columns->setSectionsClickable(true);
    tableView->setHorizontalHeader(columns);
    tableView->setModel(model);
    tableView->setItemDelegate(new PlainToolTipDelegate(tableView));
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A long question title shows its start, cut short with an ellipsis, rather than its middle.
    tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; arrow keys move between cells.
    tableView->setTabKeyNavigation(false);
    tableView->setColumnWidth(0, kSubmittedWidth);
    individualStack->addWidget(tableView);
    responseView = new ResponseView(model, page);
    individualStack->addWidget(responseView);
    layout->addWidget(individualStack, 1);
    connect(responseViewButton, &QPushButton::toggled, this, &ResponsesDialog::showResponseView);

    filterDelay = new QTimer(this);
    filterDelay->setSingleShot(true);
    filterDelay->setInterval(kFilterDelayMs);
    connect(filterEdit, &QLineEdit::textChanged, filterDelay, qOverload<>(&QTimer::start));
    connect(filterDelay, &QTimer::timeout, this, [this] { setFilter(filterEdit->text()); });
    return page;
}

void ResponsesDialog::setFilter(const QString& text) {
    if (filterEdit->text() != text) {
        const QSignalBlocker quiet(filterEdit);
        filterEdit->setText(text);
    }
    if (text == model->filter())
        return;
    model->setFilter(text);
    showCount();
    updateSummary();
}

void ResponsesDialog::showResponseView(bool on) {
    if (on) {
        const QModelIndex current = tableView->currentIndex();
        responseView->showRow(current.isValid() ? current.row() : 0);
        individualStack->setCurrentWidget(responseView);
        responseView->setFocus(Qt::OtherFocusReason);
    } else {
        // Back in the table at the response that was read.
        const QModelIndex row = model->index(responseView->row(), 0);
        if (row.isValid()) {
            tableView->setCurrentIndex(row);
            tableView->scrollTo(row);
        }
        individualStack->setCurrentWidget(tableView);
        tableView->setFocus(Qt::OtherFocusReason);
    }
}

void ResponsesDialog::focusFilter() {
    individualRadio->setChecked(true);
    filterEdit->setFocus(Qt::ShortcutFocusReason);
    filterEdit->selectAll();
}

void ResponsesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!announced) {
        announced = true;
        emit responsesFetched(model->table().rowCount());
    }
}

void ResponsesDialog::showCount() {
    const int total = model->table().rowCount();
    const bool filtered = !model->filter().isEmpty();
    countLabel->setText(filtered ? shownCountHeader(model->rowCount(), total)
                                 : responseCountHeader(total));
    exportShownButton->setEnabled(filtered);
}

void ResponsesDialog::refresh() {
    if (!refresher || refreshing)
        return;
    refreshing = true;
    std::optional<ResponseTable> table = refresher();
    refreshing = false;
    if (!table)
        return;

    const int rowAt = tableView->verticalScrollBar()->value();
    const int columnAt = tableView->horizontalScrollBar()->value();

    model->setTable(std::move(*table));
    updateSummary();
    showCount();
    emit responsesFetched(model->table().rowCount());

    // Lay the table out now, so the old positions exist again before they are restored.
    tableView->doItemsLayout();
    tableView->verticalScrollBar()->setValue(rowAt);
    tableView->horizontalScrollBar()->setValue(columnAt);
}

void ResponsesDialog::exportCsv() {
    exportRows(CsvRows::All, tr("Export CSV"));
}

void ResponsesDialog::exportShown() {
    exportRows(CsvRows::Shown, tr("Export shown"));
}

QString ResponsesDialog::exportFolder() {
    const QString last = QSettings(kSettingsOrg, kSettingsApp).value(kExportFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString ResponsesDialog::choosePath(const QString& caption, const QString& suggested,
                                    const QString& filter) {
    const QString path = pathChooser
                             ? pathChooser(this, caption, suggested, filter)
                             : QFileDialog::getSaveFileName(
                                   this, caption, QDir(exportFolder()).filePath(suggested), filter);
    if (!path.isEmpty())
        QSettings(kSettingsOrg, kSettingsApp)
            .setValue(kExportFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void ResponsesDialog::exportRows(CsvRows rows, const QString& caption) {
    const bool shownOnly = rows == CsvRows::Shown && !model->filter().isEmpty();
    const QString suggested = titleSource() + (shownOnly ? QStringLiteral("-responses-filtered.csv")
                                                         : QStringLiteral("-responses.csv"));
    const QString path = choosePath(caption, suggested, tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;

    // Written beside the target and renamed over it only when complete, so a failed export never
    // replaces an earlier file with half of a new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        warnExport(caption, path, file.errorString());
        return;
    }
    if (!writeCsv(file, *model, rows)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        warnExport(caption, path, reason);
        return;
    }
    if (!file.commit()) {
        warnExport(caption, path, file.errorString());
        return;
    }
    const int written = shownOnly ? model->rowCount() : model->table().rowCount();
    // Two English sources so English needs no catalogue (see summaryHeader()).
    showExported((written == 1 ? tr("Exported %n response to %1", nullptr, written)
                               : tr("Exported %n responses to %1", nullptr, written))
                     .arg(QDir::toNativeSeparators(path)));
}

void ResponsesDialog::exportReport() {
    const QString caption = tr("Export report");
    const QString path =
        choosePath(caption, titleSource() + QStringLiteral("-report.pdf"), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    ReportContent content;
    content.formTitle = titleSource();
    content.written = QDateTime::currentDateTime();
    content.total = model->table().rowCount();
    content.summarized = model->rowCount();
    content.filter = model->filter();
    content.timeline = *timeline;
    content.summaries = summaries;
    content.direction = layoutDirection();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        warnExport(caption, path, file.errorString());
        return;
    }
    writeResponsesReport(file, content);
    if (!file.commit()) {
        warnExport(caption, path, file.errorString());
        return;
    }
    showExported(tr("Exported the report to %1").arg(QDir::toNativeSeparators(path)));
}

void ResponsesDialog::showExported(const QString& text) {
    exportStatus->setText(text);
    exportStatus->setAccessibleDescription(text);
    exportStatus->show();
}

void ResponsesDialog::warnExport(const QString& caption, const QString& path,
                                 const QString& reason) {
    // An earlier export's message would read as this one's.
    exportStatus->hide();
    QMessageBox box(QMessageBox::Warning, caption,
                    tr("Couldn't export the responses to “%1”.\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("exportWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
