#include "workspace/editorheader.h"

#include "style/icons.h"
#include "style/looks.h"
#include "style/theme.h"
#include "workspace/actionbar.h"
#include "workspace/editorhistory.h"
#include "workspace/textlength.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The editor's side margins, header and page alike; small enough to leave a question row room
// in a 640 pixel window.
constexpr int kEditorMargin = 16;

// The title gives up its width first when the header is narrow, down to a word or two.
class TitleEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QSize minimumSizeHint() const override {
        const QMargins margins = textMargins();
        return {fontMetrics().averageCharWidth() * 6 + margins.left() + margins.right(),
                QLineEdit::minimumSizeHint().height()};
    }
};

} // namespace

// The accessible name is a copy of the text at creation and does not follow later changes: whoever
// changes the text must set both, as renderStatus() does. The parent owns the button.
QPushButton* namedButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    return button;
}

EditorHeader::EditorHeader(EditorHistory* history, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("editorHeader"));
    column = new QVBoxLayout(this);
    column->setContentsMargins(kEditorMargin, 12, kEditorMargin, 4);

    // The form's title, its status and the two actions that change what the service holds; made
    // in the order the eye reads them, which is the Tab order.
    auto* titleLine = new QHBoxLayout;
    title = new TitleEdit(this);
    title->setObjectName(QStringLiteral("titleEdit"));
    title->setPlaceholderText(tr("Form title"));
    title->setAccessibleName(tr("Form title"));
    title->setMaxLength(kAnyTextLength);
    Style::setTextRole(title, Style::TextRole::Title);
    titleLine->addWidget(title, 1);
    statusBadge = new QLabel(tr("Draft"), this);
    statusBadge->setObjectName(QStringLiteral("statusBadge"));
    Style::setPill(statusBadge, Style::Pill::Draft);
    statusBadge->setAccessibleDescription(tr("Form status"));
    titleLine->addWidget(statusBadge, 0, Qt::AlignVCenter);
    publish = namedButton(tr("Publish"), "publishButton", this);
    Style::setKind(publish, Style::ButtonKind::Secondary);
    titleLine->addWidget(publish);
    // In view at any scroll position, so a long form needn't be scrolled to its end to save.
    save = namedButton(tr("Save changes"), "headerSaveButton", this);
    Style::setKind(save, Style::ButtonKind::Primary);
    titleLine->addWidget(save);
    column->addLayout(titleLine);

    actionLine = new QHBoxLayout;
    historyButtons = history->makeButtons(this);
    actionLine->addWidget(historyButtons);
    // Beside what the last save said, which it sums up; the top line stays whole in a narrow
    // window whatever the language.
    offlineStatus = new QLabel(tr("Offline"), this);
    offlineStatus->setObjectName(QStringLiteral("offlineStatus"));
    Style::setPill(offlineStatus, Style::Pill::Offline);
    offlineStatus->setToolTip(tr("The service can't be reached. Your changes are kept and will be "
                                 "saved when it is back."));
    offlineStatus->setAccessibleName(tr("Offline"));
    offlineStatus->setAccessibleDescription(offlineStatus->toolTip());
    offlineStatus->hide();
    actionLine->addWidget(offlineStatus, 0, Qt::AlignVCenter);
    // Under the badge, where the eye is after an action, whatever part of the form shows.
    feedbackLabel = new QLabel(this);
    feedbackLabel->setObjectName(QStringLiteral("feedbackLabel"));
    // Carries the service's own texts too: never markup.
    feedbackLabel->setTextFormat(Qt::PlainText);
    feedbackLabel->setWordWrap(true);
    feedbackLabel->setMinimumWidth(120);
    // Its text's width asks for nothing: the actions keep theirs first, it wraps in what is left.
    feedbackLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    feedbackLabel->setAccessibleDescription(tr("Save status"));
    showTone(false);
    actionLine->addWidget(feedbackLabel, 1, Qt::AlignVCenter);
    bar = new ActionBar(this);
    bar->setObjectName(QStringLiteral("formActionBar"));
    responses = namedButton(tr("Responses"), "responsesButton", this);
    bar->addButton(responses);
    duplicate = namedButton(tr("Duplicate"), "duplicateButton", this);
    bar->addButton(duplicate);
    remove = namedButton(tr("Delete"), "deleteButton", this);
    Style::setKind(remove, Style::ButtonKind::Destructive);
    bar->addButton(remove);
    actionLine->addWidget(bar);
    column->addLayout(actionLine);

    shareRow = new QWidget(this);
    shareRow->setObjectName(QStringLiteral("shareRow"));
    auto* shareLayout = new QHBoxLayout(shareRow);
    shareLayout->setContentsMargins(0, 4, 0, 0);
    auto* linkIcon = new QLabel(shareRow);
    linkIcon->setObjectName(QStringLiteral("linkIcon"));
    const auto drawLink = [linkIcon] {
        const int side = linkIcon->fontMetrics().height();
        linkIcon->setPixmap(Style::icon(Style::Icon::Link, Style::Role::SecondaryText)
                                .pixmap(QSize(side, side), linkIcon->devicePixelRatioF()));
    };
    drawLink();
    connect(Style::Theme::instance(), &Style::Theme::changed, linkIcon, drawLink);
    linkIcon->setAccessibleName(tr("Public link"));
    shareLayout->addWidget(linkIcon);
    shareLinkEdit = new QLineEdit(shareRow);
    shareLinkEdit->setObjectName(QStringLiteral("shareLinkEdit"));
    shareLinkEdit->setReadOnly(true);
    shareLinkEdit->setAccessibleName(tr("Public link"));
    shareLinkEdit->setMaxLength(kAnyTextLength);
    Style::setTextRole(shareLinkEdit, Style::TextRole::Link);
    shareLayout->addWidget(shareLinkEdit, 1);
    copyLink = namedButton(tr("Copy link"), "copyLinkButton", shareRow);
    shareLayout->addWidget(copyLink);
    shareRow->hide();
    column->addWidget(shareRow);
}

