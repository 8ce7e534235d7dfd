#include "profile/swatchrow.h"

#include "profile/focusring.h"
#include "style/theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A swatch as a screen reader knows it: one radio button of the row's group, checked when its
// colour is in force; pressing it chooses the colour. (A checkable tool button would read as a
// check box, as if several colours could be chosen.)
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(SwatchButton* swatch)
        : QAccessibleWidget(swatch, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = swatch()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            swatch()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    SwatchButton* swatch() const { return static_cast<SwatchButton*>(widget()); }
};

// The row holds the swatches as a group of options.
QAccessibleInterface* swatchAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("SwatchButton"))
        return new SwatchAccessible(static_cast<SwatchButton*>(object));
    if (key == QLatin1String("SwatchRow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

SwatchButton::SwatchButton(const QString& color, QWidget* parent)
    : QToolButton(parent), color(color) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void SwatchButton::keyPressEvent(QKeyEvent* event) {
    // The menu would otherwise take Enter as a choice of its own row and close.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SwatchButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A thin edge, so that a dark accent keeps its shape on a dark menu.
    painter.setPen(QPen(Style::Theme::color(Style::Role::Border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!isChecked())
        return;
    // A white check reads on every accent of the table.
    const QRectF box = QRectF(rect()).adjusted(5, 5, -5, -5);
    QPainterPath tick;
    tick.moveTo(box.left(), box.center().y());
    tick.lineTo(box.left() + box.width() * 0.38, box.bottom() - box.height() * 0.1);
    tick.lineTo(box.right(), box.top() + box.height() * 0.15);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

SwatchRow::SwatchRow(QWidget* parent) : QWidget(parent), group(new QButtonGroup(this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(swatchAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 8);
}

void SwatchRow::add(SwatchButton* swatch) {
    group->addButton(swatch);
    swatch->installEventFilter(this);
    layout()->addWidget(swatch);
}

void SwatchRow::check(const QString& accent) {
    // A colour outside the table (edited by hand) leaves every swatch unchecked.
    for (QAbstractButton* button : group->buttons()) {
        if (static_cast<SwatchButton*>(button)->color.compare(accent, Qt::CaseInsensitive) == 0)
            button->setChecked(true);
    }
}

SwatchButton* SwatchRow::entry() const {
    QAbstractButton* checked = group->checkedButton();
    if (!checked && !group->buttons().isEmpty())
        checked = group->buttons().first();
    return static_cast<SwatchButton*>(checked);
}

bool SwatchRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

void SwatchRow::paintEvent(QPaintEvent*) {
    for (QAbstractButton* swatch : group->buttons()) {
        if (!swatch->hasFocus())
            continue;
        QPainter painter(this);
        const QRectF around = QRectF(swatch->geometry()).adjusted(-3, -3, 3, 3);
        drawMenuFocusRing(painter, around, around.width() / 2);
    }
}
