#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

// "Go to question": a bar over the editor with the question's number (1 to the form's count).
// Enter or "Go" asks for that question; Escape or the close button closes the bar, the keyboard
// going back to where it was.
class GoToBar : public QWidget {
    Q_OBJECT
public:
    explicit GoToBar(QWidget* parent);

    // Shows the bar for a form of count questions, number (from 1) filled in and selected.
    void open(int count, int number);
    void close();
    QSpinBox* numberBox() const { return number; }

signals:
    // The question at index (from 0) was asked for; the bar has closed.
    void goRequested(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void go();

    QSpinBox* number;
    QLabel* countLabel;
    QPushButton* goButton;
    QToolButton* closeButton;
    QPointer<QWidget> returnTo;
};
