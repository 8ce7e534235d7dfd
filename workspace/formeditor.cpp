#include "workspace/formeditor.h"

#include "service/questiontypes.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "style/theme.h"
#include "workspace/answerpreview.h"
#include "workspace/caretplace.h"
#include "workspace/editorhistory.h"
#include "workspace/optionlist.h"
#include "workspace/rowdrag.h"
#include "workspace/textlength.h"
#include "workspace/wheelguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

using Text = FormDocument::Text;
using Place = FormDocument::Place;

struct TypeBoxSizes {
    QSize hint;
    QSize minimum;
};

namespace {

// A row's type box. Its items are the same in every row, so the first box measures its size and
// the others share it: measuring the item texts costs more than building the rest of a row.
class TypeBox : public QComboBox {
public:
    TypeBox(std::shared_ptr<TypeBoxSizes> sizes, QWidget* parent)
        : QComboBox(parent), sizes(std::move(sizes)) {}
    QSize sizeHint() const override {
        return sizes->hint.isValid() ? sizes->hint : keep(sizes->hint, QComboBox::sizeHint());
    }
    QSize minimumSizeHint() const override {
        return sizes->minimum.isValid() ? sizes->minimum
                                        : keep(sizes->minimum, QComboBox::minimumSizeHint());
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            *sizes = {};
        QComboBox::changeEvent(event);
    }

private:
    // Kept only once the box holds every type.
    QSize keep(QSize& shared, const QSize& measured) const {
        if (count() == int(kTypes.size()))
            shared = measured;
        return measured;
    }

    std::shared_ptr<TypeBoxSizes> sizes;
};

QPushButton* rowButton(const QString& text, const char* name, QGroupBox* box) {
    auto* button = new QPushButton(text, box);
    button->setObjectName(QLatin1String(name));
    return button;
}

// An arrow button about as wide as it is high: a push button's usual minimum width, or a wide
// margin around the arrow, would push the row wider than the window's first size on a small
// screen.
QPushButton* arrowButton(const QString& arrow, const char* name, QGroupBox* box) {
    QPushButton* button = rowButton(arrow, name, box);
    Style::setKind(button, Style::ButtonKind::Quiet);
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(arrow) +
                            button->fontMetrics().height());
    return button;
}

// The icon of a question type; the first type's for a key the table does not hold.
Style::Icon typeIconOf(const QString& type) {
    static const QHash<QString, Style::Icon> icons = {
        {QStringLiteral("short_text"), Style::Icon::ShortAnswer},
        {QStringLiteral("long_text"), Style::Icon::Paragraph},
        {QStringLiteral("choice"), Style::Icon::MultipleChoice},
        {QStringLiteral("checkbox"), Style::Icon::Checkboxes},
        {QStringLiteral("dropdown"), Style::Icon::Dropdown},
        {QStringLiteral("number"), Style::Icon::Number},
        {QStringLiteral("email"), Style::Icon::Email},
        {QStringLiteral("date"), Style::Icon::Date},
        {QStringLiteral("rating"), Style::Icon::Rating},
    };
    return icons.value(type, Style::Icon::ShortAnswer);
}

// The type's icon in label, at the text's height; drawn again when the appearance changes.
void showTypeIcon(QLabel* label, const QString& type, bool redraw = false) {
    // Drawing the icon costs a parse of its picture: a row shown again with its type keeps it.
    if (!redraw && label->property("questionType").toString() == type)
        return;
    const int side = label->fontMetrics().height();
    label->setPixmap(Style::icon(typeIconOf(type), Style::Role::SecondaryText)
                         .pixmap(QSize(side, side), label->devicePixelRatioF()));
    label->setToolTip(typeLabel(type));
    label->setProperty("questionType", type);
}

// The row's controls after its options, in the order the eye reads them.
QList<QWidget*> controlsChain(const FieldRow& row) {
    return {row.typeCombo, row.requiredCheck, row.upButton, row.downButton, row.removeButton};
}

