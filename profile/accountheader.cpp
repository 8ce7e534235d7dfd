#include "profile/accountheader.h"

#include "profile/accenttheme.h"
#include "profile/asyncrequest.h"
#include "profile/initials.h"
#include "profile/profilemenu.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The plan line: the plan label, with the suite suffix when the suite is included.
QString planText(const QString& planLabel, bool suiteIncluded) {
    if (!suiteIncluded)
        return planLabel;
    return planLabel + ProfileMenu::tr("  \u00B7  Tovrane included");
}

} // namespace

AccountHeader AccountHeader::build(const QString& accent) {
    AccountHeader header;
    header.widget = new QWidget;
    header.widget->setObjectName(QStringLiteral("accountHeader"));
    // The menu hangs below the toolbar's button, whose white label colour would otherwise reach
    // the name line and hide it on the menu's light background.
    header.widget->setStyleSheet(QStringLiteral("QLabel{color:palette(window-text);}"));
    auto* layout = new QVBoxLayout(header.widget);
    layout->setContentsMargins(12, 8, 12, 8);

    header.nameLabel =
        new QLabel(QStringLiteral("<b>%1</b>").arg(ProfileMenu::tr("User")), header.widget);
    header.nameLabel->setObjectName(QStringLiteral("nameLabel"));
    header.nameLabel->setTextFormat(Qt::RichText);

    header.emailLabel = new QLabel(header.widget);
    header.emailLabel->setObjectName(QStringLiteral("emailLabel"));
    header.emailLabel->setTextFormat(Qt::PlainText);
    header.emailLabel->setStyleSheet(QStringLiteral("color:#777;font-size:11px;"));

    header.planLabel = new QLabel(header.widget);
    header.planLabel->setObjectName(QStringLiteral("planLabel"));
    header.planLabel->setTextFormat(Qt::PlainText);
    header.planLabel->setStyleSheet(AccentTheme::planStyleSheet(accent));

    layout->addWidget(header.nameLabel);
    layout->addWidget(header.emailLabel);
    layout->addWidget(header.planLabel);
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

    if (!name.isEmpty())
        nameLabel->setText(QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
    emailLabel->setText(email);
    planLabel->setText(planText(plan, included));
    button->setText(accountInitials(name, email));
}

void AccountHeader::request(QWidget* window, QToolButton* button) const {
    // The window outlives its toolbar's button in normal use; the guard covers a button removed
    // on its own.
    QPointer<QToolButton> guard(button);
    const AccountHeader header = *this;
    sendToService(window, "GET", QStringLiteral("/api/me"),
                  [header, guard](const QJsonObject& account) {
                      if (guard)
                          header.fill(account, guard);
                  });
}
