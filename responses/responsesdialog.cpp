/*
 * Shows a form's responses in a dialog with two pages, a summary per question and a table that can
 * also be read one response at a time, and exports them as CSV or as a PDF report. The table model
 * holds the responses and the active filters; the summaries and the timeline are computed from it
 * and kept beside it, where both the summary page and the report read them. A filter change goes
 * to the model first, and then the count, the summary page and the filter chips are rebuilt from
 * it. Since a rebuild deletes the page or chip row that was clicked, those clicks are queued until
 * their own event is over. A refresh replaces the model's table and runs the same updates, keeping
 * the scroll positions where the new content allows. Exports go through QSaveFile, so the target
 * changes only on a successful commit.
 */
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
#include "style/emptystate.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/theme.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSaveFile>
#include <QScreen>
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

// While this holds a function, choosePath() asks it for the path instead of opening the file
// dialog. It is static, so one setting applies to every ResponsesDialog.
ResponsesDialog::PathChooser ResponsesDialog::pathChooser;

namespace {

// How long typing may pause before the filter applies: a large table is not searched per key.
constexpr int kFilterDelayMs = 150;
// The widest a count's text may be before it is elided, so that the bars keep room.
constexpr int kCountTextWidth = 280;
// The widest a filter chip's text may be before it is elided.
constexpr int kChipTextWidth = 260;
// The table's first column fits a local time such as "14 Dec 2026, 12:33".
constexpr int kSubmittedWidth = 150;
// Where the last export went, and the window's last size, in the per-user settings.
const QString kExportFolderKey = QStringLiteral("exportFolder");
const QString kWindowSizeKey = QStringLiteral("responsesWindowSize");
// The first opening's size, and the most of the screen the window takes.
constexpr QSize kOpeningSize(820, 560);
constexpr double kMostOfScreen = 0.9;

// Answers come from anyone who can open the fill page: never let a label read them as markup.
QLabel* plainLabel(const QString& text, QWidget* parent, const char* name = "summaryLine") {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Under Qt's default format a label guesses from its text whether it is rich text, so an
    // answer such as "<b>hi</b>" would turn bold. As plain text its tags show as they were typed.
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
    Style::setTextRole(label, Style::TextRole::Secondary);
    return label;
}

// The distribution of a rating's answers over 1 to 5, shares of the numeric answers.
CountsModel* ratingCounts(const QuestionSummary& summary) {
    int most = 1;
    const QList<QPair<QString, int>> steps = ratingRows(summary, &most);
    return new CountsModel(steps, summary.numeric);
}

// The summary page is a Tab stop, so the arrow keys scroll it. With the keys it wears a frame in
// the brand colour, as the forms list does; without, a thin line as the list's. Its frame is
// drawn here: a style sheet would restyle every panel inside it.
class FramedFocusScrollArea : public QScrollArea {
public:
    FramedFocusScrollArea() {
        // As wide as the focus frame, so neither the page nor its scroll bar moves as it shows.
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(kFrameWidth);
    }

protected:
    // The base class handles the event first, so the frame is painted over whatever it drew. The
    // clip leaves only the ring outside the inner rectangle: in an area of 200 by 100 the inside
    // is 196 by 96, and the fills below touch just the two pixels along each edge.
    bool event(QEvent* event) override {
        const bool handled = QScrollArea::event(event);
        if (event->type() == QEvent::Paint) {
            QPainter painter(this);
            const QRect inside =
                rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
            painter.setClipRegion(QRegion(rect()).subtracted(QRegion(inside)));
            if (hasFocus()) {
                // A focus ring, in the accent as every other.
                painter.fillRect(rect(), Style::Theme::color(Style::Role::Link));
            } else {
                // The whole ring is filled with the window colour first, because the line drawn
                // next covers only its outermost pixel. The rectangle is one pixel short on the
                // right and at the bottom, since drawRect() with a one-pixel pen reaches one pixel
                // past the size it is given.
                painter.fillRect(rect(), palette().window());
                painter.setPen(palette().color(QPalette::Mid));
                painter.drawRect(rect().adjusted(0, 0, -1, -1));
            }
        }
        return handled;
    }

private:
    static constexpr int kFrameWidth = 2;
};

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(QLatin1String(name));
    created->setAccessibleName(text);
    // Enter presses no button here: none may look as if it did.
    created->setAutoDefault(false);
    return created;
}

} // namespace

