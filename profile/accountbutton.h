#pragma once

#include <QToolButton>

// The round account button of the toolbar. Its look comes from the accent style sheet; it draws
// its focus ring itself, since that sheet leaves no room for one.
class AccountButton : public QToolButton {
    Q_OBJECT
public:
    explicit AccountButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
