#include "workspace/optionlist.h"

#include "document/formcontent.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "workspace/caretplace.h"
#include "workspace/textlength.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A small button of an option's row. The arrows stay out of the Tab order (Alt+Up and Alt+Down
// move an option from its field); the remove button is in it.
QToolButton* rowButton(const QString& glyph, const char* name, Qt::FocusPolicy focus,
                       QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(glyph);
    button->setFocusPolicy(focus);
    Style::setKind(button, Style::ButtonKind::Quiet);
    return button;
}

} // namespace

OptionList::OptionList(QWidget* parent) : QWidget(parent), lines{QString()} {
    setObjectName(QStringLiteral("optionsEdit"));
    // Shown by the question's type; until then no rows are built.
    hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Style::kSpaceXS);
    rowsLayout = new QVBoxLayout;
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(Style::kSpaceXS);
    layout->addLayout(rowsLayout);
}

void OptionList::setText(const QString& text) {
    const QStringList shown = text.split(QLatin1Char('\n'));
    if (shown == lines)
        return;
    lines = shown;
    sync();
}

void OptionList::setMark(Mark newMark) {
    if (newMark == mark)
        return;
    mark = newMark;
    // The marks only: the names don't depend on them.
    nameRows(int(rows.size()));
}

void OptionList::setQuestionNumber(int number) {
    if (number == questionNumber)
        return;
    questionNumber = number;
    nameRows(0);
}

QLineEdit* OptionList::optionEdit(int index) const {
    return index >= 0 && index < rows.size() ? rows.at(index).edit : nullptr;
}

QToolButton* OptionList::removeButton(int index) const {
    return index >= 0 && index < rows.size() ? rows.at(index).remove : nullptr;
}

QWidget* OptionList::widgetOf(int index, const QString& name) const {
    if (index < 0 || index >= rows.size())
        return nullptr;
    for (QWidget* widget : rows.at(index).widgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

void OptionList::setTabPredecessor(QWidget* widget) {
    predecessor = widget;
    linkTabOrder();
}

QWidget* OptionList::lastInTabOrder() const {
    return add ? static_cast<QWidget*>(add) : predecessor.data();
}

void OptionList::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible)
        sync();
}

// Puts the rows in step with lines: the run of rows between the options that read alike at both
// ends is written, and rows are added or dropped there for the difference in number.
void OptionList::sync() {
    if (isHidden())
        return;
    if (!add) {
        // Made once shown: most questions of a form never show options.
        add = new QPushButton(tr("Add option"), this);
        add->setObjectName(QStringLiteral("addOptionButton"));
        add->setIcon(Style::icon(Style::Icon::Add, Style::Role::Link));
        Style::setKind(add, Style::ButtonKind::Quiet);
        layout()->addWidget(add);
        layout()->setAlignment(add, Qt::AlignLeading);
        add->show();
        connect(add, &QPushButton::clicked, this, [this] { insertAfter(count() - 1); });
    }
    const QScopedValueRollback<bool> guard(writing, true);
    const qsizetype before = rows.size();
    const qsizetype after = lines.size();
    const auto shownAt = [this](qsizetype i) { return rows.at(i).edit->text(); };
    qsizetype prefix = 0;
    while (prefix < std::min(before, after) && shownAt(prefix) == lines.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < std::min(before, after) - prefix &&
           shownAt(before - 1 - suffix) == lines.at(after - 1 - suffix))
        ++suffix;
    const qsizetype oldRun = before - prefix - suffix;
    const qsizetype newRun = after - prefix - suffix;
    if (oldRun == 0 && newRun == 0)
        return;
    const qsizetype common = std::min(oldRun, newRun);
    int caret = 0;
    for (qsizetype k = 0; k < common; ++k) {
        QLineEdit* edit = rows.at(prefix + k).edit;
        const QString was = edit->text();
        const QString& now = lines.at(prefix + k);
        edit->setText(now);
        caret = caretAfterChange(was, now);
        edit->setCursorPosition(edit->hasFocus() ? caret : 0);
    }
    for (qsizetype k = common; k < newRun; ++k) {
        const Row row = makeRow();
        rows.insert(prefix + k, row);
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(Style::kSpaceXS);
        line->addWidget(row.mark);
        line->addWidget(row.edit, 1);
        line->addWidget(row.up);
        line->addWidget(row.down);
        line->addWidget(row.remove);
        rowsLayout->insertLayout(int(prefix + k), line);
        row.edit->setText(lines.at(prefix + k));
        row.edit->setCursorPosition(0);
        emit fieldAdded(row.edit);
        caret = int(lines.at(prefix + k).size());
    }
    for (qsizetype k = oldRun; k > newRun; --k)
        dropRow(int(prefix + newRun));
    // The option the change ends in: the last one written or added, else the one before those
    // dropped.
    if (newRun > 0) {
        changedIndex = int(prefix + newRun - 1);
        changedCaret = newRun == oldRun ? caret : int(lines.at(changedIndex).size());
    } else {
        changedIndex = int(std::max<qsizetype>(prefix - 1, 0));
        changedCaret = prefix > 0 ? int(lines.at(changedIndex).size()) : 0;
    }
    nameRows(int(prefix));
    if (oldRun != newRun) {
        linkTabOrder();
        // The card's height is asked for before the next layout (estimates of cards not built).
        layout()->invalidate();
        updateGeometry();
    }
}