// The order of the steps matters. The model comes before both pages, and the summaries and
// timeline before buildSummaryContent(), which reads them. showCount() and showEmptyState() come
// last, because they touch the chip area, the stack, the empty panel, the export buttons and the
// button that buildIndividualPage() makes. The title source starts as a function returning the
// given title, so exports have a name even if setTitleSource() is not called.
ResponsesDialog::ResponsesDialog(const QJsonArray& questions, ResponseTable table,
                                 const QString& formTitle, QWidget* parent)
    : QDialog(parent), questions(questions), titleSource([formTitle] { return formTitle; }) {
    setObjectName(QStringLiteral("responsesDialog"));
    setWindowTitle(tr("Responses — %1").arg(formTitle));
    // With no size stored yet, the empty setting converts to an invalid QSize and the opening size
    // is used. Either one is then cut to fit the screen, so a size remembered from a large monitor
    // still fits a small one.
    const QSize remembered = QSettings(kSettingsOrg, kSettingsApp).value(kWindowSizeKey).toSize();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize wanted = remembered.isValid() ? remembered : kOpeningSize;
    resize(screen ? fittedSize(wanted, screen->availableSize()) : wanted);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setTextFormat(Qt::RichText);
    summaryRadio = new QRadioButton(tr("Summary"), this);
    summaryRadio->setObjectName(QStringLiteral("summaryRadio"));
    summaryRadio->setAccessibleName(tr("Summary"));
    summaryRadio->setChecked(true);
    individualRadio = new QRadioButton(tr("Individual"), this);
    individualRadio->setObjectName(QStringLiteral("individualRadio"));
    individualRadio->setAccessibleName(tr("Individual"));
    header->addWidget(countLabel);
    header->addStretch();
    header->addWidget(summaryRadio);
    header->addWidget(individualRadio);
    layout->addLayout(header);

    // The active filters, on both pages; a row that scrolls sideways rather than widening the
    // window.
    chipArea = new QScrollArea(this);
    chipArea->setObjectName(QStringLiteral("filterChips"));
    chipArea->setAccessibleName(tr("Filters"));
    chipArea->setFrameShape(QFrame::NoFrame);
    chipArea->setWidgetResizable(true);
    chipArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipArea->setFocusPolicy(Qt::NoFocus);
    chipArea->hide();
    layout->addWidget(chipArea);

    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("responsesStack"));
    layout->addWidget(stack, 1);
    emptyPanel = buildEmptyPanel();
    layout->addWidget(emptyPanel, 1);

    // The table is moved into the model here, so from this line on it is read through
    // model->table() and no longer through the parameter.
    model = new ResponsesTableModel(questions, std::move(table), this);
    summaryPage = new FramedFocusScrollArea;
    summaryPage->setObjectName(QStringLiteral("summaryPage"));
    summaryPage->setAccessibleName(tr("Summary"));
    summaryPage->setWidgetResizable(true);
    SubmissionTimes times;
    // No filter can be set yet, so no list of shown responses is passed. updateSummary() makes the
    // same call with the model's list.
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

    // The window's actions at its foot, where a small screen still shows them.
    auto* actions = new QHBoxLayout;
    refreshButton = button(tr("Refresh"), "refreshButton", this);
    refreshButton->setToolTip(tr("Fetch the responses again (F5)"));
    refreshButton->hide(); // until there is a way to fetch
    exportButton = button(tr("Export CSV"), "exportButton", this);
    reportButton = button(tr("Export report…"), "exportReportButton", this);
    reportButton->setToolTip(tr("Write the summary as a PDF report to share"));
    for (QPushButton* exporting : {exportButton, reportButton})
        exporting->setIcon(Style::icon(Style::Icon::Export));
    actions->addWidget(refreshButton);
    actions->addStretch();
    actions->addWidget(exportButton);
    actions->addWidget(reportButton);
    layout->addLayout(actions);
    showCount();
    showEmptyState();

    // A change of page toggles both radio buttons, one off and one on, and only the one turned on
    // acts. The indexes follow the order in which the pages were added to the stack: 0 is the
    // summary, 1 the individual page. Calling setChecked() from code, as focusFilter() does,
    // switches the page through here too.
    connect(summaryRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            stack->setCurrentIndex(0);
    });
    connect(individualRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            stack->setCurrentIndex(1);
    });
    connect(exportButton, &QPushButton::clicked, this, &ResponsesDialog::exportCsv);
    connect(exportShownButton, &QPushButton::clicked, this, &ResponsesDialog::exportShown);
    connect(reportButton, &QPushButton::clicked, this, &ResponsesDialog::exportReport);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &ResponsesDialog::focusFilter);
    connect(refreshButton, &QPushButton::clicked, this, &ResponsesDialog::refresh);
    // The shortcut exists even while the Refresh button is hidden; refresh() does nothing until a
    // refresher is set.
    auto* refreshKey = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refreshKey, &QShortcut::activated, this, &ResponsesDialog::refresh);
}

