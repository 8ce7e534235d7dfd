#pragma once

#include <QList>

class QTableView;
class QWidget;
class CountsModel;
struct QuestionSummary;

// Counts as rows of text and bar ("8 · 22%" on the bar), drawn only for the rows in view: a
// question with a hundred thousand distinct answers costs no more widgets than one with three.
// Shows every row up to a dozen, then scrolls.
QTableView* createCountsView(const QuestionSummary& summary, QWidget* parent);
QTableView* createCountsView(CountsModel* model, QWidget* parent);

// Gives the views one text column, as wide as the widest text in view (at most maxWidth, longer
// texts elided) and a gap, so that every bar starts at the same x.
void alignCountsViews(const QList<QTableView*>& views, int maxWidth);
