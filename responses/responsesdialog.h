#pragma once

#include <QDialog>
#include <QJsonArray>
#include <QString>

#include <functional>

class QWidget;
class ResponseTable;
class ResponsesTableModel;
struct QuestionSummary;

// The modal responses window of one form: the response count, a "Summary" page with one panel per
// question, an "Individual" page with one table row per response, and "Export CSV".
// Everything is built once from the question records and the table of their answers.
class ResponsesDialog : public QDialog {
    Q_OBJECT
public:
    ResponsesDialog(const QJsonArray& questions, ResponseTable table, const QString& formTitle,
                    QWidget* parent = nullptr);

    // Where the export's suggested file name takes the form title from, read at each export
    // (default: the title the window was opened with).
    void setTitleSource(std::function<QString()> source);

    // When set, used instead of the save-file dialog: (parent, caption, suggested name, filter)
    // → the chosen path, empty for cancel.
    using PathChooser =
        std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static PathChooser pathChooser;

    // Asks for a path and writes the individual table there as CSV.
    void exportCsv();

    ResponsesTableModel* tableModel() const { return model; }

private:
    QWidget* buildSummaryPage(const QList<QuestionSummary>& summaries);
    QWidget* buildIndividualPage();
    void warnExport(const QString& path, const QString& reason);

    ResponsesTableModel* model = nullptr;
    std::function<QString()> titleSource;
};
