// The question rows of the editor: building them from question records, their handlers, and
// reading them back as question records. Row operations touch only the rows concerned.
#include "workspace/mainwindow.h"

#include "service/questiontypes.h"
#include "style/buttonstyles.h"
#include "style/colors.h"
#include "workspace/editorhistory.h"
#include "workspace/textlength.h"
#include "workspace/wheelguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStringList>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// A new question id: the first 7 hexadecimal digits of a random UUID.
QString newQuestionId() {
    return QUuid::createUuid().toString(QUuid::Id128).left(7);
}

QString recordType(const QJsonObject& question) {
    return question.value(QLatin1String("type")).toString(QStringLiteral("short_text"));
}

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

} // namespace

void MainWindow::addFieldRow(const QJsonObject& question) {
    insertRowAt(rows.size(), question);
}

void MainWindow::insertRowAt(int index, const QJsonObject& question) {
    FieldRow row;
    row.box = new QGroupBox(fieldsBox);
    auto* layout = new QVBoxLayout(row.box);

    row.labelEdit = new QLineEdit(row.box);
    row.labelEdit->setObjectName(QStringLiteral("labelEdit"));
    row.labelEdit->setMaxLength(kAnyTextLength);
    row.labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(index + 1)));
    layout->addWidget(row.labelEdit);

    auto* controls = new QHBoxLayout;
    row.typeCombo = new QComboBox(row.box);
    row.typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const auto& type : kTypes)
        row.typeCombo->addItem(type.second, type.first);
    wheelGuard->guard(row.typeCombo);
    controls->addWidget(row.typeCombo);

    row.requiredCheck = new QCheckBox(tr("Required"), row.box);
    row.requiredCheck->setObjectName(QStringLiteral("requiredCheck"));
    controls->addWidget(row.requiredCheck);
    controls->addStretch();

    auto* upButton = row.upButton = rowButton(QStringLiteral("↑"), "moveUpButton", row.box);
    upButton->setToolTip(tr("Move up"));
    controls->addWidget(upButton);
    auto* downButton = row.downButton = rowButton(QStringLiteral("↓"), "moveDownButton", row.box);
    downButton->setToolTip(tr("Move down"));
    controls->addWidget(downButton);
    auto* removeButton = row.removeButton = rowButton(tr("Remove"), "removeButton", row.box);
    removeButton->setStyleSheet(ButtonStyles::coloured(Colors::kDanger));
    controls->addWidget(removeButton);
    layout->addLayout(controls);

    row.optionsEdit = new QPlainTextEdit(row.box);
    row.optionsEdit->setObjectName(QStringLiteral("optionsEdit"));
    row.optionsEdit->setPlaceholderText(tr("One option per line"));
    row.optionsEdit->setFixedHeight(72);
    row.optionsEdit->setTabChangesFocus(true);
    layout->addWidget(row.optionsEdit);

    fillRow(row, question);

    // Connected after the row is filled, so building it runs no handler.
    QGroupBox* box = row.box;
    connect(row.typeCombo, &QComboBox::currentIndexChanged, this,
            [this, row] { changeRowType(row); });
    connect(removeButton, &QPushButton::clicked, this, [this, box] { removeRow(box); });
    connect(upButton, &QPushButton::clicked, this, [this, box] { moveRowBy(box, -1); });
    connect(downButton, &QPushButton::clicked, this, [this, box] { moveRowBy(box, 1); });
    connect(row.labelEdit, &QLineEdit::textChanged, this, [this, box] {
        history->recordText(box, EditorHistory::Field::Label);
        noteRowEdit(box);
    });
    connect(row.requiredCheck, &QCheckBox::toggled, this, [this, box] {
        history->recordRequired(box);
        noteRowEdit(box);
    });
    connect(row.optionsEdit, &QPlainTextEdit::textChanged, this, [this, box] {
        history->recordText(box, EditorHistory::Field::Options);
        noteRowEdit(box);
    });
    addRowActions(row);

    fieldsLayout->insertWidget(index, row.box);
    rows.insert(index, row);
    linkTabOrder(index);
    for (int i = index; i < rows.size(); ++i)
        nameRow(i);
}

