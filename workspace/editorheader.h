#pragma once

#include <QList>
#include <QWidget>

class ActionBar;
class EditorHistory;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The editor's header, which stays in view however far the form is scrolled: the form's title,
// its status, Publish and Save; under them undo and redo, the offline badge, the feedback line and
// the form's other actions (those that don't fit wait under "More"); while the form is published,
// its public link.
class EditorHeader : public QWidget {
    Q_OBJECT
public:
    EditorHeader(EditorHistory* history, QWidget* parent);

    // The badge, the publish button's text and the link row follow the published state.
    void renderStatus(bool published, const QString& link);
    // What the last action did, until the next one says otherwise; screen readers announce each
    // new text. A failure shows in the danger colour.
    void showFeedback(const QString& text, bool failure);
    void clearFeedback();
    // A save waits for the service.
    void setOffline(bool offline);

    // The form's title, which the editor shows and edits.
    QLineEdit* titleEdit() const { return title; }
    ActionBar* actionBar() const { return bar; }
    QPushButton* responsesButton() const { return responses; }
    QPushButton* publishButton() const { return publish; }
    QPushButton* duplicateButton() const { return duplicate; }
    QPushButton* deleteButton() const { return remove; }
    QPushButton* copyLinkButton() const { return copyLink; }
    // Saves the form, in view at any scroll position; the pane wires it.
    QPushButton* saveButton() const { return save; }
    // The buttons that act on the open form.
    QList<QWidget*> formActions() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTone(bool failure);
    void placeFeedback();

    QVBoxLayout* column; // the header's lines
    QHBoxLayout* actionLine;
    QLineEdit* title;
    QLabel* statusBadge;
    QLabel* offlineStatus;
    QLabel* feedbackLabel;
    bool feedbackBelow = false; // under the action line, at the header's width
    QPushButton* save;
    QWidget* historyButtons;
    ActionBar* bar;
    QPushButton* responses;
    QPushButton* publish;
    QPushButton* duplicate;
    QPushButton* remove;
    QWidget* shareRow;
    QLineEdit* shareLinkEdit;
    QPushButton* copyLink;
};

// A push button named for tests and screen readers.
QPushButton* namedButton(const QString& text, const char* name, QWidget* parent);