QList<QWidget*> EditorHeader::formActions() const {
    return {save, responses, publish, duplicate, remove, copyLink};
}

void EditorHeader::renderStatus(bool published, const QString& link) {
    statusBadge->setText(published ? tr("Live") : tr("Draft"));
    Style::setPill(statusBadge, published ? Style::Pill::Live : Style::Pill::Draft);
    publish->setText(published ? tr("Unpublish") : tr("Publish"));
    publish->setAccessibleName(publish->text());
    if (published) {
        shareLinkEdit->setText(link);
        // Like every field the service fills, it shows its start.
        shareLinkEdit->setCursorPosition(0);
        shareRow->show();
    } else {
        shareRow->hide();
    }
}

void EditorHeader::showFeedback(const QString& text, bool failure) {
    showTone(failure);
    feedbackLabel->setText(text);
    placeFeedback();
    // The label's name is its text: a changed name is what screen readers announce.
    QAccessibleEvent changed(feedbackLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void EditorHeader::clearFeedback() {
    showTone(false);
    feedbackLabel->clear();
    placeFeedback();
}

void EditorHeader::setOffline(bool offline) {
    offlineStatus->setVisible(offline);
    placeFeedback();
}

void EditorHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeFeedback();
}

// A message that would take more than two lines beside the actions gets the header's width
// under them instead, so a narrow window or a long language doesn't stack it word by word. The
// room beside is reckoned from what the line's other parts ask for, not from where the message
// is now, so the choice never flips back and forth.
void EditorHeader::placeFeedback() {
    const QMargins margins = column->contentsMargins();
    const int spacing = actionLine->spacing();
    int beside = width() - margins.left() - margins.right() - historyButtons->sizeHint().width() -
                 bar->sizeHint().width() - 2 * spacing;
    if (offlineStatus->isVisibleTo(this))
        beside -= offlineStatus->sizeHint().width() + spacing;
    beside = std::max(beside, feedbackLabel->minimumWidth());
    const int needed = feedbackLabel->fontMetrics().horizontalAdvance(feedbackLabel->text());
    const bool below = needed > 2 * beside;
    if (below == feedbackBelow)
        return;
    feedbackBelow = below;
    // The message's place in the action line: right after the offline badge. Moved under the
    // line, a stretch holds its place.
    const int besideAt = actionLine->indexOf(offlineStatus) + 1;
    if (below) {
        actionLine->removeWidget(feedbackLabel);
        actionLine->insertStretch(besideAt, 1);
        column->insertWidget(column->indexOf(actionLine) + 1, feedbackLabel);
    } else {
        column->removeWidget(feedbackLabel);
        delete actionLine->takeAt(besideAt);
        actionLine->insertWidget(besideAt, feedbackLabel, 1, Qt::AlignVCenter);
    }
}

void EditorHeader::showTone(bool failure) {
    Style::setTextRole(feedbackLabel,
                       failure ? Style::TextRole::Danger : Style::TextRole::Secondary);
}
