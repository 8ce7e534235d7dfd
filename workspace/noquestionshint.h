#pragma once

#include <QWidget>

class FormDocument;

// Above "+ Add question" while the open form has no questions: says so and names the next step.
class NoQuestionsHint : public QWidget {
    Q_OBJECT
public:
    NoQuestionsHint(const FormDocument* document, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    const FormDocument* document;
};
