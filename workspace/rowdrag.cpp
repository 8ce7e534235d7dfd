#include "workspace/rowdrag.h"

#include "document/formdocument.h"
#include "workspace/editorhistory.h"
#include "workspace/formeditor.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// How far the view scrolls per step at the very edge, and how often it steps: about two screens
// a second at first, up to kMaxSpeedUp times that the longer the pointer stays there.
constexpr int kEdgeScrollStep = 24;
constexpr int kScrollInterval = 16;
constexpr double kSpeedUpPerSecond = 3.0;
constexpr double kMaxSpeedUp = 16.0;

// The grip: two columns of dots along the card's edge, full height, so it is easy to hit.
class DragHandle : public QWidget {
public:
    explicit DragHandle(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dragHandle"));
        setCursor(Qt::OpenHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {14, 24}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Quieter than text until the pointer is over it, still 3:1 against the card.
        QColor dot = palette().color(QPalette::WindowText);
        dot.setAlphaF(underMouse() ? 0.9f : 0.55f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        const double radius = 1.5;
        const QPointF centre = QRectF(rect()).center();
        for (int column : {-1, 1}) {
            for (int line = -2; line <= 2; ++line)
                painter.drawEllipse(centre + QPointF(column * 2.5, line * 5.0), radius, radius);
        }
    }
};

// The line between two cards where the dragged one would land.
class DropLine : public QWidget {
public:
    explicit DropLine(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dropIndicator"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        const QRectF bar = QRectF(rect()).adjusted(0, 1, 0, -1);
        painter.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    }
};

// What follows the pointer: the question's text on a lifted tag, outlined in the highlight.
class DragChip : public QWidget {
public:
    explicit DragChip(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dragPicture"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void setText(const QString& text, int width) {
        const int padding = fontMetrics().height() / 2;
        resize(width + 2 * kShadow, fontMetrics().height() + 2 * padding + 2 * kShadow);
        shown = fontMetrics().elidedText(text, Qt::ElideRight, width - 3 * padding - kGrip);
        update();
    }
    QString text() const { return shown; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A soft shadow lifts the tag off the cards under it.
        painter.setPen(Qt::NoPen);
        for (int ring = kShadow; ring > 0; --ring) {
            painter.setBrush(QColor(0, 0, 0, 14));
            painter.drawRoundedRect(QRectF(rect()).adjusted(kShadow - ring, kShadow - ring + 1,
                                                            ring - kShadow, ring - kShadow + 1),
                                    6 + ring, 6 + ring);
        }
        const QRect tag = rect().adjusted(kShadow, kShadow, -kShadow, -kShadow);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(tag).adjusted(1, 1, -1, -1), 6, 6);
        const int padding = fontMetrics().height() / 2;
        // A grip at the leading end, as on the card.
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Text));
        const qreal gripX = isRightToLeft() ? tag.right() - padding - kGrip / 2.0
                                            : tag.left() + padding + kGrip / 2.0;
        for (int column : {-1, 1}) {
            for (int line = -1; line <= 1; ++line)
                painter.drawEllipse(QPointF(gripX + column * 2.5, height() / 2.0 + line * 5.0), 1.5,
                                    1.5);
        }
        painter.setPen(palette().color(QPalette::Text));
        const QRect textRect = tag.adjusted(2 * padding + kGrip, 0, -padding, 0);
        // At the tag's leading end, in the text's own direction (an English question in an
        // Arabic window reads left to right).
        QTextOption option(Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
        option.setTextDirection(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(QStyle::visualRect(layoutDirection(), tag, textRect)), shown,
                         option);
    }

private:
    static constexpr int kGrip = 8;
    static constexpr int kShadow = 4;
    QString shown;
};

} // namespace

// The gap before row `index` (rows.size(): after the last) that the line y of the rows' box is
// nearest, and the middle of the space there. Summed from the built rows' heights and the
// estimates of the others, as the layout places them, so no row is built for it.
FormEditor::Gap FormEditor::gapAt(int y) {
    const int spacing = std::max(0, fieldsLayout->spacing());
    int top = fieldsLayout->contentsMargins().top();
    for (int i = 0; i < rows.size(); ++i) {
        const int height =
            rows[i].box ? rows[i].box->sizeHint().height() : estimatedHeight(i) - spacing;
        if (y < top + height / 2)
            return {i, std::max(0, top - spacing / 2)};
        top += height + spacing;
    }
    return {int(rows.size()), std::max(0, top - spacing / 2)};
}

RowDrag::RowDrag(FormEditor* editor, FormDocument* document, EditorHistory* history,
                 QScrollArea* scroll, QWidget* fieldsBox)
    : QObject(editor), editor(editor), document(document), history(history), scroll(scroll),
      fieldsBox(fieldsBox), indicator(new DropLine(fieldsBox)),
      ghost(new DragChip(scroll->viewport())) {
    scrollTimer.setInterval(kScrollInterval);
    connect(&scrollTimer, &QTimer::timeout, this, &RowDrag::scrollStep);
    // The form changing under a drag (undo, a merge, another form) ends it: where it started and
    // where it would land mean something else now.
    for (auto changed : {&FormDocument::questionInserted, &FormDocument::questionRemoved})
        connect(document, changed, this, [this] { end(); });
    connect(document, &FormDocument::questionMoved, this, [this] { end(); });
    connect(document, &FormDocument::contentReset, this, [this] { end(); });
}

RowDrag::~RowDrag() {
    end();
}

QWidget* RowDrag::makeHandle(QWidget* box) {
    auto* handle = new DragHandle(box);
    handle->setToolTip(tr("Drag to move"));
    handle->installEventFilter(this);
    return handle;
}

