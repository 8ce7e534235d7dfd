/*
 * Assembles the account button and its drop-down menu and connects each entry to the code that
 * does the work. Stored looks are applied first, then the menu is filled from top to bottom, and
 * the account request starts once everything is in place. No pointers are kept between calls:
 * refreshAccount finds the menu again through the button and reuses its header.
 */
#include "profile/profilemenu.h"

#include "profile/accenttheme.h"
#include "profile/accountbutton.h"
#include "profile/accountheader.h"
#include "profile/appearancechoice.h"
#include "profile/browserlink.h"
#include "profile/elidedlabel.h"
#include "profile/signout.h"
#include "profile/updatecheck.h"
#include "style/theme.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>

// The size is fixed at 7 here and in the header. An eighth entry would not compile until both
// change, and a missing one would leave null pointers at the end.
const ProfileMenu::Accent ProfileMenu::kAccents[7] = {
    {QT_TRANSLATE_NOOP("ProfileMenu", "Blue"), Style::Theme::kDefaultAccent},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Green"), "#107C41"},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Orange"), "#C4581C"},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Red"), "#C62F22"},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Purple"), "#6D3BD1"},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Teal"), "#0F8F8F"},
    {QT_TRANSLATE_NOOP("ProfileMenu", "Slate"), "#334155"},
};

QWidget* ProfileMenu::makeButton(QWidget* parent, const QString& settingsApp, const QString& appId,
                                 const QString& currentVersion) {
    auto* button = new AccountButton(parent);
    button->setObjectName(QStringLiteral("accountButton"));
    // Stands in until the account is known; accountInitials falls back to the same letter.
    button->setText(QStringLiteral("U"));
    button->setToolTip(tr("Account"));
    // Screen readers name the button, not the initials it shows.
    button->setAccessibleName(tr("Account"));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);

    // Comes before the blocks are built, because the appearance block checks the choice that is in
    // force at that moment.
    applyStoredLooks(settingsApp);

    // The button must be the parent: setMenu does not take ownership, and refreshAccount looks for
    // the menu among the button's children by this object name.
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("profileMenu"));

    const AccountHeader header = AccountHeader::build(menu);
    AccentTheme::follow(button, header.planLabel);
    menu->addAction(header.action);
    menu->addSeparator();

    QAction* settingsAction = menu->addAction(tr("Profile settings"));
    settingsAction->setObjectName(QStringLiteral("profileSettingsAction"));
    // The captured parent stays valid: it owns the button, and with it the menu and this action,
    // so the connection goes no later than the window does.
    QObject::connect(settingsAction, &QAction::triggered, settingsAction, [parent] {
        openInBrowser(parent, QUrl(QString::fromLatin1(kProfileSettingsUrl)));
    });

    QAction* updateAction = menu->addAction(tr("Check for updates"));
    updateAction->setObjectName(QStringLiteral("checkUpdatesAction"));
    QObject::connect(
        updateAction, &QAction::triggered, updateAction,
        [parent, appId, currentVersion] { UpdateCheck::start(parent, appId, currentVersion); });

    auto* themeAction = new QWidgetAction(menu);
    themeAction->setObjectName(QStringLiteral("themeAction"));
    themeAction->setText(tr("Theme"));
    themeAction->setDefaultWidget(AccentTheme::buildThemeBlock(parent, settingsApp));
    menu->addAction(themeAction);
    auto* appearanceAction = new QWidgetAction(menu);
    appearanceAction->setObjectName(QStringLiteral("appearanceAction"));
    appearanceAction->setText(tr("Appearance"));
    // The block is created without a parent; setDefaultWidget hands it to the action, which
    // deletes it. The parent passed here is only the context for its connections.
    appearanceAction->setDefaultWidget(AppearanceChoice::buildBlock(parent, settingsApp));
    menu->addAction(appearanceAction);
    menu->addSeparator();

    QAction* signOutAction = menu->addAction(tr("Sign out"));
    signOutAction->setObjectName(QStringLiteral("signOutAction"));
    QObject::connect(signOutAction, &QAction::triggered, signOutAction,
                     [parent] { signOut(parent); });

    button->setMenu(menu);
    header.request(parent, button);
    return button;
}

void ProfileMenu::applyStoredLooks(const QString& settingsApp) {
    AccentTheme::applyStored(settingsApp);
    AppearanceChoice::applyStored(settingsApp);
}

void ProfileMenu::refreshAccount(QWidget* parent, QWidget* button) {
    auto* toolButton = qobject_cast<QToolButton*>(button);
    auto* menu = button->findChild<QMenu*>(QStringLiteral("profileMenu"));
    // A widget that is not a tool button, or has no profile menu, is left alone.
    if (!toolButton || !menu)
        return;
    // With no header found in the menu, no request is sent.
    if (const std::optional<AccountHeader> header = AccountHeader::find(menu))
        header->request(parent, toolButton);
}
