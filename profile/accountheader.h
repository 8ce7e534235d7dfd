#pragma once

#include <QJsonObject>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

// The top of the profile menu: the signed-in user's name, email and plan, filled from "/api/me".
struct AccountHeader {
    QWidget* widget = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* emailLabel = nullptr;
    QLabel* planLabel = nullptr;

    // The header in its initial state ("User", no email, no plan); the plan line in accent.
    static AccountHeader build(const QString& accent);

    // Fills the lines and the button's initials from the account reply. Texts from the service are
    // never read as markup.
    void fill(const QJsonObject& account, QToolButton* button) const;

    // Asks the service for the account and fills the header (and button) when it answers.
    void request(QWidget* window, QToolButton* button) const;
};
