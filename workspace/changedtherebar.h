#pragma once

#include <QFrame>
#include <QPointer>

class FormSession;
class QLabel;
class QPushButton;

// Over the form, while the service holds changes that conflict with the edits here: what they are
// about, "Use theirs" and "Keep mine". No box interrupts the typing; it goes once answered, once
// a save settled it, or once another form opens.
class ChangedThereBar : public QFrame {
    Q_OBJECT
public:
    ChangedThereBar(FormSession* session, QWidget* parent);

private:
    // The bar's colours, from the appearance in force.
    void paint();
    void follow();

    FormSession* session;
    QLabel* text;
    QPushButton* useTheirs;
    QPushButton* keepMine;
    // Where the focus was before it came to the bar.
    QPointer<QWidget> cameFrom;
};
