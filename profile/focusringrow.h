#pragma once

#include <QWidget>

// A row of the profile menu that the arrow keys stop on (the account header): it takes the focus
// when the menu moves to it and shows a ring while it has it.
class FocusRingRow : public QWidget {
    Q_OBJECT
public:
    explicit FocusRingRow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
