#include "workspace/editorheader.h"

#include "style/buttonstyles.h"
#include "style/colors.h"
#include "workspace/actionbar.h"
#include "workspace/editorhistory.h"
#include "workspace/textlength.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kBadgeDraftStyle =
    "background:#F0EEF7;color:#7C7C8A;border-radius:12px;padding:4px 12px;";
const char* const kBadgeOfflineStyle =
    "background:#FDF1E3;color:#9A5B00;border-radius:12px;padding:4px 12px;";
const char* const kBadgeLiveStyle =
    "background:#E7F7EE;color:#128A4B;border-radius:12px;padding:4px 12px;";

// The editor's side margins, header and page alike; small enough to leave a question row room
// in a 640 pixel window.
constexpr int kEditorMargin = 16;

// A chain link, drawn: fonts lack the emoji, and the icon theme may have no link icon.
QPixmap linkPixmap(const QWidget* label) {
    const int side = label->fontMetrics().height();
    const QIcon themed = QIcon::fromTheme(QStringLiteral("insert-link"));
    if (!themed.isNull())
        return themed.pixmap(QSize(side, side), label->devicePixelRatioF());
    QPixmap pixmap(QSize(side, side) * label->devicePixelRatioF());
    pixmap.setDevicePixelRatio(label->devicePixelRatioF());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QLatin1String(Colors::kMutedText)), side / 9.0));
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(-45);
    // Two links, overlapping in the middle.
    const qreal length = side * 0.55;
    const qreal thickness = side * 0.32;
    for (const qreal at : {-length * 0.35, length * 0.35}) {
        painter.drawRoundedRect(QRectF(at - length / 2, -thickness / 2, length, thickness),
                                thickness / 2, thickness / 2);
    }
    return pixmap;
}

} // namespace

QPushButton* namedButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    return button;
}

EditorHeader::EditorHeader(EditorHistory* history, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("editorHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kEditorMargin, 12, kEditorMargin, 4);

    auto* statusLine = new QHBoxLayout;
    statusBadge = new QLabel(tr("Draft"), this);
    statusBadge->setObjectName(QStringLiteral("statusBadge"));
    statusBadge->setStyleSheet(QLatin1String(kBadgeDraftStyle));
    statusBadge->setAccessibleDescription(tr("Form status"));
    statusLine->addWidget(statusBadge, 0, Qt::AlignTop);
    offlineStatus = new QLabel(tr("Offline"), this);
    offlineStatus->setObjectName(QStringLiteral("offlineStatus"));
    offlineStatus->setStyleSheet(QLatin1String(kBadgeOfflineStyle));
    offlineStatus->setToolTip(tr("The service can't be reached. Your changes are kept and will be "
                                 "saved when it is back."));
    offlineStatus->setAccessibleName(tr("Offline"));
    offlineStatus->setAccessibleDescription(offlineStatus->toolTip());
    offlineStatus->hide();
    statusLine->addWidget(offlineStatus, 0, Qt::AlignTop);
    // Next to the badge, where the eye is after an action, whatever part of the form shows.
    feedbackLabel = new QLabel(this);
    feedbackLabel->setObjectName(QStringLiteral("feedbackLabel"));
    // Carries the service's own texts too: never markup.
    feedbackLabel->setTextFormat(Qt::PlainText);
    feedbackLabel->setWordWrap(true);
    feedbackLabel->setMinimumWidth(120);
    feedbackLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    feedbackLabel->setAccessibleDescription(tr("Save status"));
    showTone(false);
    statusLine->addWidget(feedbackLabel, 1, Qt::AlignVCenter);
    layout->addLayout(statusLine);

    auto* actionLine = new QHBoxLayout;
    historyButtons = history->makeButtons(this);
    actionLine->addWidget(historyButtons);
    actionLine->addStretch();
    bar = new ActionBar(this);
    bar->setObjectName(QStringLiteral("formActionBar"));
    responses = namedButton(tr("Responses"), "responsesButton", this);
    bar->addButton(responses);
    publish = namedButton(tr("Publish"), "publishButton", this);
    bar->addButton(publish);
    duplicate = namedButton(tr("Duplicate"), "duplicateButton", this);
    bar->addButton(duplicate);
    remove = namedButton(tr("Delete"), "deleteButton", this);
    remove->setStyleSheet(ButtonStyles::coloured(Colors::kDanger));
    bar->addButton(remove);
    actionLine->addWidget(bar, 1);
    layout->addLayout(actionLine);

    shareRow = new QWidget(this);
    shareRow->setObjectName(QStringLiteral("shareRow"));
    auto* shareLayout = new QHBoxLayout(shareRow);
    shareLayout->setContentsMargins(0, 4, 0, 0);
    auto* linkIcon = new QLabel(shareRow);
    linkIcon->setObjectName(QStringLiteral("linkIcon"));
    linkIcon->setPixmap(linkPixmap(linkIcon));
    linkIcon->setAccessibleName(tr("Public link"));
    shareLayout->addWidget(linkIcon);
    shareLinkEdit = new QLineEdit(shareRow);
    shareLinkEdit->setObjectName(QStringLiteral("shareLinkEdit"));
    shareLinkEdit->setReadOnly(true);
    shareLinkEdit->setAccessibleName(tr("Public link"));
    shareLinkEdit->setMaxLength(kAnyTextLength);
    shareLayout->addWidget(shareLinkEdit, 1);
    copyLink = namedButton(tr("Copy link"), "copyLinkButton", shareRow);
    shareLayout->addWidget(copyLink);
    shareRow->hide();
    layout->addWidget(shareRow);
}

QList<QWidget*> EditorHeader::formActions() const {
    return {responses, publish, duplicate, remove, copyLink};
}

void EditorHeader::renderStatus(bool published, const QString& link) {
    statusBadge->setText(published ? tr("Live") : tr("Draft"));
    statusBadge->setStyleSheet(QLatin1String(published ? kBadgeLiveStyle : kBadgeDraftStyle));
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
    // The label's name is its text: a changed name is what screen readers announce.
    QAccessibleEvent changed(feedbackLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void EditorHeader::clearFeedback() {
    showTone(false);
    feedbackLabel->clear();
}

void EditorHeader::setOffline(bool offline) {
    offlineStatus->setVisible(offline);
}

void EditorHeader::showTone(bool failure) {
    feedbackLabel->setStyleSheet(
        QStringLiteral("color:%1;%2")
            .arg(QLatin1String(failure ? Colors::kDanger : Colors::kMutedText),
                 failure ? QStringLiteral("font-weight:600;") : QString()));
}