// Shows question in row's widgets without running any handler; the row takes the record's id.
void MainWindow::fillRow(FieldRow& row, const QJsonObject& question) {
    const QJsonValue id = question.value(QLatin1String("id"));
    row.id = id.isString() ? id.toString() : newQuestionId();
    const QSignalBlocker labelBlocker(row.labelEdit);
    const QSignalBlocker typeBlocker(row.typeCombo);
    const QSignalBlocker requiredBlocker(row.requiredCheck);
    const QSignalBlocker optionsBlocker(row.optionsEdit);

    row.labelEdit->setText(question.value(QLatin1String("label")).toString());
    const QString type = recordType(question);
    const int current =
        row.typeCombo->findData(type, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    row.typeCombo->setCurrentIndex(current < 0 ? 0 : current);
    row.requiredCheck->setChecked(question.value(QLatin1String("required")).toBool());
    QStringList options;
    for (const QJsonValue& option : question.value(QLatin1String("options")).toArray())
        options.append(option.toString());
    row.optionsEdit->setPlainText(options.join(QLatin1Char('\n')));
    row.optionsEdit->setVisible(choicey(type));
    history->rowShown(row);
}

// The accessible names say which question a control belongs to, so they follow the row.
void MainWindow::nameRow(int index) {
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

// Puts the row's widgets in the Tab chain right after the widgets before it on screen.
void MainWindow::linkTabOrder(int index) {
    QWidget* previous = descriptionEdit;
    if (index > 0)
        previous = rows[index - 1].optionsEdit;
    for (QWidget* widget : rowChain(rows[index])) {
        setTabOrder(previous, widget);
        previous = widget;
    }
}

void MainWindow::clearFields() {
    for (const FieldRow& row : std::as_const(rows)) {
        // Off the screen at once; deleted once the current handler has returned.
        row.box->hide();
        row.box->deleteLater();
    }
    rows.clear();
}

void MainWindow::rebuildFields(const QJsonArray& fields) {
    showFields(fields, false);
}

// Shows fields in the existing rows, adding or removing rows only for the difference in number.
// With keepUnchanged, a row that already reads as its record is left alone (its cursor and any
// hidden options text stay). Returns the rows' records as they now read.
QJsonArray MainWindow::showFields(const QJsonArray& fields, bool keepUnchanged) {
    while (rows.size() > fields.size())
        removeRowAt(rows.size() - 1);
    QJsonArray shown;
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject question = fields.at(i).toObject();
        if (keepUnchanged) {
            // A row not edited since the snapshot reads as its saved record: no need to read it.
            const auto saved = savedRecords.constFind(rows[i].box);
            const bool asSaved =
                saved != savedRecords.constEnd() && !editedRows.contains(rows[i].box);
            QJsonObject record = asSaved ? *saved : rowRecord(rows[i]);
            if (record == recordAsShown(question)) {
                shown.append(record);
                continue;
            }
        }
        fillRow(rows[i], question);
        rows[i].labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(i + 1)));
        shown.append(rowRecord(rows[i]));
    }
    for (int i = rows.size(); i < fields.size(); ++i) {
        insertRowAt(i, fields.at(i).toObject());
        shown.append(rowRecord(rows[i]));
    }
    return shown;
}

QJsonObject MainWindow::rowRecord(const FieldRow& row) const {
    const QString type = row.typeCombo->currentData(Qt::UserRole).toString();
    QJsonArray options;
    if (choicey(type)) {
        const QStringList lines = row.optionsEdit->toPlainText().split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString option = line.trimmed();
            if (!option.isEmpty())
                options.append(option);
        }
    }
    return QJsonObject{{QStringLiteral("id"), row.id},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("label"), row.labelEdit->text()},
                       {QStringLiteral("required"), row.requiredCheck->isChecked()},
                       {QStringLiteral("options"), options}};
}

