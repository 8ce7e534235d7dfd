// The question rows of the editor: building them from question records, their handlers, and
// reading them back as question records.
#include "workspace/mainwindow.h"

#include "service/questiontypes.h"
#include "style/colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

} // namespace

void MainWindow::addFieldRow(const QJsonObject& question) {
    FieldRow row;
    const QJsonValue id = question.value(QLatin1String("id"));
    row.id = id.isString() ? id.toString() : newQuestionId();

    row.box = new QGroupBox(fieldsBox);
    auto* layout = new QVBoxLayout(row.box);

    row.labelEdit = new QLineEdit(question.value(QLatin1String("label")).toString(), row.box);
    row.labelEdit->setObjectName(QStringLiteral("labelEdit"));
    row.labelEdit->setPlaceholderText(tr("Question %1").arg(QString::number(rows.size() + 1)));
    layout->addWidget(row.labelEdit);

    auto* controls = new QHBoxLayout;
    row.typeCombo = new QComboBox(row.box);
    row.typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const auto& type : kTypes)
        row.typeCombo->addItem(type.second, type.first);
    const QString type = recordType(question);
    const int current =
        row.typeCombo->findData(type, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    row.typeCombo->setCurrentIndex(current < 0 ? 0 : current);
    controls->addWidget(row.typeCombo);

    row.requiredCheck = new QCheckBox(tr("Required"), row.box);
    row.requiredCheck->setObjectName(QStringLiteral("requiredCheck"));
    row.requiredCheck->setChecked(question.value(QLatin1String("required")).toBool());
    controls->addWidget(row.requiredCheck);
    controls->addStretch();

    auto* upButton = new QPushButton(QStringLiteral("↑"), row.box);
    upButton->setObjectName(QStringLiteral("moveUpButton"));
    upButton->setToolTip(tr("Move up"));
    controls->addWidget(upButton);
    auto* downButton = new QPushButton(QStringLiteral("↓"), row.box);
    downButton->setObjectName(QStringLiteral("moveDownButton"));
    downButton->setToolTip(tr("Move down"));
    controls->addWidget(downButton);
    auto* removeButton = new QPushButton(tr("Remove"), row.box);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(Colors::kDanger)));
    controls->addWidget(removeButton);
    layout->addLayout(controls);

    row.optionsEdit = new QPlainTextEdit(row.box);
    row.optionsEdit->setObjectName(QStringLiteral("optionsEdit"));
    row.optionsEdit->setPlaceholderText(tr("One option per line"));
    row.optionsEdit->setFixedHeight(72);
    QStringList options;
    for (const QJsonValue& option : question.value(QLatin1String("options")).toArray())
        options.append(option.toString());
    row.optionsEdit->setPlainText(options.join(QLatin1Char('\n')));
    row.optionsEdit->setVisible(choicey(type));
    layout->addWidget(row.optionsEdit);

    // Connected after the row is filled, so building it runs no handler.
    QGroupBox* box = row.box;
    connect(row.typeCombo, &QComboBox::currentIndexChanged, this,
            [this, row] { changeRowType(row); });
    connect(removeButton, &QPushButton::clicked, this, [this, box] { removeRow(box); });
    connect(upButton, &QPushButton::clicked, this, [this, box] { moveRow(box, -1); });
    connect(downButton, &QPushButton::clicked, this, [this, box] { moveRow(box, 1); });
    connect(row.labelEdit, &QLineEdit::textChanged, this, &MainWindow::noteEdit);
    connect(row.requiredCheck, &QCheckBox::toggled, this, &MainWindow::noteEdit);
    connect(row.optionsEdit, &QPlainTextEdit::textChanged, this, &MainWindow::noteEdit);

    fieldsLayout->addWidget(row.box);
    rows.append(row);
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
    clearFields();
    for (const QJsonValue& field : fields)
        addFieldRow(field.toObject());
}

QJsonArray MainWindow::collectFields() {
    QJsonArray fields;
    for (const FieldRow& row : std::as_const(rows)) {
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
        fields.append(QJsonObject{{QStringLiteral("id"), row.id},
                                  {QStringLiteral("type"), type},
                                  {QStringLiteral("label"), row.labelEdit->text()},
                                  {QStringLiteral("required"), row.requiredCheck->isChecked()},
                                  {QStringLiteral("options"), options}});
    }
    return fields;
}

void MainWindow::addQuestion() {
    addFieldRow(QJsonObject{{QStringLiteral("id"), newQuestionId()},
                            {QStringLiteral("type"), QStringLiteral("short_text")},
                            {QStringLiteral("label"), QString()},
                            {QStringLiteral("required"), false}});
    rows.last().labelEdit->setFocus();
    noteEdit();
}

void MainWindow::changeRowType(const FieldRow& row) {
    const QString type = row.typeCombo->currentData(Qt::UserRole).toString();
    // The options text is kept while hidden, until the next move or open.
    row.optionsEdit->setVisible(choicey(type));
    if (choicey(type) && row.optionsEdit->toPlainText().trimmed().isEmpty())
        row.optionsEdit->setPlainText(tr("Option 1"));
    noteEdit();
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
    box->deleteLater();
    rows.removeAt(index);
    noteEdit();
}

// Moves through the question records, so every unsaved edit and the ids go along.
void MainWindow::moveRow(QGroupBox* box, int step) {
    const int from = rowIndex(box);
    const int to = from + step;
    if (from < 0 || to < 0 || to >= rows.size())
        return;
    QJsonArray fields = collectFields();
    const QJsonValue moved = fields.at(from);
    fields.replace(from, fields.at(to));
    fields.replace(to, moved);
    rebuildFields(fields);
    // Keeps the keyboard on the moved row, so it can be moved again.
    const char* button = step < 0 ? "moveUpButton" : "moveDownButton";
    if (auto* again = rows[to].box->findChild<QPushButton*>(QLatin1String(button)))
        again->setFocus();
    noteEdit();
}