QList<QWidget*> OptionList::Row::widgets() const {
    return {mark, edit, up, down, remove};
}

OptionList::Row OptionList::makeRow() {
    Row row;
    row.mark = new OptionMark(this);
    row.edit = new QLineEdit(this);
    row.edit->setObjectName(QStringLiteral("optionEdit"));
    row.edit->setMaxLength(kAnyTextLength);
    row.edit->installEventFilter(this);
    row.up = rowButton(QStringLiteral("↑"), "moveOptionUpButton", Qt::NoFocus, this);
    row.up->setToolTip(tr("Move option up (Alt+Up)"));
    row.down = rowButton(QStringLiteral("↓"), "moveOptionDownButton", Qt::NoFocus, this);
    row.down->setToolTip(tr("Move option down (Alt+Down)"));
    row.remove = rowButton(QStringLiteral("×"), "removeOptionButton", Qt::StrongFocus, this);
    row.remove->setToolTip(tr("Remove option"));
    QLineEdit* edit = row.edit;
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        if (!writing)
            typed(rowOf(edit), text);
    });
    QToolButton* up = row.up;
    connect(up, &QToolButton::clicked, this, [this, up] { move(rowOf(up), -1); });
    QToolButton* down = row.down;
    connect(down, &QToolButton::clicked, this, [this, down] { move(rowOf(down), 1); });
    QToolButton* remove = row.remove;
    connect(remove, &QToolButton::clicked, this,
            [this, remove] { removeAt(rowOf(remove), false); });
    if (!isHidden()) {
        for (QWidget* widget : row.widgets())
            widget->show();
    }
    return row;
}

void OptionList::dropRow(int index) {
    const Row row = rows.takeAt(index);
    delete rowsLayout->takeAt(index);
    for (QWidget* widget : row.widgets()) {
        // The keys wait for the caller to place them, rather than walking the Tab chain (and
        // scrolling the view) as each hidden widget passes them on.
        if (widget->hasFocus())
            widget->clearFocus();
        // Off the screen at once; deleted once the current handler (a click on it) has returned.
        widget->hide();
        widget->deleteLater();
    }
}

// Marks, placeholders, names and the arrows' states of the rows from index from on.
void OptionList::nameRows(int from) {
    const QString question = QString::number(questionNumber);
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        row.mark->setShape(mark, i + 1);
        row.up->setEnabled(i > 0);
        row.down->setEnabled(i < rows.size() - 1);
        // A question left without options is saved with "Option 1"; blank ones among others are
        // left out.
        row.edit->setPlaceholderText(rows.size() == 1 ? QuestionContent::defaultOption()
                                                      : tr("Empty, left out"));
        if (i < from)
            continue;
        const QString option = QString::number(i + 1);
        row.edit->setAccessibleName(tr("Question %1 option %2").arg(question, option));
        row.up->setAccessibleName(tr("Move option %1 up").arg(option));
        row.down->setAccessibleName(tr("Move option %1 down").arg(option));
        row.remove->setAccessibleName(tr("Remove option %1").arg(option));
    }
    if (add)
        add->setAccessibleName(tr("Add option to question %1").arg(question));
}

