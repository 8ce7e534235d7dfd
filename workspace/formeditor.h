#pragma once

#include "document/formdocument.h"
#include "workspace/fieldrow.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class EditorHistory;
class QLineEdit;
class QPoint;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class RowDrag;
class WheelGuard;
struct TypeBoxSizes;

// The editor of the open form as a view of its document: the title, the description and one row
// of controls per question. It follows the document's signals (moving row widgets, writing a
// field only when its text differs, keeping the cursor where it is) and turns every change made
// in it (keys, clicks, a program or a screen reader setting a text) into a step of the history.
class FormEditor : public QObject {
    Q_OBJECT
public:
    // The editor's widgets are made by the window; rows go into fieldsBox.
    struct Widgets {
        QLineEdit* title = nullptr;
        QLineEdit* description = nullptr;
        QWidget* fieldsBox = nullptr;
        QWidget* addButton = nullptr;
        QScrollArea* scroll = nullptr;
    };
    FormEditor(FormDocument* document, EditorHistory* history, WheelGuard* wheelGuard,
               const Widgets& widgets, QObject* parent);

    // Rows are built only in and near the view, the others as they come near; asking for a
    // row builds it.
    int rowCount() const { return int(rows.size()); }
    const FieldRow& row(int index);
    // The id of the question whose row holds widget; empty when none does.
    QString questionIdOf(const QWidget* widget) const;
    // The widget of that object name in the question's row; null when there is none.
    // option: which of the question's options, for a widget each option has (-1: none).
    QWidget* widgetIn(const QString& questionId, const QString& name, int option = -1);
    // Which option of its question widget belongs to; -1 when it belongs to none.
    static int optionOf(const QWidget* widget);
    // Scrolls the editor so that widget shows whole where it fits, the page laid out first; a
    // widget outside the page (the title, in the header) is left alone.
    void keepInView(QWidget* widget);

    // Whether rows that came near the view wait to be built.
    bool isBuilding() const { return settleTimer.isActive(); }

    // Marks the cards of the questions whose ids notes holds as changed on the service in a way
    // that conflicts with the edits here, each saying what (the question's text, its type…);
    // the other cards show no mark.
    void markChangedThere(const QHash<QString, QStringList>& notes);

    // "+ Add question": a new question at the end.
    void addQuestion();

    // The gap between rows nearest to the height y of the rows' box: the row it comes before
    // (rowCount(): after the last) and the middle of the space there. Worked out from where the
    // rows sit, built or not; no row is built for it.
    struct Gap {
        int index = 0;
        int y = 0;
    };
    Gap gapAt(int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Following the document.
    void showAll();
    void showText(FormDocument::Text which, int index);
    void showType(int index);
    void showRequired(int index);
    void insertRow(int index);
    void removeRow(int index);
    void moveRow(int from, int to);
    void takeFocus(FormDocument::Place place, int index);

    // Rows and the placeholders of rows not built.
    void insertSlot(int index);
    void dropSlot(int index);
    void placeRows();
    void ensureBuilt(int index);
    void makeRow(int index);
    void showBuilt(int index);
    void buildNearView();
    void layOut();
    void settle();
    int estimatedHeight(int index);
    static int shapeOf(const QuestionContent& question);
    static int shapeOf(const QString& type);
    FieldRow buildRow(int index);
    void fillRow(FieldRow& row, const QuestionContent& question);
    void showChangedThere(FieldRow& row);
    void nameRow(int index);
    void numberPlaceholder(int index);
    void linkTabOrder(int index);
    int rowIndex(const QWidget* box) const;
    void connectRow(const FieldRow& row);
    void addRowActions(const FieldRow& row);
    void showRowMenu(QWidget* box, const QPoint& pos);
    bool keyboardMenuInField(QObject* watched, QEvent* event);
    void watchOptionField(QLineEdit* field);
    void duplicateRow(QWidget* box);
    void moveRowBy(QWidget* box, int step);
    QWidget* focusAfterRemoval(int index);

    FormDocument* document;
    EditorHistory* history;
    WheelGuard* wheelGuard;
    Widgets widgets;
    QVBoxLayout* fieldsLayout;
    // One per question of the document in screen order; a row not built has no widgets (a
    // placeholder in the layout stands for each run of them).
    QList<FieldRow> rows;
    // A placeholder's height, with the spacing after it, by the shape of its row (shapeOf): as
    // measured on a row not shown at first, then as built rows have it.
    QHash<int, int> shapeHeights;
    // A row with one option, and what each further option adds.
    int optionsRowHeight = 0;
    int optionHeight = 0;
    // Shared by the rows' type boxes, whose items are the same.
    std::shared_ptr<TypeBoxSizes> typeBoxSizes;
    // Question ids and what changed there, for the marks.
    QHash<QString, QStringList> changedThere;
    QTimer settleTimer;
    RowDrag* rowDrag;
    // Set while the editor writes what the document holds: the widgets' change signals it
    // fires are its own echo, not edits.
    bool updating = false;
};