// What a respondent sees of the question's type: its options with their marks, or the preview of
// its answer.
void showAnswer(const FieldRow& row, const QString& type) {
    const bool options = choicey(type);
    if (options) {
        row.optionsEdit->setMark(type == QLatin1String("checkbox")   ? OptionList::Mark::Check
                                 : type == QLatin1String("dropdown") ? OptionList::Mark::Number
                                                                     : OptionList::Mark::Radio);
    } else {
        row.preview->setType(type);
    }
    // The options are kept while hidden.
    row.optionsEdit->setVisible(options);
    row.preview->setVisible(!options);
}

// Where the cursor goes when a field is written: after the part that changed (an undo in the
// field being edited), or at the start, so that a text the service filled in shows its beginning.
enum class Cursor { AfterChange, AtStart };

// Cursor::AtStart for a field the user is not in.
Cursor startUnlessIn(const QWidget* edit) {
    return edit->hasFocus() ? Cursor::AfterChange : Cursor::AtStart;
}

// A field shown from its start still takes typing at its end, as a field does whose text was just
// put in; a click, a selection or a key that moves the cursor decides otherwise.
class TypingAtEnd : public QObject {
public:
    using QObject::QObject;
    void arm(QLineEdit* edit) {
        edit->setProperty(kArmed, true);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || !edit->property(kArmed).toBool())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            edit->setProperty(kArmed, false);
        } else if (event->type() == QEvent::KeyPress) {
            edit->setProperty(kArmed, false);
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                               key == Qt::Key_End || key == Qt::Key_Up || key == Qt::Key_Down ||
                               key == Qt::Key_Tab || key == Qt::Key_Backtab;
            if (!moves && !edit->hasSelectedText() && edit->cursorPosition() == 0)
                edit->end(false);
        }
        return false;
    }

private:
    static constexpr char kArmed[] = "typingAtEnd";
};

TypingAtEnd* typingAtEnd() {
    static auto* filter = new TypingAtEnd(qApp);
    return filter;
}

// Writes text into a field only when it differs.
void writeLine(QLineEdit* edit, const QString& text, Cursor cursor = Cursor::AfterChange) {
    const QString shown = edit->text();
    if (shown == text)
        return;
    edit->setText(text);
    edit->setCursorPosition(cursor == Cursor::AtStart ? 0 : caretAfterChange(shown, text));
    if (cursor == Cursor::AtStart)
        typingAtEnd()->arm(edit);
}

// How far beyond the view, above and below, rows are built: a third of its height, more than a
// row's, so that the row Tab or Shift+Tab goes to next is always there.
constexpr double kNearScreens = 0.33;

} // namespace

FormEditor::FormEditor(FormDocument* document, EditorHistory* history, WheelGuard* wheelGuard,
                       const Widgets& widgets, QObject* parent)
    : QObject(parent), document(document), history(history), wheelGuard(wheelGuard),
      widgets(widgets), fieldsLayout(qobject_cast<QVBoxLayout*>(widgets.fieldsBox->layout())),
      typeBoxSizes(std::make_shared<TypeBoxSizes>()),
      rowDrag(new RowDrag(this, document, history, widgets.scroll, widgets.fieldsBox)) {
    setObjectName(QStringLiteral("formEditor"));
    const std::pair<QLineEdit*, Text> texts[] = {{widgets.title, Text::Title},
                                                 {widgets.description, Text::Description}};
    for (const auto& [edit, which] : texts) {
        history->watchField(edit);
        connect(edit, &QLineEdit::textChanged, this, [this, which = which](const QString& text) {
            if (!updating)
                this->history->editText(which, -1, text);
        });
    }
    connect(document, &FormDocument::textChanged, this, &FormEditor::showText);
    connect(document, &FormDocument::typeChanged, this, &FormEditor::showType);
    connect(document, &FormDocument::requiredChanged, this, &FormEditor::showRequired);
    connect(document, &FormDocument::questionInserted, this, &FormEditor::insertRow);
    connect(document, &FormDocument::questionRemoved, this, &FormEditor::removeRow);
    connect(document, &FormDocument::questionMoved, this, &FormEditor::moveRow);
    connect(document, &FormDocument::contentReset, this, &FormEditor::showAll);
    connect(document, &FormDocument::focusRequested, this, &FormEditor::takeFocus);
    // Rows are built as they come near the view: scrolled to by the wheel, the scroll bar or
    // the keyboard, or the view grown.
    connect(widgets.scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &FormEditor::buildNearView);
    widgets.scroll->viewport()->installEventFilter(this);
    // A card that shrinks brings placeholders into view without a scroll: the page's new height
    // tells.
    widgets.fieldsBox->installEventFilter(this);
    settleTimer.setSingleShot(true);
    settleTimer.setInterval(0);
    connect(&settleTimer, &QTimer::timeout, this, &FormEditor::settle);
}

