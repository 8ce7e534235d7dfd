#include "responses/responsesdialog.h"

#include "responses/csvexport.h"
#include "responses/responsestablemodel.h"
#include "responses/responsesummary.h"
#include "responses/responsetable.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

ResponsesDialog::PathChooser ResponsesDialog::pathChooser;

namespace {

// Answers come from anyone who can open the fill page: never let a label read them as markup.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

ResponsesDialog::ResponsesDialog(const QJsonArray& questions, ResponseTable table,
                                 const QString& formTitle, QWidget* parent)
    : QDialog(parent), titleSource([formTitle] { return formTitle; }) {
    setObjectName(QStringLiteral("responsesDialog"));
    setWindowTitle(tr("Responses — %1").arg(formTitle));
    resize(820, 560);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setTextFormat(Qt::RichText);
    countLabel->setText(responseCountHeader(table.rowCount()));
    auto* summaryRadio = new QRadioButton(tr("Summary"), this);
    summaryRadio->setObjectName(QStringLiteral("summaryRadio"));
    summaryRadio->setChecked(true);
    auto* individualRadio = new QRadioButton(tr("Individual"), this);
    individualRadio->setObjectName(QStringLiteral("individualRadio"));
    auto* exportButton = new QPushButton(tr("Export CSV"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    header->addWidget(countLabel);
    header->addStretch();
    header->addWidget(summaryRadio);
    header->addWidget(individualRadio);
    header->addWidget(exportButton);
    layout->addLayout(header);

    auto* stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("responsesStack"));
    layout->addWidget(stack, 1);

    model = new ResponsesTableModel(questions, std::move(table), this);
    stack->addWidget(buildSummaryPage(summarizeResponses(questions, model->table())));
    stack->addWidget(buildIndividualPage());
    stack->setCurrentIndex(0);

    connect(summaryRadio, &QRadioButton::toggled, this, [stack](bool checked) {
        if (checked)
            stack->setCurrentIndex(0);
    });
    connect(individualRadio, &QRadioButton::toggled, this, [stack](bool checked) {
        if (checked)
            stack->setCurrentIndex(1);
    });
    connect(exportButton, &QPushButton::clicked, this, &ResponsesDialog::exportCsv);
}

void ResponsesDialog::setTitleSource(std::function<QString()> source) {
    titleSource = std::move(source);
}

QWidget* ResponsesDialog::buildSummaryPage(const QList<QuestionSummary>& summaries) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("summaryPage"));
    scroll->setWidgetResizable(true);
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
            for (auto it = summary.counts.cbegin(); it != summary.counts.cend(); ++it) {
                auto* row = new QHBoxLayout;
                row->addWidget(plainLabel(it.key(), box));
                auto* bar = new QProgressBar(box);
                bar->setRange(0, summary.maximum);
                bar->setValue(it.value());
                bar->setFormat(QString::number(it.value()));
                bar->setFixedHeight(18);
                row->addWidget(bar, 1);
                boxLayout->addLayout(row);
            }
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
    scroll->setWidget(content);
    return scroll;
}

QWidget* ResponsesDialog::buildIndividualPage() {
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("responsesTable"));
    table->setModel(model);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void ResponsesDialog::exportCsv() {
    const QString suggested = titleSource() + QStringLiteral("-responses.csv");
    const QString caption = tr("Export CSV");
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
        warnExport(path, file.errorString());
        return;
    }
    if (!writeCsv(file, *model)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        warnExport(path, reason);
        return;
    }
    if (!file.commit())
        warnExport(path, file.errorString());
}

void ResponsesDialog::warnExport(const QString& path, const QString& reason) {
    QMessageBox box(QMessageBox::Warning, tr("Export CSV"),
                    tr("Couldn't export the responses to “%1”.\n%2")
                        .arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("exportWarning"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