// The record a row built from question reads back as.
QJsonObject MainWindow::recordAsShown(const QJsonObject& question) {
    const QString type = recordType(question);
    const bool known = std::any_of(kTypes.begin(), kTypes.end(),
                                   [&type](const auto& entry) { return entry.first == type; });
    QJsonArray options;
    if (choicey(type)) {
        for (const QJsonValue& option : question.value(QLatin1String("options")).toArray()) {
            const QString text = option.toString().trimmed();
            if (!text.isEmpty())
                options.append(text);
        }
    }
    return QJsonObject{
        {QStringLiteral("id"), question.value(QLatin1String("id"))},
        {QStringLiteral("type"), known ? type : kTypes.first().first},
        {QStringLiteral("label"), question.value(QLatin1String("label")).toString()},
        {QStringLiteral("required"), question.value(QLatin1String("required")).toBool()},
        {QStringLiteral("options"), options}};
}

QJsonArray MainWindow::collectFields() {
    QJsonArray fields;
    for (const FieldRow& row : std::as_const(rows))
        fields.append(rowRecord(row));
    return fields;
}

// The steps that add, copy, remove and move rows also focus the row and update the unsaved mark.
void MainWindow::addQuestion() {
    const QJsonObject question{{QStringLiteral("id"), newQuestionId()},
                               {QStringLiteral("type"), QStringLiteral("short_text")},
                               {QStringLiteral("label"), QString()},
                               {QStringLiteral("required"), false}};
    history->insertRow(rows.size(), {question, QString()}, tr("adding a question"));
}

void MainWindow::duplicateRow(QGroupBox* box) {
    const int index = rowIndex(box);
    if (index < 0)
        return;
    EditorHistory::RowContent copy = history->rowContent(index);
    copy.record.insert(QStringLiteral("id"), newQuestionId());
    history->insertRow(index + 1, copy, tr("duplicating a question"));
}

void MainWindow::changeRowType(const FieldRow& row) {
    const QString type = row.typeCombo->currentData(Qt::UserRole).toString();
    const QString optionsBefore = row.optionsEdit->toPlainText();
    // The options text is kept while hidden.
    row.optionsEdit->setVisible(choicey(type));
    if (choicey(type) && optionsBefore.trimmed().isEmpty()) {
        // Part of the type change: one step for both.
        const QSignalBlocker blocker(row.optionsEdit);
        row.optionsEdit->setPlainText(tr("Option 1"));
    }
    history->recordType(row, optionsBefore);
    noteRowEdit(row.box);
}

int MainWindow::rowIndex(const QGroupBox* box) const {
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].box == box)
            return i;
    }
    return -1;
}

void MainWindow::removeRow(QGroupBox* box) {
    const int index = rowIndex(box);
    if (index < 0)
        return;
    history->removeRow(index);
}

QWidget* MainWindow::focusWidgetAfterRemoval(int index) {
    if (rows.isEmpty())
        return editorPage->findChild<QPushButton*>(QStringLiteral("addQuestionButton"));
    return rows[std::min(index, int(rows.size()) - 1)].removeButton;
}

void MainWindow::removeRowAt(int index) {
    QGroupBox* box = rows[index].box;
    fieldsLayout->removeWidget(box);
    box->hide();
    box->deleteLater();
    rows.removeAt(index);
    // The saved order keeps a gap where the row was, so a row added later (perhaps at the same
    // address) never passes for the removed one.
    savedRecords.remove(box);
    editedRows.remove(box);
    if (const qsizetype saved = savedOrder.indexOf(box); saved >= 0)
        savedOrder.replace(saved, nullptr);
    for (int i = index; i < rows.size(); ++i)
        nameRow(i);
}

void MainWindow::moveRowBy(QGroupBox* box, int step) {
    const int from = rowIndex(box);
    const int to = from + step;
    if (from < 0 || to < 0 || to >= rows.size())
        return;
    history->moveRow(from, to);
}

void MainWindow::moveRow(int from, int to) {
    const FieldRow moved = rows.takeAt(from);
    rows.insert(to, moved);
    fieldsLayout->removeWidget(moved.box);
    fieldsLayout->insertWidget(to, moved.box);
    linkTabOrder(to);
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) {
        nameRow(i);
        rows[i].labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(i + 1)));
    }
}

void MainWindow::keepInView(QWidget* widget) {
    // Lays out the page now (rows, page, scroll range), so the widget's place is known.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    editorScroll->ensureWidgetVisible(widget);
}
