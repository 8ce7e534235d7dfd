#include "workspace/formeditor.h"

#include "service/questiontypes.h"
#include "style/buttonstyles.h"
#include "style/colors.h"
#include "workspace/editorhistory.h"
#include "workspace/textlength.h"
#include "workspace/wheelguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

using Text = FormDocument::Text;
using Place = FormDocument::Place;

namespace {

QPushButton* rowButton(const QString& text, const char* name, QGroupBox* box) {
    auto* button = new QPushButton(text, box);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The row's focusable widgets in the order the eye reads them.
QList<QWidget*> rowChain(const FieldRow& row) {
    return {row.labelEdit,  row.typeCombo,    row.requiredCheck, row.upButton,
            row.downButton, row.removeButton, row.optionsEdit};
}

// Where the cursor goes when `to` replaces `from`: after the part that differs, as a text editor
// leaves it after an undo or redo.
int cursorAfterChange(const QString& from, const QString& to) {
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype prefix = 0;
    while (prefix < shorter && from[prefix] == to[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return int(to.size() - suffix);
}

// Writes text into a field only when it differs, the cursor left after the part that changed.
void writeLine(QLineEdit* edit, const QString& text) {
    const QString shown = edit->text();
    if (shown == text)
        return;
    edit->setText(text);
    edit->setCursorPosition(cursorAfterChange(shown, text));
}

void writePlain(QPlainTextEdit* edit, const QString& text) {
    const QString shown = edit->toPlainText();
    if (shown == text)
        return;
    edit->setPlainText(text);
    QTextCursor at = edit->textCursor();
    at.setPosition(cursorAfterChange(shown, text));
    edit->setTextCursor(at);
}

} // namespace

FormEditor::FormEditor(FormDocument* document, EditorHistory* history, WheelGuard* wheelGuard,
                       const Widgets& widgets, QObject* parent)
    : QObject(parent), document(document), history(history), wheelGuard(wheelGuard),
      widgets(widgets), fieldsLayout(qobject_cast<QVBoxLayout*>(widgets.fieldsBox->layout())) {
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
}

QString FormEditor::questionIdOf(const QWidget* widget) const {
    for (const FieldRow& row : rows) {
        if (row.box == widget || row.box->isAncestorOf(widget))
            return row.id;
    }
    return QString();
}

QWidget* FormEditor::widgetIn(const QString& questionId, const QString& name) const {
    for (const FieldRow& row : rows) {
        if (row.id == questionId)
            return row.box->findChild<QWidget*>(name);
    }
    return nullptr;
}

void FormEditor::keepInView(QWidget* widget) {
    // Lays out the page now (rows, page, scroll range), so the widget's place is known.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    widgets.scroll->ensureWidgetVisible(widget);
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
// in number; a field that already reads as its text is left alone (its cursor stays).
void FormEditor::showAll() {
    const QScopedValueRollback<bool> guard(updating, true);
    writeLine(widgets.title, document->content().title);
    writeLine(widgets.description, document->content().description);
    while (rows.size() > document->questionCount()) {
        QWidget* box = rows.takeLast().box;
        fieldsLayout->removeWidget(box);
        box->hide();
        box->deleteLater();
    }
    for (int i = 0; i < rows.size(); ++i) {
        fillRow(rows[i], document->question(i));
        numberPlaceholder(i);
    }
    for (int i = int(rows.size()); i < document->questionCount(); ++i)
        insertRow(i);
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
        writeLine(rows.at(index).labelEdit, text);
        break;
    case Text::Options:
        writePlain(rows.at(index).optionsEdit, text);
        break;
    }
}

void FormEditor::showType(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    const FieldRow& row = rows.at(index);
    const QString type = document->question(index).type;
    row.typeCombo->setCurrentIndex(std::max(
        0, row.typeCombo->findData(type, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    // The options text is kept while hidden.
    row.optionsEdit->setVisible(choicey(type));
}

void FormEditor::showRequired(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    rows.at(index).requiredCheck->setChecked(document->question(index).required);
}

void FormEditor::insertRow(int index) {
    const QScopedValueRollback<bool> guard(updating, true);
    FieldRow row = buildRow(index);
    fillRow(row, document->question(index));
    connectRow(row);
    fieldsLayout->insertWidget(index, row.box);
    rows.insert(index, row);
    // The placeholder numbers the row where it was added; rows after it keep theirs.
    numberPlaceholder(index);
    linkTabOrder(index);
    for (int i = index; i < rows.size(); ++i)
        nameRow(i);
}

void FormEditor::removeRow(int index) {
    QGroupBox* box = rows[index].box;
    const bool hadFocus = box->isAncestorOf(QApplication::focusWidget());
    fieldsLayout->removeWidget(box);
    box->hide();
    box->deleteLater();
    rows.removeAt(index);
    for (int i = index; i < rows.size(); ++i)
        nameRow(i);
    // The keyboard stays where the removed row was: on the next row's Remove, else the last's.
    if (hadFocus)
        takeFocus(Place::WhereRemoved, index);
}

void FormEditor::moveRow(int from, int to) {
    const FieldRow moved = rows.takeAt(from);
    rows.insert(to, moved);
    fieldsLayout->removeWidget(moved.box);
    fieldsLayout->insertWidget(to, moved.box);
    linkTabOrder(to);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
        nameRow(i);
        numberPlaceholder(i);
    }
    // A pressed button keeps the focus, so the row can be moved again; the page scrolls only
    // when the row would leave the view.
    QWidget* focused = QApplication::focusWidget();
    if (focused && moved.box->isAncestorOf(focused))
        keepInView(focused);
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
        const FieldRow& row = rows.at(index);
        target = place == Place::Label      ? static_cast<QWidget*>(row.labelEdit)
                 : place == Place::Type     ? static_cast<QWidget*>(row.typeCombo)
                 : place == Place::Required ? static_cast<QWidget*>(row.requiredCheck)
                                            : static_cast<QWidget*>(row.optionsEdit);
        break;
    }
    }
    target->setFocus();
    keepInView(target);
}

QWidget* FormEditor::focusAfterRemoval(int index) const {
    if (rows.isEmpty())
        return widgets.addButton;
    return rows[std::min(index, int(rows.size()) - 1)].removeButton;
}

FieldRow FormEditor::buildRow(int index) {
    FieldRow row;
    row.box = new QGroupBox(widgets.fieldsBox);
    auto* layout = new QVBoxLayout(row.box);

    row.labelEdit = new QLineEdit(row.box);
    row.labelEdit->setObjectName(QStringLiteral("labelEdit"));
    row.labelEdit->setMaxLength(kAnyTextLength);
    layout->addWidget(row.labelEdit);

    auto* controls = new QHBoxLayout;
    row.typeCombo = new QComboBox(row.box);
    row.typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const auto& type : kTypes)
        row.typeCombo->addItem(typeLabel(type.first), type.first);
    wheelGuard->guard(row.typeCombo);
    controls->addWidget(row.typeCombo);

    row.requiredCheck = new QCheckBox(tr("Required"), row.box);
    row.requiredCheck->setObjectName(QStringLiteral("requiredCheck"));
    controls->addWidget(row.requiredCheck);
    controls->addStretch();

    row.upButton = rowButton(QStringLiteral("↑"), "moveUpButton", row.box);
    row.upButton->setToolTip(tr("Move up"));
    controls->addWidget(row.upButton);
    row.downButton = rowButton(QStringLiteral("↓"), "moveDownButton", row.box);
    row.downButton->setToolTip(tr("Move down"));
    controls->addWidget(row.downButton);
    row.removeButton = rowButton(tr("Remove"), "removeButton", row.box);
    row.removeButton->setStyleSheet(ButtonStyles::coloured(Colors::kDanger));
    controls->addWidget(row.removeButton);
    layout->addLayout(controls);

    row.optionsEdit = new QPlainTextEdit(row.box);
    row.optionsEdit->setObjectName(QStringLiteral("optionsEdit"));
    row.optionsEdit->setPlaceholderText(tr("One option per line"));
    row.optionsEdit->setFixedHeight(72);
    row.optionsEdit->setTabChangesFocus(true);
    layout->addWidget(row.optionsEdit);
    Q_UNUSED(index);
    return row;
}

// Shows question in row's widgets, writing only what differs; the row takes the question's id.
void FormEditor::fillRow(FieldRow& row, const QuestionContent& question) {
    const QScopedValueRollback<bool> guard(updating, true);
    row.id = question.id;
    writeLine(row.labelEdit, question.label);
    const int type = row.typeCombo->findData(question.type, Qt::UserRole,
                                             Qt::MatchExactly | Qt::MatchCaseSensitive);
    row.typeCombo->setCurrentIndex(std::max(0, type));
    row.requiredCheck->setChecked(question.required);
    writePlain(row.optionsEdit, question.optionsText);
    row.optionsEdit->setVisible(choicey(question.type));
}

// Each of the row's controls turns a change into a step; the row is found by its box, so a
// handler stays right however the row moves.
void FormEditor::connectRow(const FieldRow& row) {
    QGroupBox* box = row.box;
    connect(row.labelEdit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        if (const int index = rowIndex(box); !updating && index >= 0)
            history->editText(Text::Label, index, text);
    });
    QPlainTextEdit* options = row.optionsEdit;
    connect(options, &QPlainTextEdit::textChanged, this, [this, box, options] {
        if (const int index = rowIndex(box); !updating && index >= 0)
            history->editText(Text::Options, index, options->toPlainText());
    });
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
    history->watchField(row.labelEdit);
    history->watchField(row.optionsEdit);
    addRowActions(row);
}

// The accessible names say which question a control belongs to, so they follow the row.
void FormEditor::nameRow(int index) {
    const FieldRow& row = rows[index];
    const QString number = QString::number(index + 1);
    row.box->setAccessibleName(tr("Question %1").arg(number));
    row.labelEdit->setAccessibleName(tr("Question %1 text").arg(number));
    row.typeCombo->setAccessibleName(tr("Question %1 type").arg(number));
    row.requiredCheck->setAccessibleName(tr("Question %1 required").arg(number));
    row.optionsEdit->setAccessibleName(tr("Question %1 options").arg(number));
    row.upButton->setAccessibleName(tr("Move question %1 up").arg(number));
    row.downButton->setAccessibleName(tr("Move question %1 down").arg(number));
    row.removeButton->setAccessibleName(tr("Remove question %1").arg(number));
}

void FormEditor::numberPlaceholder(int index) {
    rows[index].labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(index + 1)));
}

// Puts the row's widgets in the Tab chain right after the widgets before it on screen.
void FormEditor::linkTabOrder(int index) {
    QWidget* previous = widgets.description;
    if (index > 0)
        previous = rows[index - 1].optionsEdit;
    for (QWidget* widget : rowChain(rows[index])) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

int FormEditor::rowIndex(const QWidget* box) const {
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].box == box)
            return i;
    }
    return -1;
}
