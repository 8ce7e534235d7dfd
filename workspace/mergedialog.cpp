#include "workspace/mergedialog.h"

#include "document/worddiff.h"
#include "style/contrast.h"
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
    // Steps by grapheme, so a letter with a combining accent counts as one character and is not
    // split by a break.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    int run = 0;
    // toNextBoundary() gives -1 past the end; an empty text gives it at once and stays empty.
    for (qsizetype end = characters.toNextBoundary(); end >= 0; end = characters.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(start, end - start);
        shown += character;
        // Whitespace restarts the count, since the label can wrap there. A link of 70 characters
        // gets breaks after the 30th and the 60th.
        run = character.front().isSpace() ? 0 : run + 1;
        if (run == kLongestRun) {
            shown += QChar(0x200B);
            run = 0;
        }
        start = end;
    }
    return shown;
}

// The tint behind new words: the palette's highlight faded into the window, as far as the text
// on it stays readable.
QColor markTint(const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window).toRgb();
    const QColor highlight = palette.color(QPalette::Highlight).toRgb();
    for (int share = 40; share > 0; share -= 5) {
        const double f = share / 100.0;
        const QColor tint =
            QColor::fromRgbF(float(window.redF() + (highlight.redF() - window.redF()) * f),
                             float(window.greenF() + (highlight.greenF() - window.greenF()) * f),
                             float(window.blueF() + (highlight.blueF() - window.blueF()) * f));
        if (contrastRatio(text, tint) >= kRegularTextContrast)
            return tint;
    }
    return window;
}

// pieces as rich text: the user's text escaped, changed pieces in changedStyle. Lines and spaces
// stay as they are. Each line runs in its own text's direction unless one is given.
QString marked(const QList<WordPiece>& pieces, const QString& changedStyle,
               const QString& direction = QString()) {
    QString html;
    for (const WordPiece& piece : pieces) {
        const QString text = breakable(piece.text).toHtmlEscaped();
        html += piece.changed
                    ? QStringLiteral("<span style=\"%1\">%2</span>").arg(changedStyle, text)
                    : text;
    }
    const QString dir =
        direction.isEmpty() ? QString() : QStringLiteral(" dir=\"%1\"").arg(direction);
    return QStringLiteral("<p%1 style=\"white-space:pre-wrap; margin:0\">%2</p>").arg(dir, html);
}

QList<WordPiece> unmarked(const QString& text) {
    return {WordPiece{text, false}};
}

} // namespace