// Width and height are limited separately, so the proportions may change. With 800 by 600
// available the limit is 720 by 540, and the opening size of 820 by 560 becomes 720 by 540; with
// 1920 by 1080 it stays as it is.
QSize ResponsesDialog::fittedSize(const QSize& wanted, const QSize& available) {
    return wanted.boundedTo(available * kMostOfScreen);
}

// Builds what stands in for the pages while there are no responses. The hint, the link and its
// copy button start hidden, because whether the form is published is not known here:
// setPublication() fills and shows them.
QWidget* ResponsesDialog::buildEmptyPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("emptyPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->addStretch();
    layout->addWidget(new Style::IconMark(Style::Icon::Responses, panel));
    auto* none = new QLabel(tr("No responses yet."), panel);
    none->setObjectName(QStringLiteral("emptyTitle"));
    Style::setTextRole(none, Style::TextRole::Section);
    none->setAlignment(Qt::AlignCenter);
    layout->addWidget(none);
    emptyHint = Style::EmptyState::hint(QString(), panel);
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->hide();
    layout->addWidget(emptyHint);
    auto* linkRow = new QHBoxLayout;
    linkEdit = new QLineEdit(panel);
    linkEdit->setObjectName(QStringLiteral("publicLinkEdit"));
    linkEdit->setAccessibleName(tr("Public link"));
    linkEdit->setReadOnly(true);
    Style::setTextRole(linkEdit, Style::TextRole::Link);
    linkEdit->hide();
    copyLinkButton = button(tr("Copy link"), "copyLinkButton", panel);
    copyLinkButton->hide();
    copiedLabel = new QLabel(tr("Link copied"), panel);
    copiedLabel->setObjectName(QStringLiteral("linkCopiedLabel"));
    Style::setTextRole(copiedLabel, Style::TextRole::Secondary);
    copiedLabel->hide();
    linkRow->addWidget(linkEdit, 1);
    linkRow->addWidget(copyLinkButton);
    linkRow->addWidget(copiedLabel);
    layout->addLayout(linkRow);
    layout->addStretch();
    connect(copyLinkButton, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(linkEdit->text());
        copiedLabel->show();
    });
    return panel;
}

// May be called again whenever the form's state changes. The hint is shown either way, the link
// only for a published form, and "Link copied" is taken away because it spoke of the earlier link.
void ResponsesDialog::setPublication(bool published, const QString& link) {
    emptyHint->setText(published ? tr("Share the form's public link to collect responses:")
                                 : tr("Publish to start collecting responses."));
    emptyHint->show();
    linkEdit->setText(link);
    linkEdit->setVisible(published);
    copyLinkButton->setVisible(published);
    copiedLabel->hide();
}

// Emptiness is judged by the whole table, not by the rows a filter leaves: a filter that matches
// none of 40 responses keeps the pages, and with them the chips that remove it. Pages and empty
// panel are never visible together. It is run again after a refresh, since a form's first
// responses may have arrived.
void ResponsesDialog::showEmptyState() {
    const bool empty = model->table().rowCount() == 0;
    stack->setVisible(!empty);
    emptyPanel->setVisible(empty);
    summaryRadio->setEnabled(!empty);
    individualRadio->setEnabled(!empty);
    exportButton->setEnabled(!empty);
    reportButton->setEnabled(!empty);
    if (empty)
        chipArea->hide();
    else
        showChips();
}

// The source is asked at each export, so a form renamed while the window is open gives its new
// name to the file and the report. It must hold a function, because the exports call it directly.
// The window's title keeps the name given at construction.
void ResponsesDialog::setTitleSource(std::function<QString()> source) {
    titleSource = std::move(source);
}

// An empty function is allowed: it hides the button, and refresh() then returns at once.
void ResponsesDialog::setRefresher(Refresher source) {
    refresher = std::move(source);
    refreshButton->setVisible(bool(refresher));
}