const FieldRow& FormEditor::row(int index) {
    ensureBuilt(index);
    return rows.at(index);
}

bool FormEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize &&
        (watched == widgets.scroll->viewport() || watched == widgets.fieldsBox))
        settleTimer.start();
    if (keyboardMenuInField(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

QString FormEditor::questionIdOf(const QWidget* widget) const {
    for (const FieldRow& row : rows) {
        if (row.box && (row.box == widget || row.box->isAncestorOf(widget)))
            return row.id;
    }
    return QString();
}

QWidget* FormEditor::widgetIn(const QString& questionId, const QString& name, int option) {
    const int index = document->indexOf(questionId);
    if (index < 0 || index >= rows.size())
        return nullptr;
    const FieldRow& shown = row(index);
    // Every option's widgets share their names: the option's own, or the nearest left.
    if (option >= 0 && shown.optionsEdit->isVisibleTo(shown.box)) {
        const int kept = std::min(option, shown.optionsEdit->count() - 1);
        if (QWidget* widget = shown.optionsEdit->widgetOf(kept, name))
            return widget;
    }
    return shown.box->findChild<QWidget*>(name);
}

int FormEditor::optionOf(const QWidget* widget) {
    const auto* list = widget ? qobject_cast<const OptionList*>(widget->parentWidget()) : nullptr;
    return list ? list->indexOf(widget) : -1;
}

void FormEditor::keepInView(QWidget* widget) {
    // The title sits in the header, always in view.
    if (!widgets.scroll->widget()->isAncestorOf(widget))
        return;
    layOut();
    // The whole of a widget that fits: the scroll area alone would show only a field's caret,
    // leaving the field cut at the view's edge.
    const QRect area(widget->mapTo(widgets.scroll->widget(), QPoint()), widget->size());
    const int margin = Style::kSpaceL;
    if (area.height() + 2 * margin <= widgets.scroll->viewport()->height())
        widgets.scroll->ensureVisible(area.center().x(), area.center().y(), 0,
                                      area.height() / 2 + margin);
    widgets.scroll->ensureWidgetVisible(widget);
}

// Lays out the page now (rows, page, scroll range), so that every row's place is known: until
// the page has grown to hold the rows, the rows would be squeezed into it.
void FormEditor::layOut() {
    for (int pass = 0; pass < 8; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (pass >= 2 && widgets.fieldsBox->height() >= fieldsLayout->sizeHint().height())
            break;
    }
}

void FormEditor::addQuestion() {
    QuestionContent question;
    question.id = newQuestionId();
    history->insertQuestion(document->questionCount(), question, tr("adding a question"));
}

void FormEditor::duplicateRow(QWidget* box) {
    const int index = rowIndex(box);
    if (index < 0)
        return;
    QuestionContent copy = document->question(index);
    copy.id = newQuestionId();
    history->insertQuestion(index + 1, copy, tr("duplicating a question"));
}

void FormEditor::moveRowBy(QWidget* box, int step) {
    const int from = rowIndex(box);
    const int to = from + step;
    if (from < 0 || to < 0 || to >= rows.size())
        return;
    history->moveQuestion(from, to);
}

// Shows the document anew in the rows there are, adding or removing rows only for the difference
// in number; a field that already reads as its text is left alone (its cursor stays). Rows not
// built stay placeholders of the height they will have.
void FormEditor::showAll() {
    const QScopedValueRollback<bool> guard(updating, true);
    writeLine(widgets.title, document->content().title, startUnlessIn(widgets.title));
    writeLine(widgets.description, document->content().description,
              startUnlessIn(widgets.description));
    while (rows.size() > document->questionCount())
        dropSlot(int(rows.size()) - 1);
    // The slots first: a row's names and move buttons depend on how many rows there are.
    for (int i = int(rows.size()); i < document->questionCount(); ++i)
        insertSlot(i);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].box) {
            fillRow(rows[i], document->question(i));
            numberPlaceholder(i);
            nameRow(i);
        } else {
            rows[i].id = document->question(i).id;
        }
    }
    placeRows();
    buildNearView();
}