int RowDrag::edgeZone() const {
    return std::clamp(scroll->viewport()->height() / 6, 24, 64);
}

bool RowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (dragging &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Escape ends a drag wherever the keyboard's focus is, and goes no further.
        if (key == Qt::Key_Escape) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                end();
            return true;
        }
        // Any other key (a save, an undo) ends it too and does what it does: the form may change,
        // or a call hold the editor's input, before the button is let go.
        const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control ||
                              key == Qt::Key_Alt || key == Qt::Key_Meta;
        if (event->type() == QEvent::ShortcutOverride && !modifier)
            end();
        return false;
    }
    // Another window taking over ends it as well.
    if (dragging && event->type() == QEvent::WindowDeactivate && card && watched == card->window())
        end();
    if (auto* handle = dynamic_cast<DragHandle*>(watched))
        return handleMouse(handle, event);
    return QObject::eventFilter(watched, event);
}

bool RowDrag::handleMouse(QWidget* handle, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressedHandle = handle;
        pressGlobal = mouse->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressedHandle != handle)
            return false;
        // The button let go where its release never came here (another window took it).
        if (!(mouse->buttons() & Qt::LeftButton)) {
            end();
            return true;
        }
        const QPoint global = mouse->globalPosition().toPoint();
        if (!dragging &&
            (global - pressGlobal).manhattanLength() >= QApplication::startDragDistance())
            begin(handle);
        if (dragging)
            follow(global);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || pressedHandle != handle)
            return false;
        if (dragging)
            drop();
        else
            pressedHandle = nullptr;
        return true;
    default:
        return false;
    }
}

void RowDrag::begin(QWidget* handle) {
    card = handle->parentWidget();
    questionId = editor->questionIdOf(card);
    if (!card || questionId.isEmpty())
        return;
    dragging = true;
    landing = -1;
    // The question's text follows the pointer; the card stays in its place, veiled (an opacity
    // effect would not draw the options' box).
    const int index = document->indexOf(questionId);
    const QString label = document->question(index).label.simplified();
    static_cast<DragChip*>(ghost.data())
        ->setText(label.isEmpty() ? QCoreApplication::translate("FormEditor", "Question %1")
                                        .arg(QString::number(index + 1))
                                  : label,
                  std::min(card->width() - 48, 420));
    veil = new QWidget(card);
    veil->setObjectName(QStringLiteral("dragVeil"));
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    QColor wash = card->palette().color(QPalette::Window);
    wash.setAlpha(170);
    QPalette washed = veil->palette();
    washed.setColor(QPalette::Window, wash);
    veil->setPalette(washed);
    veil->setAutoFillBackground(true);
    veil->setGeometry(card->rect());
    veil->show();
    veil->raise();

    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    qApp->installEventFilter(this);
}

void RowDrag::follow(const QPoint& global) {
    lastGlobal = global;
    QWidget* view = scroll->viewport();
    const QPoint inView = view->mapFromGlobal(global);
    if (card && ghost) {
        // Beside the line, not over it: below the pointer, above it near the view's bottom.
        const QRect cardInView(card->mapTo(view, QPoint(0, 0)), card->size());
        const int indent = 24;
        const int x = card->isRightToLeft() ? cardInView.right() - indent - ghost->width()
                                            : cardInView.left() + indent;
        int y = inView.y() + 10;
        if (y + ghost->height() > view->height())
            y = inView.y() - 10 - ghost->height();
        ghost->move(x, y);
        ghost->show();
        ghost->raise();
    }

    const int from = document->indexOf(questionId);
    const FormEditor::Gap gap = editor->gapAt(fieldsBox->mapFromGlobal(global).y());
    landing = gap.index > from ? gap.index - 1 : gap.index;
    if (from < 0 || landing == from) {
        indicator->hide();
    } else {
        const int thickness = 4;
        indicator->setGeometry(0, gap.y - thickness / 2, fieldsBox->width(), thickness);
        indicator->show();
        indicator->raise();
    }

    // Nearer the edge, faster; beyond it, fastest.
    const int zone = edgeZone();
    const auto speedAt = [zone](int distance) {
        return int(std::ceil(kEdgeScrollStep * double(zone - std::max(0, distance)) / zone));
    };
    if (inView.y() < zone)
        scrollSpeed = -speedAt(inView.y());
    else if (inView.y() > view->height() - zone)
        scrollSpeed = speedAt(view->height() - inView.y());
    else
        scrollSpeed = 0;
    if (scrollSpeed != 0 && !scrollTimer.isActive()) {
        atEdge.start();
        scrollTimer.start();
    } else if (scrollSpeed == 0) {
        scrollTimer.stop();
    }
}

void RowDrag::scrollStep() {
    QScrollBar* bar = scroll->verticalScrollBar();
    const int before = bar->value();
    // Rows coming near are built as the view scrolls; where the pointer lands follows them.
    const double speedUp =
        std::min(kMaxSpeedUp, 1.0 + kSpeedUpPerSecond * atEdge.elapsed() / 1000.0);
    bar->setValue(before + int(scrollSpeed * speedUp));
    if (bar->value() != before && dragging)
        follow(lastGlobal);
}

void RowDrag::drop() {
    const int from = document->indexOf(questionId);
    const int to = landing;
    end();
    if (from >= 0 && to >= 0 && to < document->questionCount() && to != from)
        history->moveQuestion(from, to);
}

void RowDrag::end() {
    pressedHandle = nullptr;
    if (!dragging)
        return;
    dragging = false;
    scrollTimer.stop();
    scrollSpeed = 0;
    if (indicator)
        indicator->hide();
    if (ghost)
        ghost->hide();
    delete veil.data();
    card = nullptr;
    questionId.clear();
    landing = -1;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}
