#pragma once

#include "responses/responsetable.h"

#include <QDialog>
#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;
class QTimer;
class ResponsesTableModel;
struct QuestionSummary;
enum class CsvRows;

// The modal responses window of one form: the response count, a "Summary" page with one panel per
// question, an "Individual" page with a filter field over one table row per response, "Export
// CSV" (every response) and "Export shown" (the rows the filter keeps), and "Refresh" (F5).
class ResponsesDialog : public QDialog {
    Q_OBJECT
public:
    ResponsesDialog(const QJsonArray& questions, ResponseTable table, const QString& formTitle,
                    QWidget* parent = nullptr);

    // Where the export's suggested file name takes the form title from, read at each export
    // (default: the title the window was opened with).
    void setTitleSource(std::function<QString()> source);

    // Fetches the responses again for "Refresh": the new table, or empty when there is none
    // (cancelled, or a failure it has told about). Without one there is no "Refresh".
    using Refresher = std::function<std::optional<ResponseTable>()>;
    void setRefresher(Refresher source);

    // When set, used instead of the save-file dialog: (parent, caption, suggested name, filter)
    // → the chosen path, empty for cancel.
    using PathChooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static PathChooser pathChooser;

    // Asks for a path and writes the individual table there as CSV: every response, or only
    // the shown ones.
    void exportCsv();
    void exportShown();
    // Fetches the responses again, keeping the page, the filter and the scroll positions.
    void refresh();

    ResponsesTableModel* tableModel() const { return model; }

private:
    QWidget* buildSummaryContent(const QList<QuestionSummary>& summaries);
    QWidget* buildIndividualPage();
    void showCount();
    void exportRows(CsvRows rows, const QString& caption);
    void warnExport(const QString& caption, const QString& path, const QString& reason);

    QJsonArray questions;
    ResponsesTableModel* model = nullptr;
    QLabel* countLabel = nullptr;
    QScrollArea* summaryPage = nullptr;
    QTableView* tableView = nullptr;
    QLineEdit* filterEdit = nullptr;
    QTimer* filterDelay = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* exportShownButton = nullptr;
    std::function<QString()> titleSource;
    Refresher refresher;
    bool refreshing = false;
};