// Builds a new page from summaries and timeline, which the caller must have set for the current
// filter beforehand. The page has no parent yet: the caller hands it to summaryPage, which then
// owns it and deletes the page it replaces.
QWidget* ResponsesDialog::buildSummaryContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    const int total = model->table().rowCount();
    // The number comes from the first question's summary. A form without questions has no summary
    // to ask, so the model's count of shown rows takes its place.
    const int summarized = summaries.isEmpty() ? model->rowCount() : summaries.first().responses;
    auto* heading = new QLabel(content);
    heading->setObjectName(QStringLiteral("summaryHeader"));
    heading->setTextFormat(Qt::PlainText);
    heading->setText(summaryHeader(summarized, total, model->isFiltered()));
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

    // A click on a count row, or Enter on it, keeps the responses that gave its answer. The page
    // is rebuilt then, so the filter applies once the view's own event is over.
    const auto filterOnClick = [this](QTableView* view, int column, bool rating) {
        view->setToolTip(tr("Click an answer to show only the responses that gave it"));
        view->viewport()->setCursor(Qt::PointingHandCursor);
        const auto filterBy = [this, view, column, rating](const QModelIndex& index) {
            // The cast holds only while the view shows a CountsModel directly, so a proxy model
            // must not be put between them.
            const auto* counts = static_cast<const CountsModel*>(view->model());
            // A rating's filter is made from the row number, as the rows run from 1 to 5: row 0
            // filters on "1" and row 4 on "5". Other rows take their answer from the model, not
            // from the text in the view, which may be elided. The filter is captured by value
            // below, because the view is gone once the page has been rebuilt.
            const AnswerFilter filter{column, rating ? QString::number(index.row() + 1)
                                                     : counts->answerAt(index.row())};
            QMetaObject::invokeMethod(
                this, [this, filter] { addAnswerFilter(filter); }, Qt::QueuedConnection);
        };
        // Where the platform activates items on a single click, one click emits both signals. The
        // second call then finds its filter already set, and addAnswerFilter() returns without
        // another rebuild.
        connect(view, &QTableView::clicked, this, filterBy);
        connect(view, &QTableView::activated, this, filterBy);
    };

    QList<QTableView*> countViews;
    for (qsizetype q = 0; q < summaries.size(); ++q) {
        const QuestionSummary& summary = summaries.at(q);
        // Column 0 of the table is the submission time, so the first question (q = 0) is column 1.
        // Filters use these table columns, not question indexes.
        const int column = int(q) + 1;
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
            filterOnClick(countViews.last(), column, false);
            boxLayout->addWidget(countViews.last());
            break;
        case QuestionSummary::Kind::Average:
            // The bars need at least one rating, while the average line below is added either way.
            if (!summary.ratings.isEmpty()) {
                countViews.append(createCountsView(ratingCounts(summary), box));
                countViews.last()->setAccessibleName(tr("Ratings"));
                filterOnClick(countViews.last(), column, true);
                boxLayout->addWidget(countViews.last());
            }
            boxLayout->addWidget(shortLabel(averageLine(summary), box));
            break;
        case QuestionSummary::Kind::List:
            if (summary.samples.isEmpty())
                boxLayout->addWidget(shortLabel(tr("No responses yet."), box));
            for (const QString& sample : summary.samples)
                boxLayout->addWidget(plainLabel(
                    QStringLiteral("• ") + (summary.dates ? dateText(sample) : sample), box));
            // With 12 answers and 5 of them listed, the button reads "and 7 more".
            if (summary.answered > summary.samples.size()) {
                // The rest are in the table: this opens it on this question's answers.
                const int more = summary.answered - int(summary.samples.size());
                auto* rest = button(tr("and %n more", nullptr, more), "moreAnswersButton", box);
                rest->setToolTip(tr("Show every answer to this question in the table"));
                rest->setFlat(true);
                Style::setKind(rest, Style::ButtonKind::Quiet);
                Style::setTextRole(rest, Style::TextRole::Link);
                rest->setCursor(Qt::PointingHandCursor);
                boxLayout->addWidget(rest, 0, Qt::AlignLeading);
                connect(rest, &QPushButton::clicked, this, [this, column] {
                    QMetaObject::invokeMethod(
                        this,
                        [this, column] {
                            // An empty answer in a filter means any answer, so the table keeps the
                            // responses that answered this question at all. The order counts:
                            // adding the filter moves the focus to its chip, then the page is
                            // switched, and only then does the table take the keys. If the filter
                            // is already set, the table still opens.
                            addAnswerFilter({column, QString()});
                            individualRadio->setChecked(true);
                            tableView->setFocus(Qt::OtherFocusReason);
                        },
                        Qt::QueuedConnection);
                });
            }
            break;
        }
        layout->addWidget(box);
    }
    // Done once the loop has made every view, because the views are lined up with each other over
    // the whole page.
    alignCountsViews(countViews, kCountTextWidth);
    layout->addStretch();
    return content;
}

