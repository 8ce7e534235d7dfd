#pragma once

#include <QString>
#include <QWidget>

// What a respondent sees of a question, drawn in the question's card: a field for a short or a
// long answer, a number or an email address, a date field, or the rating's five circles. A
// picture, not a control: it takes no keys, and screen readers hear what it shows.
class AnswerPreview : public QWidget {
    Q_OBJECT
public:
    explicit AnswerPreview(QWidget* parent);

    // A type without options; the others show their options instead.
    void setType(const QString& type);
    QString type() const { return shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describe();
    QString hint() const;
    static QString dateHint(const QString& format);
    int fieldHeight() const;

    QString shown;
};

// The mark before an option as the fill page draws it: an empty radio or check box, or the
// option's number in a drop-down list.
class OptionMark : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Radio, Check, Number };

    explicit OptionMark(QWidget* parent);
    void setShape(Shape shape, int number);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape = Shape::Radio;
    int number = 1;
};
