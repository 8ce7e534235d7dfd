// Stand-in until the profile menu lands.
#include "profile/profilemenu.h"

#include <QToolButton>

const ProfileMenu::Accent ProfileMenu::kAccents[7] = {
    {"Blue", "#2F6FED"},   {"Green", "#107C41"}, {"Orange", "#C4581C"}, {"Red", "#C62F22"},
    {"Purple", "#6D3BD1"}, {"Teal", "#0F8F8F"},  {"Slate", "#334155"},
};

QWidget* ProfileMenu::makeButton(QWidget* parent, const QString&, const QString&, const QString&) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("U"));
    return button;
}
