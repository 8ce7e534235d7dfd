#pragma once

#include "style/icons.h"

#include <QString>
#include <QWidget>

class QLabel;

// The parts of an empty state (no forms yet, no forms match, no questions, no responses): a
// large quiet icon, a heading in the section size, and a hint in secondary text that names the
// next step.
namespace Style {

namespace EmptyState {

// A centred, wrapping hint in secondary text; never markup.
QLabel* hint(const QString& text, QWidget* parent);

} // namespace EmptyState

// A large icon in the secondary text colour, drawn at each paint so that it follows the
// appearance.
class IconMark : public QWidget {
    Q_OBJECT
public:
    IconMark(Style::Icon icon, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon drawn;
};

} // namespace Style
