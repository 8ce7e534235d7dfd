/*
 * Draws a dashed card with a title and a hint, visible only while the document has no questions.
 * The constructor ties the document's change signals to one recount, so no count is kept here.
 */
#include "workspace/noquestionshint.h"

#include "document/formdocument.h"
#include "style/emptystate.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "style/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

NoQuestionsHint::NoQuestionsHint(const FormDocument* document, QWidget* parent)
    : QWidget(parent), document(document) {
    setObjectName(QStringLiteral("noQuestionsHint"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Style::kSpaceL, Style::kSpaceL, Style::kSpaceL, Style::kSpaceL);
    layout->setSpacing(Style::kSpaceXS);
    auto* title = new QLabel(tr("No questions yet"), this);
    title->setObjectName(QStringLiteral("noQuestionsTitle"));
    title->setAlignment(Qt::AlignCenter);
    Style::setTextRole(title, Style::TextRole::Section);
    layout->addWidget(title);
    QLabel* next = Style::EmptyState::hint(
        tr("Add the first one with “+ Add question” below; people answer them in this order."),
        this);
    next->setObjectName(QStringLiteral("noQuestionsNext"));
    layout->addWidget(next);
    // The braced list deduces a single type, so the signals in it must share one signature;
    // follow() takes no arguments and Qt drops those a signal carries.
    for (const auto change : {&FormDocument::questionInserted, &FormDocument::questionRemoved})
        connect(document, change, this, &NoQuestionsHint::follow);
    connect(document, &FormDocument::contentReset, this, &NoQuestionsHint::follow);
    // The signals tell only of later changes, so the starting state is set here.
    follow();
}

void NoQuestionsHint::paintEvent(QPaintEvent*) {
    // A dashed card on the surface: the place the questions will take.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen edge(Style::Theme::color(Style::Role::Border), 1, Qt::DashLine);
    painter.setPen(edge);
    painter.setBrush(Style::Theme::color(Style::Role::Surface));
    // The 1-wide pen is centred on its path: at width 100 the path runs from 0.5 to 99.5 and the
    // stroke fills 0 to 100, unclipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Style::kRadius,
                            Style::kRadius);
}

void NoQuestionsHint::follow() {
    setVisible(document->questionCount() == 0);
}
