#pragma once

#include <QObject>

class FindBar;
class FormDocument;
class FormEditor;
class GoToBar;
class QScrollArea;
class QWidget;

// Finding one's way in a long form, with the keys of the editor: Ctrl+F finds in the form (the
// find bar), Ctrl+G goes to a question by its number, Ctrl+Home and Ctrl+End go to the first and
// the last question. Everything is worked out from the document, so it costs the same on a form
// of thousands of questions; the row gone to is built when it is not yet.
class EditorNavigation : public QObject {
    Q_OBJECT
public:
    // pane is the editor page of the window (its header, the scrolling form): the bars go
    // between the two, and its keys work inside it.
    EditorNavigation(FormDocument* document, FormEditor* editor, QWidget* pane);

    FindBar* findBar() const { return find; }
    GoToBar* goToBar() const { return goTo; }

    // The question's text takes the keyboard, its card scrolled to the top of the view.
    void goToQuestion(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openGoTo();

    FormDocument* document;
    FormEditor* editor;
    QScrollArea* scroll;
    // The form's title, in the header over the scrolling form.
    QWidget* title = nullptr;
    FindBar* find;
    GoToBar* goTo;
};
