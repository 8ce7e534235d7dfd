#pragma once

#include "responses/responsestablemodel.h"
#include "responses/responsesummary.h"
#include "responses/responsetable.h"

#include <QDialog>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QTimer;
class ResponseView;
struct SubmissionTimeline;
enum class CsvRows;

// The modal responses window of one form: the response count; a "Summary" page (responses over
// time, then one panel per question with counts and shares, averages or the first answers,
// computed over the filtered responses); an "Individual" page with a filter field (Ctrl+F) over
// one table row per response (sortable by any column), or one whole response at a time; the
// active filters as removable chips above both pages (clicking a count row, or Enter on it, adds
// one); "Export CSV" (every response), "Export shown" (the rows the filters keep), "Export
// report…" (the summary as a PDF) and "Refresh" (F5). Without responses, one panel says how to
// get some instead. It opens at its remembered size, at most 90% of the screen.
class ResponsesDialog : public QDialog {
    Q_OBJECT
public:
    ResponsesDialog(const QJsonArray& questions, ResponseTable table, const QString& formTitle,
                    QWidget* parent = nullptr);

    // What the window shows while there are no responses: the public link with "Copy link" for a
    // published form, "Publish to start collecting responses" for a draft. Until it is told, it
    // only says that there are none yet.
    void setPublication(bool published, const QString& link = QString());

    // The size the window opens at: wanted, at most 90% of the available screen area.
    static QSize fittedSize(const QSize& wanted, const QSize& available);

    // Where the export's suggested file name takes the form title from, read at each export
    // (default: the title the window was opened with).
    void setTitleSource(std::function<QString()> source);

    // Fetches the responses again for "Refresh" without waiting, then hands the new table to
    // its argument, or nothing when there is none (cancelled, or a failure it has told about).
    // Without one there is no "Refresh".
    using Refreshed = std::function<void(std::optional<ResponseTable>)>;
    using Refresher = std::function<void(const Refreshed&)>;
    void setRefresher(Refresher source);

    // When set, used instead of the save-file dialog: (parent, caption, suggested name, filter)
    // → the chosen path, empty for cancel.
    using PathChooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static PathChooser pathChooser;

    // Asks for a path and writes the individual table there as CSV: every response, or only
    // the shown ones. The save dialog starts in the Documents folder, then in the folder last
    // exported to (remembered across runs while it exists).
    void exportCsv();
    void exportShown();
    // Asks for a path and writes the summary as shown (filter included) there as a PDF report.
    void exportReport();
    // Where the next export's save dialog starts.
    static QString exportFolder();
    // Fetches the responses again, keeping the page, the filter and the scroll positions.
    void refresh();
    // The refreshed table in place of the old one, keeping the page, filter and scroll positions.
    void takeRefreshed(ResponseTable table);
    // Shows only the responses with a cell that contains text, ignoring case (what the filter
    // field does a moment after typing stops), and summarizes those; empty shows all.
    void setFilter(const QString& text);
    // Adds an answer filter (clicking a count row, "and N more"); one already set stays once.
    void addAnswerFilter(const AnswerFilter& filter);
    void removeAnswerFilter(const AnswerFilter& filter);
    // "How did you hear about us?: A friend", "text: ‘brunch’": what each active filter keeps, as
    // its chip and the report say it.
    QStringList filterTexts() const;

    // Answers to email questions identify people: the report leaves them out unless asked. When
    // set, used instead of asking: whether to include them.
    static std::function<bool(QWidget*)> emailChoice;

    ResponsesTableModel* tableModel() const { return model; }

signals:
    // How many responses the window holds: once when it is first shown, then after each refresh
    // that fetched them again.
    void responsesFetched(int count);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildEmptyPanel();
    // Shows the empty panel instead of the pages while there are no responses.
    void showEmptyState();
    // The filters changed: count, summary and chips follow.
    void filtersChanged();
    void showChips();
    // Whether the report should print email answers; asks when some are in the summary.
    bool includeEmailAnswers();
    QWidget* buildSummaryContent();
    QWidget* buildIndividualPage();
    // Summarizes the shown responses again and puts the new summary in, keeping its scroll.
    void updateSummary();
    void showCount();
    void showResponseView(bool on);
    void focusFilter();
    // The save dialog's answer (empty for cancel); remembers the folder.
    QString choosePath(const QString& caption, const QString& suggested, const QString& filter);
    void exportRows(CsvRows rows, const QString& caption);
    void warnExport(const QString& caption, const QString& path, const QString& reason);
    void showExported(const QString& text);

    QJsonArray questions;
    ResponsesTableModel* model = nullptr;
    // What the summary page shows, for the report.
    QList<QuestionSummary> summaries;
    std::shared_ptr<SubmissionTimeline> timeline;
    QLabel* countLabel = nullptr;
    QLabel* exportStatus = nullptr;
    QRadioButton* individualRadio = nullptr;
    QScrollArea* summaryPage = nullptr;
    QTableView* tableView = nullptr;
    QStackedWidget* individualStack = nullptr;
    ResponseView* responseView = nullptr;
    QPushButton* responseViewButton = nullptr;
    QLineEdit* filterEdit = nullptr;
    QTimer* filterDelay = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* reportButton = nullptr;
    QPushButton* exportShownButton = nullptr;
    QRadioButton* summaryRadio = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* emptyPanel = nullptr;
    QLabel* emptyHint = nullptr;
    QLineEdit* linkEdit = nullptr;
    QPushButton* copyLinkButton = nullptr;
    QLabel* copiedLabel = nullptr;
    QWidget* chipRow = nullptr;
    QScrollArea* chipArea = nullptr;
    std::function<QString()> titleSource;
    Refresher refresher;
    bool refreshing = false;
    bool announced = false;
};