MergeDialog::MergeDialog(const QList<MergeConflict>& conflicts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mergeDialog"));
    setWindowTitle(tr("Form changed on the service"));
    setAccessibleName(windowTitle());
    setMinimumWidth(480);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("This form was changed on the service while you were editing it. "
                                "Changes to different things are combined. Where both sides "
                                "changed the same thing, choose which to keep."),
                             this);
    intro->setObjectName(QStringLiteral("mergeIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* legend = new QLabel(
        tr("Words a side added or changed are in bold; words it took out are struck through "
           "in “Before”."),
        this);
    legend->setObjectName(QStringLiteral("mergeLegend"));
    legend->setWordWrap(true);
    layout->addWidget(legend);
    layout->addSpacing(6);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("conflictList"));
    list->setAccessibleName(tr("Conflicts"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < conflicts.size(); ++i)
        listLayout->addWidget(conflictBox(conflicts[i], i));
    listLayout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("conflictScroll"));
    scroll->setAccessibleName(tr("Conflicts"));
    scroll->viewport()->setAccessibleName(tr("Conflicts"));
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
    buttons->setObjectName(QStringLiteral("mergeButtons"));
    buttons->setAccessibleName(tr("Save or cancel the merge"));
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
    const QString name = QStringLiteral("conflict%1").arg(index);
    if (valueTop < 0) {
        const QRadioButton probe(QStringLiteral("X"));
        valueTop = qMax(0, (probe.sizeHint().height() - probe.fontMetrics().height()) / 2);
    }
    auto* box = new QGroupBox(conflict.what);
    box->setObjectName(name);
    box->setAccessibleName(conflict.what);
    box->setAccessibleDescription(conflict.how);
    auto* boxLayout = new QVBoxLayout(box);
    if (!conflict.how.isEmpty()) {
        auto* how = new QLabel(conflict.how, box);
        how->setObjectName(name + QStringLiteral("How"));
        how->setTextFormat(Qt::PlainText);
        how->setWordWrap(true);
        boxLayout->addWidget(how);
    }
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    boxLayout->addLayout(grid);

    // New words bold on a tint; words of the base that a side took out struck through there.
    const QString tint = markTint(palette()).name();
    const QString added = QStringLiteral("font-weight:700; background-color:%1").arg(tint);
    const QString dropped = QStringLiteral("text-decoration:line-through");
    const bool compared = !conflict.base.isEmpty();
    const QList<WordPiece> mineDiff =
        compared ? wordDiff(conflict.mine, conflict.base) : unmarked(conflict.mine);
    const QList<WordPiece> theirsDiff =
        compared ? wordDiff(conflict.theirs, conflict.base) : unmarked(conflict.theirs);
    QList<WordPiece> baseDiff = unmarked(tr("(added on both sides)"));
    if (compared) {
        // Cut alike both times: a piece is struck when either side lacks it.
        baseDiff = wordDiff(conflict.base, conflict.mine);
        const QList<WordPiece> againstTheirs = wordDiff(conflict.base, conflict.theirs);
        for (qsizetype i = 0; i < baseDiff.size(); ++i)
            baseDiff[i].changed = baseDiff[i].changed || againstTheirs[i].changed;
    }

    auto* before = new QLabel(tr("Before"), box);
    before->setObjectName(name + QStringLiteral("Before"));
    before->setAccessibleName(tr("%1: before").arg(conflict.what));
    // Lined up with the choices' texts, past their buttons' marks.
    QRadioButton probe;
    before->setIndent(probe.sizeHint().width() -
                      probe.fontMetrics().horizontalAdvance(probe.text()) - 2);
    before->setContentsMargins(0, valueTop, 0, 0);
    QLabel* baseValue =
        valueLabel(marked(baseDiff, dropped), name + QStringLiteral("BaseValue"), nullptr);
    baseValue->setAccessibleName(
        tr("Before: %1").arg(compared ? conflict.base : tr("(added on both sides)")));
    grid->addWidget(before, 0, 0, Qt::AlignTop);
    grid->addWidget(baseValue, 0, 1);

    // Each box is its buttons' parent, so they are exclusive and arrow keys move between them.
    auto* mine = new QRadioButton(tr("Keep mine"), box);
    mine->setObjectName(name + QStringLiteral("Mine"));
    mine->setAccessibleName(tr("%1: keep mine").arg(conflict.what));
    mine->setAccessibleDescription(conflict.mine);
    mine->setChecked(true);
    QLabel* mineValue =
        valueLabel(marked(mineDiff, added), name + QStringLiteral("MineValue"), mine);
    mineValue->setAccessibleName(tr("Mine: %1").arg(conflict.mine));
    grid->addWidget(mine, 1, 0, Qt::AlignTop);
    grid->addWidget(mineValue, 1, 1);

    Choice choice;
    choice.theirs = new QRadioButton(tr("Use the service's"), box);
    choice.theirs->setObjectName(name + QStringLiteral("Theirs"));
    choice.theirs->setAccessibleName(tr("%1: use the service's").arg(conflict.what));
    choice.theirs->setAccessibleDescription(conflict.theirs);
    QLabel* theirsValue =
        valueLabel(marked(theirsDiff, added), name + QStringLiteral("TheirsValue"), choice.theirs);
    theirsValue->setAccessibleName(tr("The service's: %1").arg(conflict.theirs));
    grid->addWidget(choice.theirs, 2, 0, Qt::AlignTop);
    grid->addWidget(theirsValue, 2, 1);

    if (conflict.keepsBoth) {
        choice.both = new QRadioButton(tr("Keep both"), box);
        choice.both->setObjectName(name + QStringLiteral("Both"));
        choice.both->setAccessibleName(tr("%1: keep both").arg(conflict.what));
        const QString both = tr("“%1” and “%2”, as two options");
        choice.both->setAccessibleDescription(both.arg(conflict.mine, conflict.theirs));
        QLabel* bothValue =
            // A sentence of the dialog's language, the two texts in it.
            valueLabel(marked(unmarked(both.arg(conflict.mine, conflict.theirs)), added,
                              layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                   : QStringLiteral("ltr")),
                       name + QStringLiteral("BothValue"), choice.both);
        bothValue->setAccessibleName(tr("Both: %1").arg(both.arg(conflict.mine, conflict.theirs)));
        grid->addWidget(choice.both, 3, 0, Qt::AlignTop);
        grid->addWidget(bothValue, 3, 1);
    }
    chosen.append(choice);
    return box;
}

QLabel* MergeDialog::valueLabel(const QString& html, const QString& name, QRadioButton* button) {
    auto* label = new QLabel(html);
    label->setObjectName(name);
    // Its first line level with its choice's text.
    label->setContentsMargins(0, valueTop, 0, 0);
    // The form's texts are escaped into it: the marks are the only markup.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // Each line of a value runs in its own text's direction, all starting on the dialog's side.
    label->setAlignment((layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignAbsolute | Qt::AlignTop);
    if (button) {
        label->setBuddy(button);
        label->setProperty("choice", QVariant::fromValue(static_cast<QObject*>(button)));
        label->installEventFilter(this);
    }
    return label;
}

bool MergeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // An object without the property yields null here, so a click on it chooses nothing.
        if (auto* button =
                qobject_cast<QRadioButton*>(watched->property("choice").value<QObject*>())) {
            // Checking this button unchecks its partner; the focus then makes the constructor's
            // handler scroll it into view.
            button->setChecked(true);
            button->setFocus(Qt::MouseFocusReason);
        }
    }
    return QDialog::eventFilter(watched, event);
}

QList<MergeChoice> MergeDialog::choices() const {
    QList<MergeChoice> result;
    for (const Choice& choice : chosen) {
        result.append(choice.both && choice.both->isChecked() ? MergeChoice::Both
                      : choice.theirs->isChecked()            ? MergeChoice::Theirs
                                                              : MergeChoice::Mine);
    }
    return result;
}
