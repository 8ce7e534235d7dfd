#include "profile/profilemenu.h"

#include "profile/accenttheme.h"
#include "profile/accountbutton.h"
#include "profile/accountheader.h"
#include "profile/browserlink.h"
#include "profile/elidedlabel.h"
#include "profile/signout.h"
#include "profile/updatecheck.h"
#include "style/colors.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>
#include <QWidgetAction>

const ProfileMenu::Accent ProfileMenu::kAccents[7] = {
    {QT_TRANSLATE_NOOP("ProfileMenu", "Blue"), Colors::kDefaultAccent},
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
    button->setText(QStringLiteral("U"));
    button->setToolTip(tr("Account"));
    // Screen readers name the button, not the initials it shows.
    button->setAccessibleName(tr("Account"));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);

    const QString stored = AccentTheme::stored(settingsApp);
    const QString accent = stored.isEmpty() ? QString::fromLatin1(Colors::kDefaultAccent) : stored;
    button->setStyleSheet(AccentTheme::buttonStyleSheet(accent));
    // Without a stored accent the application keeps whatever style sheet it has.
    if (!stored.isEmpty())
        qApp->setStyleSheet(AccentTheme::applicationStyleSheet(stored));

    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("profileMenu"));

    const AccountHeader header = AccountHeader::build(accent, menu);
    menu->addAction(header.action);
    menu->addSeparator();

    QAction* settingsAction = menu->addAction(tr("Profile settings"));
    settingsAction->setObjectName(QStringLiteral("profileSettingsAction"));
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
    themeAction->setDefaultWidget(
        AccentTheme::buildThemeBlock(parent, settingsApp, accent, button, header.planLabel));
    menu->addAction(themeAction);
    menu->addSeparator();

    QAction* signOutAction = menu->addAction(tr("Sign out"));
    signOutAction->setObjectName(QStringLiteral("signOutAction"));
    QObject::connect(signOutAction, &QAction::triggered, signOutAction,
                     [parent] { signOut(parent); });

    button->setMenu(menu);
    header.request(parent, button);
    return button;
}

void ProfileMenu::refreshAccount(QWidget* parent, QWidget* button) {
    auto* toolButton = qobject_cast<QToolButton*>(button);
    auto* menu = button->findChild<QMenu*>(QStringLiteral("profileMenu"));
    if (!toolButton || !menu)
        return;
    if (const std::optional<AccountHeader> header = AccountHeader::find(menu))
        header->request(parent, toolButton);
}
