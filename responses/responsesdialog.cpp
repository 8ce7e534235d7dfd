#include "responses/responsesdialog.h"

#include "responses/countsview.h"
#include "responses/csvexport.h"
#include "responses/responsestablemodel.h"
#include "responses/responsesummary.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

ResponsesDialog::PathChooser ResponsesDialog::pathChooser;

namespace {

// How long typing may pause before the filter applies: a large table is not searched per key.
constexpr int kFilterDelayMs = 150;

// Answers come from anyone who can open the fill page: never let a label read them as markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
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
    auto* individualRadio = new QRadioButton(tr("Individual"), this);
    individualRadio->setObjectName(QStringLiteral("individualRadio"));
    individualRadio->setAccessibleName(tr("Individual"));
    refreshButton = button(tr("Refresh"), "refreshButton", this);
    refreshButton->setToolTip(tr("Fetch the responses again (F5)"));
    refreshButton->hide(); // until there is a way to fetch
    auto* exportButton = button(tr("Export CSV"), "exportButton", this);
    exportShownButton = button(tr("Export shown"), "exportShownButton", this);
    exportShownButton->setToolTip(tr("Export only the responses the filter shows"));
    exportShownButton->setEnabled(false);
    header->addWidget(countLabel);
    header->addStretch();
    header->addWidget(summaryRadio);
    header->addWidget(individualRadio);
    header->addWidget(refreshButton);
    header->addWidget(exportButton);
    header->addWidget(exportShownButton);
    layout->addLayout(header);

    auto* stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("responsesStack"));
    layout->addWidget(stack, 1);

    model = new ResponsesTableModel(questions, std::move(table), this);
    summaryPage = new QScrollArea;
    summaryPage->setObjectName(QStringLiteral("summaryPage"));
    summaryPage->setWidgetResizable(true);
    summaryPage->setWidget(buildSummaryContent(summarizeResponses(questions, model->table())));
    stack->addWidget(summaryPage);
    stack->addWidget(buildIndividualPage());
    stack->setCurrentIndex(0);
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

QWidget* ResponsesDialog::buildSummaryContent(const QList<QuestionSummary>& summaries) {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    for (const QuestionSummary& summary : summaries) {
        // A question text is no mnemonic: "Q&A" stays "Q&A".
        QString title = summary.title;
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* box = new QGroupBox(title, content);
        auto* boxLayout = new QVBoxLayout(box);
        switch (summary.kind) {
        case QuestionSummary::Kind::Counts:
            boxLayout->addWidget(createCountsView(summary, box));
            break;
        case QuestionSummary::Kind::Average:
            boxLayout->addWidget(plainLabel(averageLine(summary), box));
            break;
        case QuestionSummary::Kind::List:
            if (summary.samples.isEmpty())
                boxLayout->addWidget(plainLabel(tr("No responses yet."), box));
            for (const QString& sample : summary.samples)
                boxLayout->addWidget(plainLabel(QStringLiteral("• ") + sample, box));
            break;
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    return content;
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
    layout->addWidget(filterEdit);

    tableView = new QTableView(page);
    tableView->setObjectName(QStringLiteral("responsesTable"));
    tableView->setAccessibleName(tr("Responses"));
    tableView->setModel(model);
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A long question title shows its start, cut short with an ellipsis, rather than its middle.
    tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tableView, 1);

    filterDelay = new QTimer(this);
    filterDelay->setSingleShot(true);
    filterDelay->setInterval(kFilterDelayMs);
    connect(filterEdit, &QLineEdit::textChanged, filterDelay, qOverload<>(&QTimer::start));
    connect(filterDelay, &QTimer::timeout, this, [this] {
        model->setFilter(filterEdit->text());
        showCount();
    });
    return page;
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

    QScrollBar* summaryBar = summaryPage->verticalScrollBar();
    const int summaryAt = summaryBar->value();
    const int rowAt = tableView->verticalScrollBar()->value();
    const int columnAt = tableView->horizontalScrollBar()->value();

    model->setTable(std::move(*table));
    summaryPage->setWidget(buildSummaryContent(summarizeResponses(questions, model->table())));
    showCount();

    // Lay both pages out now, so the old positions exist again before they are restored.
    tableView->doItemsLayout();
    tableView->verticalScrollBar()->setValue(rowAt);
    tableView->horizontalScrollBar()->setValue(columnAt);
    summaryPage->widget()->layout()->activate();
    summaryPage->widget()->resize(summaryPage->viewport()->width(),
                                  summaryPage->widget()->sizeHint().height());
    summaryBar->setRange(
        0, std::max(0, summaryPage->widget()->height() - summaryPage->viewport()->height()));
    summaryBar->setValue(summaryAt);
}

void ResponsesDialog::exportCsv() {
    exportRows(CsvRows::All, tr("Export CSV"));
}

void ResponsesDialog::exportShown() {
    exportRows(CsvRows::Shown, tr("Export shown"));
}

void ResponsesDialog::exportRows(CsvRows rows, const QString& caption) {
    const QString suggested = titleSource() + QStringLiteral("-responses.csv");
    const QString filter = tr("CSV (*.csv)");
    const QString path = pathChooser
                             ? pathChooser(this, caption, suggested, filter)
                             : QFileDialog::getSaveFileName(this, caption, suggested, filter);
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
    if (!file.commit())
        warnExport(caption, path, file.errorString());
}

void ResponsesDialog::warnExport(const QString& caption, const QString& path,
                                 const QString& reason) {
    QMessageBox box(QMessageBox::Warning, caption,
                    tr("Couldn't export the responses to “%1”.\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("exportWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
