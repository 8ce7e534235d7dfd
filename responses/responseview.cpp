/*
 * Shows one response at a time as a text document, each column's header above its answer, with
 * buttons and keys to step through the model's rows. Steps and model resets go through showRow,
 * which keeps the current row within the model and then has render rebuild the text, the position
 * label and the state of the buttons.
 */
#include "responses/responseview.h"

#include "responses/responsestablemodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* navigationButton(const QString& text, const QString& tip, const char* name,
                              QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setToolTip(tip);
    // Enter steps nowhere: no button of the window looks like the default.
    button->setAutoDefault(false);
    return button;
}

void addKeys(QWidget* view, std::initializer_list<QKeySequence> keys, void (ResponseView::*step)(),
             ResponseView* target) {
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, view);
        // The keys work while the focus is in the view or a child such as the text, and stay free
        // for the rest of the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, target, step);
    }
}

} // namespace

ResponseView::ResponseView(ResponsesTableModel* model, QWidget* parent)
    : QWidget(parent), model(model) {
    setObjectName(QStringLiteral("responseView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    previousButton = navigationButton(tr("Previous"), tr("Previous response (Alt+Left)"),
                                      "previousResponse", this);
    nextButton =
        navigationButton(tr("Next"), tr("Next response (Alt+Right)"), "nextResponse", this);
    position = new QLabel(this);
    position->setObjectName(QStringLiteral("responsePosition"));
    position->setTextFormat(Qt::PlainText);
    bar->addWidget(previousButton);
    bar->addWidget(position);
    bar->addWidget(nextButton);
    bar->addStretch();
    layout->addLayout(bar);

    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("responseText"));
    text->setAccessibleName(tr("Response"));
    // Opening the view puts the reader in the text, where the keys that step work.
    setFocusProxy(text);
    // A click on a link must not make the browser load another document in place of the response.
    text->setOpenLinks(false);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    layout->addWidget(text, 1);

    connect(previousButton, &QPushButton::clicked, this, &ResponseView::previous);
    connect(nextButton, &QPushButton::clicked, this, &ResponseView::next);
    addKeys(this, {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_PageUp)},
            &ResponseView::previous, this);
    addKeys(this, {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_PageDown)},
            &ResponseView::next, this);
    // A new filter or refresh changes the rows; stay within them.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { showRow(current); });
    render();
}

void ResponseView::showRow(int row) {
    // If row 11 was shown and a filter leaves 5 rows, row 4 is shown next. For an empty model the
    // inner max keeps the upper bound at 0, since clamp needs its bounds in order.
    current = std::clamp(row, 0, std::max(0, model->rowCount() - 1));
    render();
}

void ResponseView::previous() {
    if (current > 0)
        showRow(current - 1);
}

void ResponseView::next() {
    // Checked here as well as in the button's state, because the shortcuts call this directly.
    // With no rows, 1 < 0 fails and nothing moves.
    if (current + 1 < model->rowCount())
        showRow(current + 1);
}

void ResponseView::render() {
    const int rows = model->rowCount();
    previousButton->setEnabled(current > 0);
    nextButton->setEnabled(current + 1 < rows);
    // Cleared before the early return, so that an emptied model leaves no earlier response on
    // screen.
    text->clear();
    if (rows == 0) {
        position->setText(tr("No responses to show"));
        return;
    }
    position->setText(tr("Response %1 of %2").arg(current + 1).arg(rows));
    // Written through a cursor, never as markup: answers come from anyone who can open the form.
    QTextCursor cursor(text->document());
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    QTextBlockFormat spaced;
    spaced.setTopMargin(8);
    const QStringList& headers = model->headers();
    for (int column = 0; column < headers.size(); ++column) {
        // The first header goes into the block an empty document already has, so the text does not
        // open with a blank line.
        if (column > 0)
            cursor.insertBlock(spaced);
        cursor.insertText(headers.at(column), heading);
        // An explicit default format drops the heading's top margin, which a plain insertBlock
        // would carry over to the answer.
        cursor.insertBlock(QTextBlockFormat());
        const QString answer = model->cellText(current, column);
        QTextCharFormat plain;
        if (answer.isEmpty()) {
            // The placeholder colour tells a missing answer from one that really consists of these
            // words.
            plain.setForeground(palette().placeholderText());
            cursor.insertText(tr("No answer"), plain);
        } else {
            // As the table shows it: times and dates in the locale's format.
            cursor.insertText(model->index(current, column).data().toString(), plain);
        }
    }
    // Inserting text pushes the widget's own cursor along to the end; moving it back shows each
    // response from its top.
    text->moveCursor(QTextCursor::Start);
}
