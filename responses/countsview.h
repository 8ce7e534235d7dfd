#pragma once

class QTableView;
class QWidget;
struct QuestionSummary;

// The counts of one choice question as rows of text and bar, drawn only for the rows in view: a
// question with a hundred thousand distinct answers costs no more widgets than one with three.
// Shows every row up to a dozen, then scrolls.
QTableView* createCountsView(const QuestionSummary& summary, QWidget* parent);
