#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

class ElidedLabel;
class QMenu;
class QToolButton;
class QWidget;
class QWidgetAction;

// The top of the profile menu: the signed-in user's name, email and plan, filled from "/api/me".
struct AccountHeader {
    QWidgetAction* action = nullptr;
    QWidget* widget = nullptr;
    ElidedLabel* nameLabel = nullptr;
    ElidedLabel* emailLabel = nullptr;
    ElidedLabel* planLabel = nullptr;

    // The header in its initial state ("User", no email, no plan) as an entry of menu: the name in
    // the menu's text, the email as secondary text (the plan line's accent is AccentTheme's).
    // The header takes the same width for any account; the arrow keys stop on it and it shows a
    // focus ring.
    static AccountHeader build(QMenu* menu);
    // The header that build put into menu; empty when there is none.
    static std::optional<AccountHeader> find(const QMenu* menu);

    // Fills the lines and the button's initials from the account reply. Texts from the service are
    // never read as markup.
    void fill(const QJsonObject& account, QToolButton* button) const;

    // Names the entry for screen readers after the lines it shows.
    void describe() const;

    // Asks the service for the account and fills the header (and button) when it answers.
    void request(QWidget* window, QToolButton* button) const;
};