// Recomputes the summaries and the timeline for the responses the model now shows and replaces the
// page. Changes must be in the model before this is called. The scroll bar belongs to summaryPage
// and outlives the page inside it, so its value can be read before the swap and set again after
// it.
void ResponsesDialog::updateSummary() {
    QScrollBar* bar = summaryPage->verticalScrollBar();
    const int at = bar->value();
    const std::vector<int>* shown = model->shownResponses();
    SubmissionTimes times;
    summaries = summarizeResponses(questions, model->table(), shown, &times);
    timeline = std::make_shared<SubmissionTimeline>(bucketSubmissions(times));
    // The keys may be in the page being replaced (Enter on a count row): they wait on the page
    // itself, never nowhere, until the action places them.
    if (summaryPage->widget() && summaryPage->widget()->isAncestorOf(focusWidget()))
        summaryPage->setFocus(Qt::OtherFocusReason);
    // This deletes the old page with its views and buttons, which is why their click handlers
    // reach this point only through queued calls.
    summaryPage->setWidget(buildSummaryContent());
    // Lay the page out now, so that the old position exists again before it is restored.
    summaryPage->widget()->layout()->activate();
    summaryPage->widget()->resize(summaryPage->viewport()->width(),
                                  summaryPage->widget()->sizeHint().height());
    // The scroll area would bring its range up to date only later, and setValue() limits its
    // argument to the range of the moment. If the new page is 800 high in a viewport of 500, the
    // range ends at 300, and an old position of 700 lands there, at the bottom.
    bar->setRange(0,
                  std::max(0, summaryPage->widget()->height() - summaryPage->viewport()->height()));
    bar->setValue(at);
}

// The model must exist already, as the table and the response view are both built on it. They
// share its rows, so a row number means the same response in either, whatever the filter or
// sorting.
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
    // showCount() enables it whenever a filter is active.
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
    // A header click sorts by its column, a second the other way, a third back to the service's
    // order.
    columns->setSortIndicator(-1, Qt::AscendingOrder);
    columns->setSortIndicatorShown(true);
    columns->setSortIndicatorClearable(true);
    tableView->setSortingEnabled(true);
    // By keyboard: Ctrl+Up sorts by the current cell's column, Ctrl+Down the other way.
    tableView->setAccessibleDescription(
        tr("Ctrl+Up sorts by the current column, Ctrl+Down in reverse"));
    for (const auto& [key, order] : {std::pair(Qt::Key_Up, Qt::AscendingOrder),
                                     std::pair(Qt::Key_Down, Qt::DescendingOrder)}) {
        auto* sortKey = new QShortcut(QKeySequence(Qt::CTRL | key), tableView);
        // Only while the table itself has the focus, so the same keys in the filter field or the
        // response view do not sort.
        sortKey->setContext(Qt::WidgetShortcut);
        // The order is copied into a capture of its own, because C++17 does not let a lambda
        // capture a structured binding directly.
        connect(sortKey, &QShortcut::activated, this, [this, sortOrder = order] {
            const QModelIndex current = tableView->currentIndex();
            tableView->sortByColumn(current.isValid() ? current.column() : 0, sortOrder);
            tableView->scrollTo(tableView->currentIndex());
        });
    }
    individualStack->addWidget(tableView);
    responseView = new ResponseView(model, page);
    individualStack->addWidget(responseView);
    layout->addWidget(individualStack, 1);
    connect(responseViewButton, &QPushButton::toggled, this, &ResponsesDialog::showResponseView);

    filterDelay = new QTimer(this);
    filterDelay->setSingleShot(true);
    filterDelay->setInterval(kFilterDelayMs);
    // Each change starts the single-shot timer afresh. Three keys at 0, 100 and 200 ms lead to one
    // filtering, at 350 ms. The field is read when the timer fires, so it is the latest text that
    // applies.
    connect(filterEdit, &QLineEdit::textChanged, filterDelay, qOverload<>(&QTimer::start));
    connect(filterDelay, &QTimer::timeout, this, [this] { setFilter(filterEdit->text()); });
    return page;
}

