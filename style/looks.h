#pragma once

class QAbstractButton;
class QFrame;
class QLabel;
class QToolBar;
class QWidget;

namespace Style {

// The four kinds of button, all of one height (kButtonHeight):
enum class ButtonKind {
    Primary,     // filled with the brand: the one main action of a window or panel
    Secondary,   // outlined on the surface: the usual action
    Destructive, // outlined, its text in the danger colour: deletes something
    Quiet,       // no outline until hovered or focused: small actions in a row (undo, move)
};
// Gives button the look of kind (a push button or a tool button; the application's style,
// appstyle.h, draws it). Without a call a push button is Secondary.
void setKind(QAbstractButton* button, ButtonKind kind);

// How a text reads: its size (see Type) and its colour role.
enum class TextRole {
    Title,     // Type::Title, semibold
    Section,   // Type::Section, semibold
    Body,      // the body text as the palette draws it
    Secondary, // Type::Secondary in SecondaryText
    Danger,    // body size, semibold, in Danger: a failure
    Banner,    // Type::Title on the brand: the sign-in window's band
    Link,      // body size in Link: the public fill link, "and 7 more" (a label, a line edit or a
               // quiet button)
};
// For a label or a line edit.
void setTextRole(QWidget* widget, TextRole role);

// The status pills of a form, and a question's number (in the highlight colours).
enum class Pill { Draft, Live, Offline, Number };
void setPill(QLabel* label, Pill pill);

// A card on the window's tint: a Surface fill, a 1 px Border edge, rounded corners (kCardRadius)
// and kCardPadding around its layout; a head card also has the brand's band along its top edge,
// its layout starting below it. For a QGroupBox (drawn without its title) or a QFrame; the
// application's style draws it, so a card costs no more to build than the plain widget.
enum class Card { Plain, Head };
void setCard(QWidget* widget, Card card = Card::Plain);

// The text of widget in semibold, its size still following the window's font: a question's text,
// as the form's page shows it.
void setSemibold(QWidget* widget);

// A rule between parts (a QFrame line) in the separator colour, in every appearance.
void setSeparator(QFrame* rule);

// The window's toolbar as the brand's bar: a flat brand fill, its own labels in white.
void setBrandBar(QToolBar* bar);

// Applies the looks set on widget again in the colours and sizes in force (the theme does it for
// every widget whenever the appearance, the accent or the desktop's font changes).
void restyle(QWidget* widget);

} // namespace Style
