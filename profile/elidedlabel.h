#pragma once

#include <QLabel>

// One line of the account header. It asks for the same width whatever it holds, so a long name
// does not widen the menu, and shows a text too long for it cut short with "…"; text() and the
// accessible name keep the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The text as a reader sees it: markup removed from rich text.
    QString plainText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