void FormEditor::showText(Text which, int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    const QString text = document->text(which, index);
    switch (which) {
    case Text::Title:
        writeLine(widgets.title, text);
        break;
    case Text::Description:
        writeLine(widgets.description, text);
        break;
    case Text::Label:
        if (rows.at(index).box)
            writeLine(rows.at(index).labelEdit, text);
        break;
    case Text::Options:
        if (rows.at(index).box)
            rows.at(index).optionsEdit->setText(text);
        break;
    }
}

void FormEditor::showType(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    const FieldRow& row = rows.at(index);
    const QString type = document->question(index).type;
    if (!row.box) {
        placeRows();
        return;
    }
    row.typeCombo->setCurrentIndex(std::max(
        0, row.typeCombo->findData(type, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    showTypeIcon(row.typeIcon, type);
    showAnswer(row, type);
}

void FormEditor::showRequired(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    if (rows.at(index).box)
        rows.at(index).requiredCheck->setChecked(document->question(index).required);
}

void FormEditor::insertRow(int index) {
    insertSlot(index);
    placeRows();
    for (int i = std::max(0, index - 1); i < rows.size(); ++i)
        nameRow(i);
    buildNearView();
}

void FormEditor::removeRow(int index) {
    const bool hadFocus =
        rows[index].box && rows[index].box->isAncestorOf(QApplication::focusWidget());
    dropSlot(index);
    placeRows();
    for (int i = std::max(0, index - 1); i < rows.size(); ++i)
        nameRow(i);
    // The keyboard stays where the removed row was: on the next row's Remove, else the last's.
    if (hadFocus)
        takeFocus(Place::WhereRemoved, index);
    buildNearView();
}

void FormEditor::moveRow(int from, int to) {
    const FieldRow moved = rows.takeAt(from);
    rows.insert(to, moved);
    placeRows();
    if (moved.box)
        linkTabOrder(to);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
        nameRow(i);
        if (rows[i].box)
            numberPlaceholder(i);
    }
    // A pressed button keeps the focus, so the row can be moved again; the page scrolls only
    // when the row would leave the view.
    QWidget* focused = QApplication::focusWidget();
    if (focused && moved.box && moved.box->isAncestorOf(focused))
        keepInView(focused);
    buildNearView();
}

// A question's place in the editor, not built: placeRows() gives it its height.
void FormEditor::insertSlot(int index) {
    FieldRow slot;
    slot.id = document->question(index).id;
    rows.insert(index, slot);
}

void FormEditor::dropSlot(int index) {
    if (QWidget* box = rows.at(index).box) {
        fieldsLayout->removeWidget(box);
        // Off the screen at once; deleted once the current handler has returned.
        box->hide();
        box->deleteLater();
    }
    rows.removeAt(index);
}

// Puts the layout in step with the rows: each built row's box and, for each run of rows not
// built, one spacer of their estimated heights. The layout's work follows the rows built, not
// the form's length; the items are reused, so a box keeps its place until the next layout.
void FormEditor::placeRows() {
    QHash<QWidget*, QLayoutItem*> boxItems;
    QList<QSpacerItem*> spacers;
    while (fieldsLayout->count() > 0) {
        QLayoutItem* item = fieldsLayout->takeAt(fieldsLayout->count() - 1);
        if (item->widget())
            boxItems.insert(item->widget(), item);
        else
            spacers.append(item->spacerItem());
    }
    int runHeight = 0;
    const auto endRun = [&] {
        if (runHeight == 0)
            return;
        QSpacerItem* spacer = spacers.isEmpty() ? new QSpacerItem(0, 0) : spacers.takeLast();
        spacer->changeSize(0, runHeight, QSizePolicy::Minimum, QSizePolicy::Fixed);
        fieldsLayout->addItem(spacer);
        runHeight = 0;
    };
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows[i].box) {
            runHeight += estimatedHeight(i);
            continue;
        }
        endRun();
        if (QLayoutItem* item = boxItems.take(rows[i].box))
            fieldsLayout->addItem(item);
        else
            fieldsLayout->addWidget(rows[i].box);
    }
    endRun();
    qDeleteAll(spacers);
    qDeleteAll(boxItems);
}

