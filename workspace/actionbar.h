#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;

// A row of buttons that never clips: the buttons that don't fit in its width go, from the last
// one on, into a "More" menu at its end, where they stay enabled or not as the buttons are.
class ActionBar : public QWidget {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent);

    void addButton(QPushButton* button);
    // Where the keyboard finds button now: the button itself, or "More" while it is in the menu.
    QWidget* focusTargetFor(QPushButton* button) const;

    // All buttons in a row; "More" alone at the least.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    void arrange();
    void fillMenu();

    QHBoxLayout* layout;
    QList<QPushButton*> buttons;
    QToolButton* moreButton;
    QMenu* moreMenu;
};
