#include "profile/accountheader.h"

#include "profile/accenttheme.h"
#include "profile/elidedlabel.h"
#include "profile/focusringrow.h"
#include "profile/initials.h"
#include "profile/profilemenu.h"
#include "profile/readablecolor.h"
#include "service/serviceconnection.h"
#include "style/looks.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The plan line: the plan label, with the suite suffix when the suite is included (one text, so
// a translation can put the label where its language wants it).
QString planText(const QString& planLabel, bool suiteIncluded) {
    if (!suiteIncluded)
        return planLabel;
    return ProfileMenu::tr("%1  \u00B7  Tovrane included").arg(planLabel);
}

} // namespace

AccountHeader AccountHeader::build(QMenu* menu) {
    AccountHeader header;
    header.action = new QWidgetAction(menu);
    header.action->setObjectName(QStringLiteral("accountHeaderAction"));
    header.widget = new FocusRingRow;
    header.action->setDefaultWidget(header.widget);
    header.widget->setObjectName(QStringLiteral("accountHeader"));
    auto* layout = new QVBoxLayout(header.widget);
    layout->setContentsMargins(12, 8, 12, 8);

    header.nameLabel = new ElidedLabel(header.widget);
    header.nameLabel->setText(QStringLiteral("<b>%1</b>").arg(ProfileMenu::tr("User")));
    header.nameLabel->setObjectName(QStringLiteral("nameLabel"));
    header.nameLabel->setTextFormat(Qt::RichText);
    // Bold by its font too: the line is drawn as plain text so that it can be cut short. Its
    // colour is the menu's text.
    QFont bold = header.nameLabel->font();
    bold.setBold(true);
    header.nameLabel->setFont(bold);

    header.emailLabel = new ElidedLabel(header.widget);
    header.emailLabel->setObjectName(QStringLiteral("emailLabel"));
    header.emailLabel->setTextFormat(Qt::PlainText);
    Style::setTextRole(header.emailLabel, Style::TextRole::Secondary);

    header.planLabel = new ElidedLabel(header.widget);
    header.planLabel->setObjectName(QStringLiteral("planLabel"));
    header.planLabel->setTextFormat(Qt::PlainText);

    layout->addWidget(header.nameLabel);
    layout->addWidget(header.emailLabel);
    layout->addWidget(header.planLabel);
    header.describe();
    return header;
}

std::optional<AccountHeader> AccountHeader::find(const QMenu* menu) {
    AccountHeader header;
    header.action = menu->findChild<QWidgetAction*>(QStringLiteral("accountHeaderAction"));
    if (!header.action)
        return std::nullopt;
    header.widget = header.action->defaultWidget();
    header.nameLabel = header.widget->findChild<ElidedLabel*>(QStringLiteral("nameLabel"));
    header.emailLabel = header.widget->findChild<ElidedLabel*>(QStringLiteral("emailLabel"));
    header.planLabel = header.widget->findChild<ElidedLabel*>(QStringLiteral("planLabel"));
    if (!header.nameLabel || !header.emailLabel || !header.planLabel)
        return std::nullopt;
    return header;
}

void AccountHeader::fill(const QJsonObject& account, QToolButton* button) const {
    const QJsonObject user = account.value(QLatin1String("user")).toObject();
    const QString name = user.value(QLatin1String("name")).toString();
    const QString email = user.value(QLatin1String("email")).toString();
    const QString plan = account.value(QLatin1String("plan_label")).toString();
    const bool included = account.value(QLatin1String("tovrane"))
                              .toObject()
                              .value(QLatin1String("included"))
                              .toBool();

    // A nameless account shows "User", not the name of the account signed in before.
    nameLabel->setText(QStringLiteral("<b>%1</b>")
                           .arg(name.isEmpty() ? ProfileMenu::tr("User") : name.toHtmlEscaped()));
    emailLabel->setText(email);
    planLabel->setText(planText(plan, included));
    // "&" in a name is text, not a keyboard shortcut.
    button->setText(accountInitials(name, email).replace(QLatin1Char('&'), QLatin1String("&&")));
    describe();
}

void AccountHeader::describe() const {
    QStringList lines;
    for (ElidedLabel* line : {nameLabel, emailLabel, planLabel}) {
        // The name line is bold markup; a screen reader wants its words. A line cut short on
        // screen is whole in its tool tip and its name.
        const QString shown = line->plainText();
        line->setToolTip(shown);
        line->setAccessibleName(shown);
        if (!shown.isEmpty())
            lines.append(shown);
    }
    const QString name = lines.join(QLatin1Char('\n'));
    widget->setAccessibleName(name);
    action->setText(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void AccountHeader::request(QWidget* window, QToolButton* button) const {
    // The window outlives its toolbar's button in normal use; the guard covers a button removed
    // on its own.
    QPointer<QToolButton> guard(button);
    const AccountHeader header = *this;
    // The one account record of this sign-in, shared with the drafts.
    ServiceConnection::whenAccountKnown(window, [header, guard](const ApiResult& account) {
        // Without an account the header keeps "User", whatever went wrong.
        if (guard && account.ok())
            header.fill(account.body, guard);
    });
}
