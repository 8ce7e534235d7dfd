#include "workspace/mergedialog.h"

#include "style/looks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

// QLabel wraps only between words, so a run without spaces longer than a line (a link, a code)
// gets a zero-width space after every 30 characters to wrap there instead of being cut off.
QString breakable(const QString& text) {
    constexpr int kLongestRun = 30;
    QString shown;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int run = 0;
    for (qsizetype end = characters.toNextBoundary(); end >= 0; end = characters.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(start, end - start);
        shown += character;
        run = character.front().isSpace() ? 0 : run + 1;
        if (run == kLongestRun) {
            shown += QChar(0x200B);
            run = 0;
        }
        start = end;
    }
    return shown;
}

} // namespace

MergeDialog::MergeDialog(const QList<MergeConflict>& conflicts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mergeDialog"));
    setWindowTitle(tr("Form changed on the service"));
    setMinimumWidth(480);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("This form was changed on the service while you were editing it. "
                                "Changes to different things are combined. Where both sides "
                                "changed the same thing, choose which to keep."),
                             this);
    intro->setObjectName(QStringLiteral("mergeIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addSpacing(6);

    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < conflicts.size(); ++i)
        listLayout->addWidget(conflictBox(conflicts[i], i));
    listLayout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("conflictScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Values wrap to the width instead of scrolling sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the choices; the area scrolls to the one that has focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    // Arrow keys move between a conflict's choices without scrolling; the area follows them.
    connect(qApp, &QApplication::focusChanged, this, [scroll, list](QWidget*, QWidget* now) {
        if (now && list->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("Save merged"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveMergedButton"));
    save->setAccessibleName(save->text());
    Style::setKind(save, Style::ButtonKind::Primary);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(cancel->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Tall enough to show every conflict without scrolling, up to a limit; more scroll.
    const int contentHeight =
        sizeHint().height() - scroll->sizeHint().height() + list->sizeHint().height();
    resize(600, qMin(contentHeight, 640));
}

QWidget* MergeDialog::conflictBox(const MergeConflict& conflict, int index) {
    auto* box = new QGroupBox(conflict.what);
    box->setObjectName(QStringLiteral("conflict%1").arg(index));
    box->setAccessibleName(conflict.what);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);

    // Each box is its buttons' parent, so the two are exclusive and arrow keys move between them.
    auto* mine = new QRadioButton(tr("Keep mine"), box);
    mine->setObjectName(QStringLiteral("conflict%1Mine").arg(index));
    mine->setAccessibleName(tr("%1: keep mine").arg(conflict.what));
    mine->setAccessibleDescription(conflict.mine);
    mine->setChecked(true);
    auto* theirs = new QRadioButton(tr("Use the service's"), box);
    theirs->setObjectName(QStringLiteral("conflict%1Theirs").arg(index));
    theirs->setAccessibleName(tr("%1: use the service's").arg(conflict.what));
    theirs->setAccessibleDescription(conflict.theirs);
    theirsButtons.append(theirs);

    QLabel* mineValue = valueLabel(conflict.mine, mine);
    mineValue->setObjectName(QStringLiteral("conflict%1MineValue").arg(index));
    QLabel* theirsValue = valueLabel(conflict.theirs, theirs);
    theirsValue->setObjectName(QStringLiteral("conflict%1TheirsValue").arg(index));
    grid->addWidget(mine, 0, 0, Qt::AlignTop);
    grid->addWidget(mineValue, 0, 1);
    grid->addWidget(theirs, 1, 0, Qt::AlignTop);
    grid->addWidget(theirsValue, 1, 1);
    return box;
}

QLabel* MergeDialog::valueLabel(const QString& text, QRadioButton* button) {
    auto* label = new QLabel(breakable(text));
    // Texts from the form are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setBuddy(button);
    label->setProperty("choice", QVariant::fromValue(static_cast<QObject*>(button)));
    label->installEventFilter(this);
    return label;
}

bool MergeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* button =
                qobject_cast<QRadioButton*>(watched->property("choice").value<QObject*>())) {
            button->setChecked(true);
            button->setFocus(Qt::MouseFocusReason);
        }
    }
    return QDialog::eventFilter(watched, event);
}

QList<MergeChoice> MergeDialog::choices() const {
    QList<MergeChoice> chosen;
    for (const QRadioButton* theirs : theirsButtons)
        chosen.append(theirs->isChecked() ? MergeChoice::Theirs : MergeChoice::Mine);
    return chosen;
}