void FormEditor::ensureBuilt(int index) {
    if (rows.at(index).box)
        return;
    makeRow(index);
    placeRows();
    showBuilt(index);
}

// The row's widgets, filled and named, not yet in the layout.
void FormEditor::makeRow(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    FieldRow built = buildRow(index);
    fillRow(built, document->question(index));
    connectRow(built);
    rows[index] = built;
    numberPlaceholder(index);
    nameRow(index);
}

// Once in the layout: shown now, not when the layout gets round to it (a row asked for is there
// at once), and put in the Tab chain.
void FormEditor::showBuilt(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    if (widgets.fieldsBox->isVisible())
        rows[index].box->show();
    linkTabOrder(index);
}

// Builds the rows in and near the view, and only those: where each row sits is
// summed from the built rows' heights and the placeholders', so nothing waits for a layout.
void FormEditor::buildNearView() {
    // Out of step with the document while a new content is being shown (a row dropped under the
    // focus moves it, which scrolls): the rows are built once they match it again.
    if (rows.isEmpty() || rows.size() != document->questionCount())
        return;
    const QWidget* viewport = widgets.scroll->viewport();
    // Before the editor is first laid out the view's size is not known yet: a tall screen's.
    const int viewHeight = viewport->height() > 100 ? viewport->height() : 1200;
    const int near = int(viewHeight * kNearScreens);
    const int top = widgets.scroll->verticalScrollBar()->value() - widgets.fieldsBox->y() - near;
    const int bottom = top + viewHeight + 2 * near;
    int y = fieldsLayout->contentsMargins().top();
    const int spacing = std::max(0, fieldsLayout->spacing());
    QList<int> built;
    for (int i = 0; i < rows.size() && y <= bottom; ++i) {
        if (!rows[i].box) {
            const int estimate = estimatedHeight(i);
            if (y + estimate < top) {
                y += estimate;
                continue;
            }
            makeRow(i);
            built.append(i);
        }
        y += rows[i].box->sizeHint().height() + spacing;
    }
    // All placed in one go, then shown; the new rows get their places now, so that the focus
    // moving on (Tab) or the view scrolling to a widget finds them where they show.
    if (!built.isEmpty()) {
        placeRows();
        for (int index : std::as_const(built))
            showBuilt(index);
        if (widgets.fieldsBox->isVisible())
            layOut();
    }
    // Once laid out, the placeholders' heights are checked against real rows.
    settleTimer.start();
}

// After a layout: the rows' real heights correct the placeholders' (once they differ), and the
// rows that came near with it are built.
void FormEditor::settle() {
    const int spacing = std::max(0, fieldsLayout->spacing());
    bool changed = false;
    // One row of each shape speaks for it: rows of one shape that differ by a pixel never keep
    // the passes going.
    QSet<int> seen;
    for (int i = 0; i < rows.size(); ++i) {
        const FieldRow& built = rows.at(i);
        if (!built.box || !built.box->isVisible())
            continue;
        const int shape = shapeOf(document->question(i));
        if (seen.contains(shape))
            continue;
        seen.insert(shape);
        const int height = built.box->height() + spacing;
        int& known = shapeHeights[shape];
        changed = changed || height != known;
        known = height;
    }
    if (changed)
        placeRows();
    const int unbuilt = int(
        std::count_if(rows.cbegin(), rows.cend(), [](const FieldRow& row) { return !row.box; }));
    buildNearView();
    // Nothing new came near: no further pass.
    if (!changed && unbuilt == std::count_if(rows.cbegin(), rows.cend(),
                                             [](const FieldRow& row) { return !row.box; }))
        settleTimer.stop();
}

// A row's height follows what its answer shows: the preview of its type, or its options.
// A row's shape, which its height follows: its type's place in the list of types (one past it
// for a type not listed), or for a type with options minus their number. Asked for every row
// not built on each scroll, so it makes no string.
int FormEditor::shapeOf(const QuestionContent& question) {
    if (choicey(question.type))
        return -1 - int(question.optionsText.count(QLatin1Char('\n')));
    return shapeOf(question.type);
}