// Reached from the typing timer and from the text chip. When the text comes from elsewhere than
// the field, the field is updated with its signals blocked, so that this does not start the timer.
// Text the model already filters by, as after typing a letter and deleting it within the delay,
// rebuilds nothing.
void ResponsesDialog::setFilter(const QString& text) {
    if (filterEdit->text() != text) {
        const QSignalBlocker quiet(filterEdit);
        filterEdit->setText(text);
    }
    if (text == model->filter())
        return;
    model->setFilter(text);
    filtersChanged();
}

void ResponsesDialog::addAnswerFilter(const AnswerFilter& filter) {
    QList<AnswerFilter> filters = model->answerFilters();
    if (filters.contains(filter))
        return;
    filters.append(filter);
    model->setAnswerFilters(filters);
    filtersChanged();
    // The keyboard lands on the new chip: it says what happened, and removes the filter again.
    const QList<QPushButton*> chips =
        chipArea->widget()->findChildren<QPushButton*>(QStringLiteral("filterChip"));
    // Chips stand in the order of filterTexts(): answer filters first, the text filter last. After
    // a second answer filter beside a text filter there are three chips, and the new one is at
    // index 1. filtersChanged() has to run first, because the chip does not exist before it.
    if (!chips.isEmpty() && filters.size() <= chips.size())
        chips.at(filters.size() - 1)->setFocus(Qt::OtherFocusReason);
}

void ResponsesDialog::removeAnswerFilter(const AnswerFilter& filter) {
    QList<AnswerFilter> filters = model->answerFilters();
    // Removals are queued, so one may arrive twice; the second finds nothing to remove and leaves
    // the page alone.
    if (!filters.removeOne(filter))
        return;
    model->setAnswerFilters(filters);
    filtersChanged();
}

// Words the active filters for the chips and for the report. The answer filters come first, in the
// model's own order, and the text filter last; showChips() relies on this to match each text with
// its filter by index.
QStringList ResponsesDialog::filterTexts() const {
    QStringList texts;
    for (const AnswerFilter& filter : model->answerFilters()) {
        const QString question = model->headers().value(filter.column);
        QString answer = filter.answer;
        if (answer.isEmpty())
            answer = tr("any answer");
        else if (model->columnKind(filter.column) == ResponsesTableModel::ColumnKind::Date)
            answer = dateText(answer);
        // Both texts go in with a single arg() call, so a "%2" inside a question's title is not
        // mistaken for the place of the answer.
        texts << tr("%1: %2").arg(question, answer);
    }
    if (!model->filter().isEmpty())
        texts << tr("text: ‘%1’").arg(model->filter());
    return texts;
}

// To be called after the model has taken the new filters, since all three steps read them back
// from it.
void ResponsesDialog::filtersChanged() {
    showCount();
    updateSummary();
    showChips();
}

