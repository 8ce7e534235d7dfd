/*
 * Shows the session's merge conflicts in a strip with two answers. follow runs at each
 * changedThereChanged and either names the conflicts and shows the bar, or hides it when there are
 * none. The buttons don't hide anything themselves: they pass the answer to the session, and the
 * bar goes once the session reports an empty list. Meanwhile the bar remembers where the focus
 * came from, to give it back.
 */
#include "workspace/changedtherebar.h"

#include "session/formsession.h"
#include "style/theme.h"
#include "workspace/editorheader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

ChangedThereBar::ChangedThereBar(FormSession* session, QWidget* parent)
    : QFrame(parent), session(session) {
    setObjectName(QStringLiteral("changedThereBar"));
    setAccessibleName(tr("Changed on the service"));
    // The offline pill's warm tone: something to look at, not a failure.
    setAutoFillBackground(true);
    paint();
    connect(Style::Theme::instance(), &Style::Theme::changed, this, &ChangedThereBar::paint);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    text = new QLabel(this);
    text->setObjectName(QStringLiteral("changedThereLabel"));
    // Names questions the user typed: never markup.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    useTheirs = namedButton(tr("Use theirs"), "useTheirsButton", this);
    useTheirs->setToolTip(tr("Take the service's version of what changed there"));
    layout->addWidget(useTheirs);
    keepMine = namedButton(tr("Keep mine"), "keepMineButton", this);
    keepMine->setToolTip(tr("Keep your version; saving replaces the service's"));
    layout->addWidget(keepMine);
    connect(useTheirs, &QPushButton::clicked, session,
            [session] { session->settleChangedThere(true); });
    connect(keepMine, &QPushButton::clicked, session,
            [session] { session->settleChangedThere(false); });
    connect(session, &FormSession::changedThereChanged, this, &ChangedThereBar::follow);
    // Only a step from outside into the bar counts. Going from one button to the other leaves
    // cameFrom alone, and so does a return from another application, where old is null.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && isAncestorOf(now) && old && !isAncestorOf(old))
            cameFrom = old;
    });
    hide();
}

// Sets the palette and draws nothing itself. It starts from the present palette, so the other
// roles stay as they are.
void ChangedThereBar::paint() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Style::Theme::color(Style::Role::OfflinePill));
    colours.setColor(QPalette::WindowText, Style::Theme::color(Style::Role::OnOfflinePill));
    setPalette(colours);
}

void ChangedThereBar::follow() {
    const QList<MergeConflict>& conflicts = session->changedThere();
    if (conflicts.isEmpty()) {
        // The keys go back where the user came from, not on to whatever follows a vanished button.
        const QWidget* focused = QApplication::focusWidget();
        // Asked before hide, which itself moves the focus away. A focus elsewhere is left where it
        // is.
        const bool hadFocus = focused && isAncestorOf(focused);
        hide();
        if (hadFocus && cameFrom)
            cameFrom->setFocus(Qt::OtherFocusReason);
        return;
    }
    QStringList what;
    for (const MergeConflict& conflict : conflicts)
        what << conflict.what;
    // Conflicts about "Title" and "Age" end the sentence with "Title, Age."
    text->setText(
        tr("Changed on the service while you changed it here: %1.").arg(what.join(tr(", "))));
    text->setAccessibleName(text->text());
    setAccessibleDescription(text->text());
    show();
}