int FormEditor::shapeOf(const QString& type) {
    const auto listed = std::find_if(kTypes.cbegin(), kTypes.cend(),
                                     [&type](const auto& known) { return known.first == type; });
    return int(listed - kTypes.cbegin());
}

int FormEditor::estimatedHeight(int index) {
    const QuestionContent& question = document->question(index);
    const int shape = shapeOf(question);
    if (const auto known = shapeHeights.constFind(shape); known != shapeHeights.cend())
        return *known;
    if (optionsRowHeight == 0) {
        // Measured once on a row that is never shown: each type's, and with one and two options.
        const int spacing = std::max(0, fieldsLayout->spacing());
        FieldRow probe = buildRow(index);
        const auto measure = [&](const QString& type, const QString& options) {
            probe.optionsEdit->setText(options);
            showAnswer(probe, type);
            probe.box->layout()->activate();
            return probe.box->sizeHint().height() + spacing;
        };
        for (const auto& type : kTypes) {
            if (!choicey(type.first))
                shapeHeights.insert(shapeOf(type.first), measure(type.first, QString()));
        }
        optionsRowHeight = measure(QStringLiteral("choice"), QString());
        optionHeight = measure(QStringLiteral("choice"), QStringLiteral("\n")) - optionsRowHeight;
        delete probe.box;
        if (const auto known = shapeHeights.constFind(shape); known != shapeHeights.cend())
            return *known;
    }
    // Options beyond the first add a row each.
    return optionsRowHeight + int(question.optionsText.count(QLatin1Char('\n'))) * optionHeight;
}

void FormEditor::takeFocus(Place place, int index) {
    QWidget* target = nullptr;
    switch (place) {
    case Place::Title:
        target = widgets.title;
        break;
    case Place::Description:
        target = widgets.description;
        break;
    case Place::WhereRemoved:
        target = focusAfterRemoval(index);
        break;
    case Place::Label:
    case Place::Type:
    case Place::Required:
    case Place::Options: {
        if (index < 0 || index >= rows.size())
            return;
        const FieldRow& row = this->row(index);
        if (place == Place::Options && !row.optionsEdit->isHidden()) {
            // The option that changed.
            // Kept in view whether or not the window has the keys just now.
            keepInView(row.optionsEdit->focusLastChange());
            return;
        }
        target = place == Place::Type       ? static_cast<QWidget*>(row.typeCombo)
                 : place == Place::Required ? static_cast<QWidget*>(row.requiredCheck)
                                            : static_cast<QWidget*>(row.labelEdit);
        break;
    }
    }
    target->setFocus();
    keepInView(target);
}

QWidget* FormEditor::focusAfterRemoval(int index) {
    if (rows.isEmpty())
        return widgets.addButton;
    return row(std::min(index, int(rows.size()) - 1)).removeButton;
}