void ResponsesDialog::showChips() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("filterChipRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QStringList texts = filterTexts();
    const QList<AnswerFilter> filters = model->answerFilters();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // A long answer is cut in the chip; the tooltip holds it whole.
        const QString text = texts.at(i);
        // The cross is added after eliding, so even a long answer cannot push it out of the chip.
        const QString shown =
            fontMetrics().elidedText(text, Qt::ElideRight, kChipTextWidth) + QStringLiteral(" ×");
        QPushButton* chip = button(shown, "filterChip", row);
        chip->setAccessibleName(tr("Remove filter %1").arg(text));
        chip->setToolTip(tr("Remove this filter: %1").arg(text));
        layout->addWidget(chip);
        // The indexes past the answer filters belong to the text filter. With two answer filters
        // and a text there are three chips: 0 and 1 each remove their own filter, 2 clears the
        // text.
        if (i < filters.size()) {
            const AnswerFilter filter = filters.at(i);
            connect(chip, &QPushButton::clicked, this, [this, filter] {
                // Removing the filter rebuilds this row and deletes the chip that is still
                // handling its click, so the call waits for the event loop. The filter is captured
                // by value and does not depend on the chip.
                QMetaObject::invokeMethod(
                    this, [this, filter] { removeAnswerFilter(filter); }, Qt::QueuedConnection);
            });
        } else {
            connect(chip, &QPushButton::clicked, this, [this] {
                QMetaObject::invokeMethod(
                    this, [this] { setFilter(QString()); }, Qt::QueuedConnection);
            });
        }
    }
    layout->addStretch();
    // The chip that had the keyboard goes with the old row: the one now at its place takes it.
    const bool hadFocus = chipArea->widget() && chipArea->widget()->isAncestorOf(focusWidget());
    // This deletes the old row, so whether the focus was inside it had to be asked before.
    chipArea->setWidget(row);
    // The chips come after the page choice, before the page.
    QWidget* before = individualRadio;
    for (QPushButton* chip : row->findChildren<QPushButton*>()) {
        QWidget::setTabOrder(before, chip);
        before = chip;
    }
    // Room for the horizontal scroll bar is included whether or not it shows, so that it neither
    // covers the chips nor changes the height of the area when it appears.
    chipArea->setFixedHeight(row->sizeHint().height() +
                             chipArea->horizontalScrollBar()->sizeHint().height());
    chipArea->setVisible(!texts.isEmpty());
    if (hadFocus) {
        // The first chip of the new row takes the focus. When the last filter has gone there is no
        // chip left and the area is hidden, so the radio button of the current page takes it
        // instead.
        const QList<QPushButton*> chips = row->findChildren<QPushButton*>();
        if (!chips.isEmpty())
            chips.first()->setFocus(Qt::OtherFocusReason);
        else
            (stack->currentIndex() == 0 ? static_cast<QWidget*>(summaryRadio) : individualRadio)
                ->setFocus(Qt::OtherFocusReason);
    }
}

// Switches the individual page between the table and the single response, carrying the place
// across. With no current cell in the table, reading starts at row 0. On the way back the row may
// no longer exist, for instance when a filter left none; the table then keeps the current cell it
// has.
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
    // Checking the button switches the stack to the page that holds the field, so it comes before
    // the focus is given. The field stands above both the table and the response view and is at
    // hand in either.
    individualRadio->setChecked(true);
    filterEdit->setFocus(Qt::ShortcutFocusReason);
    filterEdit->selectAll();
}

void ResponsesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first focus shows its frame as after a Tab: the keyboard's place is never a guess.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // The first count is reported here and not in the constructor, where no receiver could be
    // connected yet. The flag keeps hiding and showing the window again from repeating it; later
    // counts come from takeRefreshed().
    if (!announced) {
        announced = true;
        emit responsesFetched(model->table().rowCount());
    }
}

void ResponsesDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // A spontaneous hide comes from the window system, for instance when the window is minimized.
    // Only a hide by the program, closing included, stores the size.
    if (!event->spontaneous())
        QSettings(kSettingsOrg, kSettingsApp).setValue(kWindowSizeKey, size());
}

void ResponsesDialog::showCount() {
    const int total = model->table().rowCount();
    const bool filtered = model->isFiltered();
    countLabel->setText(filtered ? shownCountHeader(model->rowCount(), total)
                                 : responseCountHeader(total));
    exportShownButton->setEnabled(filtered);
}

void ResponsesDialog::refresh() {
    if (!refresher || refreshing)
        return;
    // Set before the refresher is called, because one that answers at once clears the flag within
    // that call. Until the answer comes, further clicks and F5 do nothing, so the refresher has to
    // call back in every case, with an empty optional when it has no table.
    refreshing = true;
    QPointer<ResponsesDialog> self(this);
    // The answer may come after the window has been deleted; the guarded pointer is null then and
    // the answer is dropped. An empty optional ends the refresh and leaves the responses on show
    // as they are.
    refresher([self](std::optional<ResponseTable> table) {
        if (!self)
            return;
        self->refreshing = false;
        if (table)
            self->takeRefreshed(std::move(*table));
    });
}

