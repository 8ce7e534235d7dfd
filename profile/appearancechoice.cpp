/*
 * Keeps the light, dark or desktop appearance in the settings store and offers it as a row of
 * radio buttons. One option table serves reading, building and following, and its keys tie a
 * stored value to a button's object name. A click stores the key and sets the choice on the shared
 * theme. The theme's change signal then brings the rows of other windows into line.
 */
#include "profile/appearancechoice.h"

#include "profile/focusring.h"
#include "profile/profilemenu.h"
#include "service/settingsstore.h"
#include "style/looks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QVBoxLayout>

using Style::Theme;

namespace {

const QString kAppearanceKey = QStringLiteral("appearance");

struct Option {
    Style::AppearanceChoice choice;
    const char* key;  // as stored, and in the button's object name
    const char* text; // shown
    const char* tip;
};

// The texts are only marked here and are translated by ProfileMenu::tr when a block is built, so
// the "ProfileMenu" context has to match in both places.
const Option kOptions[] = {
    {Style::AppearanceChoice::Light, "light", QT_TRANSLATE_NOOP("ProfileMenu", "Light"),
     QT_TRANSLATE_NOOP("ProfileMenu", "Light windows, whatever the desktop uses")},
    {Style::AppearanceChoice::Dark, "dark", QT_TRANSLATE_NOOP("ProfileMenu", "Dark"),
     QT_TRANSLATE_NOOP("ProfileMenu", "Dark windows, whatever the desktop uses")},
    {Style::AppearanceChoice::System, "system", QT_TRANSLATE_NOOP("ProfileMenu", "System"),
     QT_TRANSLATE_NOOP("ProfileMenu", "Light or dark as the desktop is")},
};

// The row holds the choices as a group of options.
QAccessibleInterface* rowAccessible(const QString& key, QObject* object) {
    // Qt passes the class name as key, so renaming AppearanceRow means changing this string too.
    // Returning nullptr leaves other classes to Qt's remaining factories.
    if (key == QLatin1String("AppearanceRow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

namespace AppearanceChoice {

Style::AppearanceChoice stored(const QString& settingsApp) {
    const QString value = QSettings(kSettingsOrg, settingsApp).value(kAppearanceKey).toString();
    // The match is exact, letter case included: "dark" gives Dark, while "Dark" or a missing value
    // runs through the loop and ends at System.
    for (const Option& option : kOptions) {
        if (value == QLatin1String(option.key))
            return option.choice;
    }
    return Style::AppearanceChoice::System;
}

void applyStored(const QString& settingsApp) {
    Theme::instance()->setChoice(stored(settingsApp));
}

QWidget* buildBlock(QWidget* window, const QString& settingsApp) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("appearanceBlock"));
    block->setAccessibleName(ProfileMenu::tr("Appearance"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* caption = new QLabel(ProfileMenu::tr("Appearance"), block);
    caption->setObjectName(QStringLiteral("appearanceCaption"));
    Style::setTextRole(caption, Style::TextRole::Secondary);
    caption->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(caption);

    auto* row = new AppearanceRow(block);
    row->setObjectName(QStringLiteral("appearanceRow"));
    row->setAccessibleName(ProfileMenu::tr("Appearance"));
    // Taken from the theme rather than the settings, so the row starts on what the windows
    // actually show.
    const Style::AppearanceChoice inForce = Theme::instance()->choice();
    for (const Option& option : kOptions) {
        auto* button = new AppearanceButton(ProfileMenu::tr(option.text), row);
        button->setObjectName(QStringLiteral("appearance_") + QLatin1String(option.key));
        button->setAccessibleName(ProfileMenu::tr(option.text));
        button->setToolTip(ProfileMenu::tr(option.tip));
        button->setAccessibleDescription(button->toolTip());
        // setChecked does not emit clicked, so setting up the row writes nothing to the settings.
        button->setChecked(option.choice == inForce);
        const Style::AppearanceChoice choice = option.choice;
        const QString key = QLatin1String(option.key);
        // Chosen by the user (a click, a key, a screen reader's press): not when the row only
        // follows a choice made elsewhere.
        QObject::connect(button, &QRadioButton::clicked, window, [=] {
            // Stored before it is put in force, so code that reads the setting in answer to the
            // theme change already finds the new value.
            QSettings(kSettingsOrg, settingsApp).setValue(kAppearanceKey, key);
            Theme::instance()->setChoice(choice);
            // Moves the block's focus entry to the button just chosen. The raw block pointer holds
            // because the button lives inside the block and cannot be clicked after it is gone.
            block->setFocusProxy(button);
        });
        row->add(button);
    }
    // Chosen elsewhere (another window's menu): the row shows what is in force.
    QObject::connect(Theme::instance(), &Theme::changed, row, [row] {
        const Style::AppearanceChoice now = Theme::instance()->choice();
        for (const Option& option : kOptions) {
            auto* button = row->findChild<QRadioButton*>(QStringLiteral("appearance_") +
                                                         QLatin1String(option.key));
            // setChecked emits toggled but not clicked, so following a change neither stores it
            // again nor sets the theme in a loop. The exclusive group unchecks the previous
            // button.
            if (button && option.choice == now && !button->isChecked())
                button->setChecked(true);
        }
    });
    // Set before the proxy on purpose: once a proxy exists, setFocusPolicy is passed on to it and
    // would replace the radio button's own policy.
    block->setFocusPolicy(Qt::TabFocus);
    // entry() needs the buttons already in the group; on an empty row it returns null and the
    // block would have no proxy.
    block->setFocusProxy(row->entry());
    layout->addWidget(row);
    return block;
}

} // namespace AppearanceChoice

void AppearanceButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Enter runs the same storing and applying as the mouse.
        // Returning leaves the event accepted, which keeps it from travelling on to the parent
        // widgets.
        click();
        return;
    }
    QRadioButton::keyPressEvent(event);
}

AppearanceRow::AppearanceRow(QWidget* parent) : QWidget(parent), group(new QButtonGroup(this)) {
    // A static initializer runs once per process, so further rows do not install the factory
    // again.
    static const bool accessible = [] {
        QAccessible::installFactory(rowAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    // The margins also leave space for the focus ring, which reaches 3 pixels past a button at the
    // sides and 2 above and below.
    layout->setContentsMargins(12, 4, 12, 8);
    layout->setSpacing(12);
}

void AppearanceRow::add(AppearanceButton* button) {
    group->addButton(button);
    // The ring is painted by the row, so the row has to hear of its buttons' focus changes.
    button->installEventFilter(this);
    // The cast relies on the constructor having installed a QHBoxLayout.
    static_cast<QHBoxLayout*>(layout())->addWidget(button);
}

QRadioButton* AppearanceRow::entry() const {
    QAbstractButton* checked = group->checkedButton();
    if (!checked && !group->buttons().isEmpty())
        checked = group->buttons().first();
    return static_cast<QRadioButton*>(checked);
}

bool AppearanceRow::eventFilter(QObject* watched, QEvent* event) {
    // The ring lies outside the button, so the button's own repaint would not draw or erase it.
    // The event is only observed and still reaches the button.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

void AppearanceRow::paintEvent(QPaintEvent*) {
    for (QAbstractButton* button : group->buttons()) {
        if (!button->hasFocus())
            continue;
        QPainter painter(this);
        // A button at (12, 4) sized 60 by 20 gets a ring at (9, 2) sized 66 by 24.
        drawMenuFocusRing(painter, QRectF(button->geometry()).adjusted(-3, -2, 3, 2), 4);
    }
}
