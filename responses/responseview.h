#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;
class ResponsesTableModel;

// One response at a time: each question and its whole answer, wrapped and selectable, with
// "Previous"/"Next" (Alt+Left/Alt+Right, Page Up/Page Down) and "Response 3 of 36" over the rows
// the table shows (the filtered ones while a filter is set).
class ResponseView : public QWidget {
    Q_OBJECT
public:
    explicit ResponseView(ResponsesTableModel* model, QWidget* parent = nullptr);

    // Shows the table's row (clamped to the rows there are).
    void showRow(int row);
    int row() const { return current; }
    void previous();
    void next();

private:
    void render();

    ResponsesTableModel* model;
    int current = 0;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QLabel* position;
    QTextBrowser* text;
};