FieldRow FormEditor::buildRow(int index) {
    FieldRow row;
    row.box = new QGroupBox(widgets.fieldsBox);
    Style::setCard(row.box);
    // The grip along the card's leading edge, the question's controls beside it.
    auto* card = new QHBoxLayout(row.box);
    const int margin = card->contentsMargins().top();
    card->setContentsMargins(row.box->isRightToLeft() ? margin : 2, margin,
                             row.box->isRightToLeft() ? 2 : margin, margin);
    row.dragHandle = rowDrag->makeHandle(row.box);
    card->addWidget(row.dragHandle);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    card->addLayout(layout, 1);

    // The card's top line: its number and its type's icon before the question's text.
    auto* top = new QHBoxLayout;
    row.topLine = top;
    row.numberBadge = new QLabel(row.box);
    row.numberBadge->setObjectName(QStringLiteral("numberBadge"));
    Style::setPill(row.numberBadge, Style::Pill::Number);
    top->addWidget(row.numberBadge);
    row.typeIcon = new QLabel(row.box);
    row.typeIcon->setObjectName(QStringLiteral("typeIcon"));
    top->addWidget(row.typeIcon);
    row.labelEdit = new QLineEdit(row.box);
    row.labelEdit->setObjectName(QStringLiteral("labelEdit"));
    row.labelEdit->setMaxLength(kAnyTextLength);
    Style::setSemibold(row.labelEdit);
    top->addWidget(row.labelEdit, 1);
    layout->addLayout(top);

    // Below the question, what a respondent answers with: the options, or a picture of the
    // answer's field.
    auto* answer = new QVBoxLayout;
    answer->setContentsMargins(0, 0, 0, 0);
    row.preview = new AnswerPreview(row.box);
    answer->addWidget(row.preview);
    row.optionsEdit = new OptionList(row.box);
    answer->addWidget(row.optionsEdit);
    layout->addLayout(answer);

    auto* controls = new QHBoxLayout;
    row.typeCombo = new TypeBox(typeBoxSizes, row.box);
    row.typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const auto& type : kTypes)
        row.typeCombo->addItem(typeLabel(type.first), type.first);
    wheelGuard->guard(row.typeCombo);
    controls->addWidget(row.typeCombo);

    row.requiredCheck = new QCheckBox(tr("Required"), row.box);
    row.requiredCheck->setObjectName(QStringLiteral("requiredCheck"));
    controls->addWidget(row.requiredCheck);
    controls->addStretch();

    row.upButton = arrowButton(QStringLiteral("↑"), "moveUpButton", row.box);
    row.upButton->setToolTip(tr("Move up"));
    controls->addWidget(row.upButton);
    row.downButton = arrowButton(QStringLiteral("↓"), "moveDownButton", row.box);
    row.downButton->setToolTip(tr("Move down"));
    controls->addWidget(row.downButton);
    row.removeButton = rowButton(tr("Remove"), "removeButton", row.box);
    Style::setKind(row.removeButton, Style::ButtonKind::Destructive);
    controls->addWidget(row.removeButton);
    layout->addLayout(controls);
    Q_UNUSED(index);
    return row;
}

// Shows question in row's widgets, writing only what differs; the row takes the question's id.
void FormEditor::fillRow(FieldRow& row, const QuestionContent& question) {
    const QScopedValueRollback<bool> guard(updating, true);
    row.id = question.id;
    writeLine(row.labelEdit, question.label, startUnlessIn(row.labelEdit));
    const int type = row.typeCombo->findData(question.type, Qt::UserRole,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    row.typeCombo->setCurrentIndex(std::max(0, type));
    row.requiredCheck->setChecked(question.required);
    showTypeIcon(row.typeIcon, question.type);
    row.optionsEdit->setText(question.optionsText);
    showAnswer(row, question.type);
    showChangedThere(row);
}

void FormEditor::markChangedThere(const QHash<QString, QStringList>& notes) {
    changedThere = notes;
    for (FieldRow& row : rows) {
        if (row.box)
            showChangedThere(row);
    }
}

void FormEditor::showChangedThere(FieldRow& row) {
    const QStringList what = changedThere.value(row.id);
    if (what.isEmpty()) {
        if (row.changedThereMark)
            row.changedThereMark->hide();
        return;
    }
    if (!row.changedThereMark) {
        row.changedThereMark = new QLabel(tr("Changed elsewhere"), row.box);
        row.changedThereMark->setObjectName(QStringLiteral("changedThereMark"));
        Style::setPill(row.changedThereMark, Style::Pill::Offline);
        row.topLine->addWidget(row.changedThereMark);
    }
    const QString told =
        tr("Changed on the service while you changed it here: %1").arg(what.join(tr(", ")));
    row.changedThereMark->setToolTip(told);
    row.changedThereMark->setAccessibleName(told);
    row.changedThereMark->show();
}

// Each of the row's controls turns a change into a step; the row is found by its box, so a
// handler stays right however the row moves.
void FormEditor::connectRow(const FieldRow& row) {
    QGroupBox* box = row.box;
    connect(row.labelEdit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        if (const int index = rowIndex(box); !updating && index >= 0)
            history->editText(Text::Label, index, text);
    });
    connect(row.optionsEdit, &OptionList::edited, this,
            [this, box](const QString& text, const QString& what) {
                const int index = rowIndex(box);
                if (updating || index < 0)
                    return;
                if (what.isEmpty()) {
                    history->editText(Text::Options, index, text);
                    return;
                }
                history->changeOptions(index, text, what);
                // An option added at the view's edge, or moved past it, stays in view.
                QWidget* focused = QApplication::focusWidget();
                if (focused && box->isAncestorOf(focused))
                    keepInView(focused);
            });
    connect(row.optionsEdit, &OptionList::fieldAdded, this,
            [this](QLineEdit* field) { watchOptionField(field); });
    for (int i = 0; i < row.optionsEdit->count(); ++i) {
        if (QLineEdit* field = row.optionsEdit->optionEdit(i))
            watchOptionField(field);
    }
    QComboBox* type = row.typeCombo;
    connect(type, &QComboBox::currentIndexChanged, this, [this, box, type] {
        if (const int index = rowIndex(box); !updating && index >= 0)
            history->changeType(index, type->currentData(Qt::UserRole).toString());
    });
    connect(row.requiredCheck, &QCheckBox::toggled, this, [this, box](bool checked) {
        if (const int index = rowIndex(box); !updating && index >= 0)
            history->setRequired(index, checked);
    });
    connect(row.removeButton, &QPushButton::clicked, this, [this, box] {
        if (const int index = rowIndex(box); index >= 0)
            history->removeQuestion(index);
    });
    connect(row.upButton, &QPushButton::clicked, this, [this, box] { moveRowBy(box, -1); });
    connect(row.downButton, &QPushButton::clicked, this, [this, box] { moveRowBy(box, 1); });
    QLabel* icon = row.typeIcon;
    connect(Style::Theme::instance(), &Style::Theme::changed, icon,
            [icon] { showTypeIcon(icon, icon->property("questionType").toString(), true); });
    history->watchField(row.labelEdit);
    addRowActions(row);
}