void ResponsesDialog::takeRefreshed(ResponseTable table) {
    // Read before the model takes the new table, which may reset the view and its scroll bars.
    // When restored below, they are limited to the new range, so with fewer rows the table may end
    // up at its last ones.
    const int rowAt = tableView->verticalScrollBar()->value();
    const int columnAt = tableView->horizontalScrollBar()->value();

    model->setTable(std::move(table));
    updateSummary();
    showCount();
    showEmptyState();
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

// Tries the folder of the last export, then Documents, then the home folder. The first two count
// only if they still exist as folders, so a removed drive or a deleted folder falls through to the
// next.
QString ResponsesDialog::exportFolder() {
    const QString last = QSettings(kSettingsOrg, kSettingsApp).value(kExportFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // Not the process's working folder when the Documents folder is missing.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ResponsesDialog::choosePath(const QString& caption, const QString& suggested,
                                    const QString& filter) {
    // The chooser function gets the bare file name, the file dialog the name within the export
    // folder. An empty path means that the choice was cancelled, and the exports then stop without
    // a message.
    const QString path = pathChooser
                             ? pathChooser(this, caption, suggested, filter)
                             : QFileDialog::getSaveFileName(
                                   this, caption, QDir(exportFolder()).filePath(suggested), filter);
    // The folder is remembered as soon as it is chosen, before anything is written, so the next
    // dialog opens there even if this export fails.
    if (!path.isEmpty())
        QSettings(kSettingsOrg, kSettingsApp)
            .setValue(kExportFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void ResponsesDialog::exportRows(CsvRows rows, const QString& caption) {
    // Without an active filter the shown rows are all the rows, so the file gets the plain name
    // and the count below is the whole table's.
    const bool shownOnly = rows == CsvRows::Shown && model->isFiltered();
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
        // The reason is read before cancelWriting(), so that the warning tells what stopped the
        // writing and not what came of cancelling it.
        const QString reason = file.errorString();
        file.cancelWriting();
        warnExport(caption, path, reason);
        return;
    }
    if (!file.commit()) {
        warnExport(caption, path, file.errorString());
        return;
    }
    // With 3 of 40 responses shown, Export shown reports 3, while Export CSV still writes and
    // reports 40.
    const int written = shownOnly ? model->rowCount() : model->table().rowCount();
    // Two English sources so English needs no catalogue (see summaryHeader()).
    showExported((written == 1 ? tr("Exported %n response to %1", nullptr, written)
                               : tr("Exported %n responses to %1", nullptr, written))
                     .arg(QDir::toNativeSeparators(path)));
}

// Writes what the summary page shows: the summaries and the timeline already computed for the
// active filters, not a new count. The email question is asked after the path is chosen and before
// the file is opened, so a cancelled path never leads to it.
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
    content.filters = filterTexts();
    content.includeEmails = includeEmailAnswers();
    content.timeline = *timeline;
    content.summaries = summaries;
    content.direction = layoutDirection();
    QSaveFile file(path);
    // No Text flag here, unlike for the CSV: a PDF is binary, and translating its line ends would
    // damage it.
    if (!file.open(QIODevice::WriteOnly)) {
        warnExport(caption, path, file.errorString());
        return;
    }
    writeResponsesReport(file, content);
    // commit() also fails if an earlier write to the file did, so an error while the report was
    // being written is reported here and the earlier file stays in place.
    if (!file.commit()) {
        warnExport(caption, path, file.errorString());
        return;
    }
    showExported(tr("Exported the report to %1").arg(QDir::toNativeSeparators(path)));
}

// While this holds a function, it answers in place of the message box in includeEmailAnswers().
std::function<bool(QWidget*)> ResponsesDialog::emailChoice;

// Asks only if an identifying question has at least one answer among the summarized responses. A
// filter that leaves no such answer therefore brings no question, and the result is false.
bool ResponsesDialog::includeEmailAnswers() {
    const bool any =
        std::any_of(summaries.cbegin(), summaries.cend(),
                    [](const QuestionSummary& s) { return s.identifying && s.answered > 0; });
    if (!any)
        return false;
    if (emailChoice)
        return emailChoice(this);
    QMessageBox box(QMessageBox::Question, tr("Export report"),
                    tr("The report can include the answers to email questions. They identify "
                       "people: leave them out of a report that is passed around."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("emailChoice"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* leaveOut = box.addButton(tr("Leave them out"), QMessageBox::AcceptRole);
    QPushButton* include = box.addButton(tr("Include them"), QMessageBox::ActionRole);
    include->setObjectName(QStringLiteral("includeEmailsButton"));
    leaveOut->setObjectName(QStringLiteral("leaveOutEmailsButton"));
    // Enter, Escape and closing the box all come out as leaving the answers out. Only a press of
    // the other button returns true.
    box.setDefaultButton(leaveOut);
    box.setEscapeButton(leaveOut);
    box.exec();
    return box.clickedButton() == include;
}

void ResponsesDialog::showExported(const QString& text) {
    exportStatus->setText(text);
    // The same text is given as the description, because the label's accessible name is the fixed
    // "Export status" and would not tell a screen reader the outcome.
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
