#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

class EditorHistory;
class FormDocument;
class FormEditor;
class QScrollArea;
class QWidget;

// Moving a question by dragging the grip at its card's edge. The drag is the editor's own,
// driven by the grip's mouse events (no platform drag): while it lasts the question's text
// follows the pointer, the card stays veiled in its place, a line shows where the question would
// land and the view scrolls when the pointer nears its top or bottom edge. Where it lands is worked
// out from where the rows sit (FormEditor::gapAt), built or not, so it reaches any place of a long
// form. A drop is one move of the history; Escape, or the form changing under the drag, ends it
// without a move.
class RowDrag : public QObject {
    Q_OBJECT
public:
    RowDrag(FormEditor* editor, FormDocument* document, EditorHistory* history, QScrollArea* scroll,
            QWidget* fieldsBox);
    ~RowDrag() override;

    // The grip of a question's card; box is the card.
    QWidget* makeHandle(QWidget* box);
    bool isDragging() const { return dragging; }
    // How close to the view's edge, in pixels, the pointer scrolls it.
    int edgeZone() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleMouse(QWidget* handle, QEvent* event);
    void begin(QWidget* handle);
    void follow(const QPoint& global);
    void scrollStep();
    void drop();
    // Takes the drag's pictures and the pointer's shape away; the form stays as it is.
    void end();

    FormEditor* editor;
    FormDocument* document;
    EditorHistory* history;
    QScrollArea* scroll;
    QWidget* fieldsBox;
    // Children of the editor's widgets, which may go first when the window closes.
    QPointer<QWidget> indicator;
    QPointer<QWidget> ghost;
    QTimer scrollTimer;
    // Since when the pointer has stayed at the edge: the longer, the faster, so that the far end
    // of a long form is seconds away.
    QElapsedTimer atEdge;

    QPointer<QWidget> pressedHandle;
    QPointer<QWidget> card;
    QPointer<QWidget> veil;
    QPoint pressGlobal;
    QPoint lastGlobal;
    QString questionId;
    int landing = -1;
    int scrollSpeed = 0;
    bool dragging = false;
};
