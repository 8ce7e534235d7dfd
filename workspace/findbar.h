#pragma once

#include "document/formdocument.h"
#include "document/formsearch.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class FormEditor;
class QLabel;
class QLineEdit;
class QToolButton;

// Find in the open form: a bar over the editor with the text to find, "3 of 12", the previous
// and next match and a close button. The matches are read from the document (findInForm), not
// from the rows, so every question counts, built or not; the match shown has its row built,
// scrolled into view and its text selected. Enter and F3 go to the next match, Shift+Enter and
// Shift+F3 to the previous one (round the end); Escape closes the bar.
class FindBar : public QWidget {
    Q_OBJECT
public:
    // pane is the editor, the bar's keys work in it: F3 and Shift+F3 go to the next and previous
    // match (opening the bar when it is closed). The title and the description fields are found
    // in it by their object names.
    FindBar(FormDocument* document, FormEditor* editor, QWidget* pane, QWidget* parent);

    // Shows the bar with its field focused and its text selected; the first match at or after
    // where the keyboard was is shown.
    void open();
    // Hides the bar; the keyboard goes to the match shown, its text selected, else back to where
    // it was before the bar opened.
    void close();
    void next();
    void previous();

    int matchCount() const { return int(matches.size()); }
    // The match shown, from 0; -1 when none is.
    int currentMatch() const { return current; }
    QLineEdit* field() const { return findEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The matches of the field's text, the first from the anchor shown.
    void search();
    // The form changed: counted again, nothing moves.
    void recount();
    void step(int by);
    void showCurrent();
    void showCount();
    // The field showing match; start becomes the match's start in it.
    QWidget* widgetOf(const FormMatch& match, int* start = nullptr);
    void unselectShown();

    FormDocument* document;
    FormEditor* editor;
    QLineEdit* titleEdit;
    QLineEdit* descriptionEdit;
    QLineEdit* findEdit;
    QLabel* countLabel;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QToolButton* closeButton;

    QList<FormMatch> matches;
    int current = -1;
    // Where finding goes on from: the match shown last, or where the keyboard was.
    FormDocument::Text anchorText = FormDocument::Text::Title;
    int anchorQuestion = -1;
    QPointer<QWidget> returnTo;
    QPointer<QWidget> selectedIn;
    QTimer recountTimer;
};