// The accessible names say which question a control belongs to, so they follow the row.
void FormEditor::nameRow(int index) {
    const FieldRow& row = rows[index];
    if (!row.box)
        return;
    const QString number = QString::number(index + 1);
    row.numberBadge->setText(number);
    row.box->setAccessibleName(tr("Question %1").arg(number));
    row.labelEdit->setAccessibleName(tr("Question %1 text").arg(number));
    row.typeCombo->setAccessibleName(tr("Question %1 type").arg(number));
    row.requiredCheck->setAccessibleName(tr("Question %1 required").arg(number));
    row.optionsEdit->setAccessibleName(tr("Question %1 options").arg(number));
    row.optionsEdit->setQuestionNumber(index + 1);
    // Read out in place of the placeholder, whose number stays as it was when questions before
    // it go.
    row.labelEdit->setAccessibleDescription(tr("Question %1").arg(number));
    row.upButton->setAccessibleName(tr("Move question %1 up").arg(number));
    row.downButton->setAccessibleName(tr("Move question %1 down").arg(number));
    row.removeButton->setAccessibleName(tr("Remove question %1").arg(number));
    row.dragHandle->setAccessibleName(tr("Drag to move question %1").arg(number));
    // The first question can't move up, nor the last one down.
    row.upButton->setEnabled(index > 0);
    row.downButton->setEnabled(index < rows.size() - 1);
}

void FormEditor::numberPlaceholder(int index) {
    rows[index].labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(index + 1)));
}

// Puts the row's widgets in the Tab chain right after the widgets before it on screen.
void FormEditor::linkTabOrder(int index) {
    QWidget* previous = widgets.description;
    for (int before = index - 1; before >= 0; --before) {
        if (rows[before].box) {
            previous = rows[before].removeButton;
            break;
        }
    }
    const FieldRow& row = rows[index];
    QWidget::setTabOrder(previous, row.labelEdit);
    row.optionsEdit->setTabPredecessor(row.labelEdit);
    previous = row.optionsEdit->lastInTabOrder();
    for (QWidget* widget : controlsChain(row)) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// An option's field is one of the question's: leaving it ends a run of typing, and the keyboard
// opens the question's menu in it.
void FormEditor::watchOptionField(QLineEdit* field) {
    history->watchField(field);
    field->installEventFilter(this);
}

int FormEditor::rowIndex(const QWidget* box) const {
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].box == box)
            return i;
    }
    return -1;
}
