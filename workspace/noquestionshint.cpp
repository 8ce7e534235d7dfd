#include "workspace/noquestionshint.h"

#include "document/formdocument.h"
#include "style/emptystate.h"
#include "style/looks.h"
#include "style/metrics.h"

#include <QLabel>
#include <QVBoxLayout>

NoQuestionsHint::NoQuestionsHint(const FormDocument* document, QWidget* parent)
    : QWidget(parent), document(document) {
    setObjectName(QStringLiteral("noQuestionsHint"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("emptyCard", true);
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
    for (const auto change : {&FormDocument::questionInserted, &FormDocument::questionRemoved})
        connect(document, change, this, &NoQuestionsHint::follow);
    connect(document, &FormDocument::contentReset, this, &NoQuestionsHint::follow);
    follow();
}

void NoQuestionsHint::follow() {
    setVisible(document->questionCount() == 0);
}
