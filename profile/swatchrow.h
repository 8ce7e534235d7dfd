#pragma once

#include <QString>
#include <QToolButton>
#include <QWidget>

class QButtonGroup;

// One accent colour of the "Theme" row: a round button that marks the chosen colour with a
// check. Screen readers know it as a radio button of the row's group, checked when chosen.
// Space and Enter choose it.
class SwatchButton : public QToolButton {
    Q_OBJECT
public:
    SwatchButton(const QString& color, QWidget* parent);
    const QString color;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The row of swatches. One is checked at a time (the accent in force); the arrow keys move
// between them and choose as they go, as in any group of options, and Tab leaves the row. The
// row draws the focus ring around the focused swatch, since a swatch has no room for one.
class SwatchRow : public QWidget {
    Q_OBJECT
public:
    explicit SwatchRow(QWidget* parent);

    void add(SwatchButton* swatch);
    // Checks the swatch of accent (compared without letter case), if there is one. Called once,
    // before any swatch is checked.
    void check(const QString& accent);
    // The swatch that takes the focus when the row is reached: the checked one, else the first.
    SwatchButton* entry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* group;
};
