#pragma once

#include "workspace/answerpreview.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The options of one question, edited one row per option: the mark a respondent sees before it
// (a radio, a check box or its number in the list), its text, buttons to move and remove it, and
// "Add option" below. It is a view of the question's options text, one option per line: what it
// shows is always that text (blank and untrimmed lines as they are), and every change made in it
// is told as the whole new text.
//
// Keys in an option's field: Enter adds an empty option after it, Backspace in an empty option
// removes it, Alt+Up and Alt+Down move it. A text with line breaks put into a field (a pasted
// list) becomes one option per line.
//
// While hidden (a question type without options) it keeps the text and builds no rows.
class OptionList : public QWidget {
    Q_OBJECT
public:
    // The mark before each option, as the fill page shows the type.
    using Mark = OptionMark::Shape;

    explicit OptionList(QWidget* parent);

    // The options text: the options' texts, one per line.
    QString text() const { return lines.join(QLatin1Char('\n')); }
    // Shows text, writing only the options that differ: a field being typed in keeps its caret.
    // Nothing is told.
    void setText(const QString& text);
    void setMark(Mark mark);
    Mark currentMark() const { return mark; }
    // The accessible names say which question the options belong to.
    void setQuestionNumber(int number);

    // The options shown (at least one); their widgets exist while the list is shown.
    int count() const { return int(lines.size()); }
    QLineEdit* optionEdit(int index) const;
    QToolButton* removeButton(int index) const;
    // The option's widget of that object name (its field, its arrows or its remove button).
    QWidget* widgetOf(int index, const QString& name) const;
    // Which option widget is a part of; -1 when none.
    int indexOf(const QWidget* widget) const { return rowOf(widget); }
    // "Add option"; null until the list is first shown.
    QPushButton* addButton() const { return add; }

    // The widget the list's controls follow in the Tab order; they are put after it whenever
    // options come or go.
    void setTabPredecessor(QWidget* widget);
    // The last of the list's controls in the Tab order (the predecessor until first shown).
    QWidget* lastInTabOrder() const;

    // Takes the keys to the option that setText changed last (after an undo, say), the caret
    // after the change; to the first option when none did.
    // Returns that option's field (null when there is none).
    QLineEdit* focusLastChange();
    // The field of the option holding position of the text, and position's place in it (null
    // when out of range or the list is hidden).
    QLineEdit* fieldAt(int position, int* inField) const;

    void setVisible(bool visible) override;

signals:
    // A change made in the list: text is the whole new options text. what names a change other
    // than typing in one option ("adding an option"), empty for typing.
    void edited(const QString& text, const QString& what);
    // A field made for a new option, to be watched as the question's fields are.
    void fieldAdded(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        OptionMark* mark = nullptr;
        QLineEdit* edit = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        QToolButton* remove = nullptr;
        QList<QWidget*> widgets() const;
    };

    // Widgets for lines while shown: rows added, dropped or written for the difference.
    void sync();
    Row makeRow();
    void dropRow(int index);
    void nameRows(int from);
    void linkTabOrder();
    int rowOf(const QObject* widget) const;

    // Changes made here: applied to the list first (the document's echo then changes nothing),
    // the keys put where the change leaves them, then told.
    void typed(int index, const QString& text);
    void insertAfter(int index);
    void removeAt(int index, bool toPrevious);
    void move(int index, int step);
    void tell(const QString& what);
    void focusOption(int index, int caret);

    QStringList lines;
    QList<Row> rows;
    QVBoxLayout* rowsLayout;
    QPushButton* add = nullptr;
    QPointer<QWidget> predecessor;
    Mark mark = Mark::Radio;
    int questionNumber = 0;
    // The option setText changed last, and where its caret goes.
    int changedIndex = -1;
    int changedCaret = 0;
    // Set while the list writes its own fields: their change signals are its echo.
    bool writing = false;
};