// The fields and remove buttons in reading order after the predecessor, then "Add option".
void OptionList::linkTabOrder() {
    QWidget* previous = predecessor;
    if (!previous || !add)
        return;
    for (const Row& row : std::as_const(rows)) {
        QWidget::setTabOrder(previous, row.edit);
        QWidget::setTabOrder(row.edit, row.remove);
        previous = row.remove;
    }
    QWidget::setTabOrder(previous, add);
}

int OptionList::rowOf(const QObject* widget) const {
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        if (row.edit == widget || row.up == widget || row.down == widget || row.remove == widget)
            return i;
    }
    return -1;
}

bool OptionList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int index = rowOf(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        insertAfter(index);
        return true;
    }
    if (key->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier &&
        rows.at(index).edit->text().isEmpty() && count() > 1) {
        removeAt(index, true);
        return true;
    }
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && modifiers == Qt::AltModifier) {
        move(index, key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OptionList::typed(int index, const QString& text) {
    if (index < 0)
        return;
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        lines[index] = text;
        tell(QString());
        return;
    }
    // A list put in at once: one option per line (whichever line ends it came with), the keys at
    // the end of what came in.
    const auto oneEnd = [](QString lines) {
        return lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    const QString upToCaret = oneEnd(text.left(rows.at(index).edit->cursorPosition()));
    const QStringList pieces = oneEnd(text).split(QLatin1Char('\n'));
    lines.removeAt(index);
    for (qsizetype k = 0; k < pieces.size(); ++k)
        lines.insert(index + k, pieces.at(k));
    sync();
    focusOption(index + int(upToCaret.count(QLatin1Char('\n'))),
                int(upToCaret.size() - upToCaret.lastIndexOf(QLatin1Char('\n')) - 1));
    tell(tr("pasting options"));
}

void OptionList::insertAfter(int index) {
    lines.insert(index + 1, QString());
    sync();
    focusOption(index + 1, 0);
    tell(tr("adding an option"));
}

void OptionList::removeAt(int index, bool toPrevious) {
    if (index < 0)
        return;
    if (count() == 1)
        lines[0].clear();
    else
        lines.removeAt(index);
    sync();
    if (toPrevious && index > 0)
        focusOption(index - 1, int(lines.at(index - 1).size()));
    else if (toPrevious || count() == 1)
        focusOption(std::min(index, count() - 1), 0);
    else
        // The keys stay where the option was: on the next one's remove button, else the last's.
        rows.at(std::min(index, count() - 1)).remove->setFocus(Qt::OtherFocusReason);
    tell(tr("removing an option"));
}

void OptionList::move(int index, int step) {
    const int to = index + step;
    if (index < 0 || to < 0 || to >= count())
        return;
    const QLineEdit* from = rows.at(index).edit;
    const int caret = from->hasFocus() ? from->cursorPosition() : int(lines.at(index).size());
    lines.move(index, to);
    sync();
    focusOption(to, caret);
    tell(tr("moving an option"));
}

void OptionList::tell(const QString& what) {
    emit edited(text(), what);
}

void OptionList::focusOption(int index, int caret) {
    QLineEdit* edit = optionEdit(index);
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->deselect();
    edit->setCursorPosition(caret);
}

QLineEdit* OptionList::focusLastChange() {
    if (rows.isEmpty())
        return nullptr;
    const int index = std::clamp(changedIndex, 0, int(rows.size()) - 1);
    focusOption(index, changedIndex < 0 ? 0 : changedCaret);
    return rows.at(index).edit;
}

QLineEdit* OptionList::fieldAt(int position, int* inField) const {
    // While hidden its rows are not kept up with the text.
    if (isHidden())
        return nullptr;
    int lineStart = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineEnd = lineStart + int(lines.at(i).size());
        if (position >= lineStart && position <= lineEnd) {
            *inField = position - lineStart;
            return optionEdit(i);
        }
        lineStart = lineEnd + 1;
    }
    return nullptr;
}
