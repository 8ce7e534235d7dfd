#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "profile/profilemenu.h"
#include "style/buttonstyles.h"
#include "style/colors.h"
#include "workspace/actionbar.h"
#include "workspace/editorhistory.h"
#include "workspace/formeditor.h"
#include "workspace/inputhold.h"
#include "workspace/textlength.h"
#include "workspace/wheelguard.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSizePolicy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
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

QPushButton* namedButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    return button;
}

// The window's size when it first opens: roomy, yet never larger than nine tenths of the screen.
QSize firstSize(const QScreen* screen) {
    const QSize wanted(1080, 720);
    if (!screen)
        return wanted;
    return wanted.boundedTo(screen->availableSize() * 0.9);
}

// Rows as wide as the list, whatever their text: a long title ends in "…" instead of widening the
// list behind a sideways scroll bar.
class ListWidthDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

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

// "Save changes (Ctrl+S)": a tooltip that teaches the action's shortcut.
QString withShortcut(const QString& text, const QAction* action) {
    return QStringLiteral("%1 (%2)").arg(text,
                                         action->shortcut().toString(QKeySequence::NativeText));
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // "[*]" is where the unsaved-edits mark shows.
    setWindowTitle(tr("Vellora[*]"));
    resize(firstSize(screen()));
    wheelGuard = new WheelGuard(this);
    document = new FormDocument(this);
    document->setObjectName(QStringLiteral("formDocument"));
    history = new EditorHistory(document, this);
    drafts = new FormDrafts(document, this, this);
    reconnect = new ReconnectSchedule(this);
    connect(reconnect, &ReconnectSchedule::retryDue, this, &MainWindow::retryWhenDue);
    listReconnect = new ReconnectSchedule(this);
    connect(listReconnect, &ReconnectSchedule::retryDue, this, [this] {
        if (busy || QApplication::activeModalWidget())
            listReconnect->failed();
        else
            retryList();
    });
    connect(document, &FormDocument::modifiedChanged, this, &MainWindow::setWindowModified);
    connect(document, &FormDocument::publicationChanged, this, &MainWindow::renderStatus);
    // The restored content is where undo starts: it must not take the draft back.
    connect(drafts, &FormDrafts::restored, history, &EditorHistory::clear);

    QToolBar* toolbar = addToolBar(QStringLiteral("top"));
    toolbar->setMovable(false);
    toolbar->setStyleSheet(
        QStringLiteral(
            // Only the toolbar's own labels: the profile menu below it keeps the menu's colours.
            "QToolBar{background:%1;spacing:8px;padding:4px 10px;} QToolBar > QLabel{color:white;}")
            .arg(QLatin1String(Colors::kBrand)));
    toolbar->addWidget(new QLabel(
        QStringLiteral("<b style='font-size:15px;'>%1</b>").arg(tr("Vellora")), toolbar));
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    accountButton = ProfileMenu::makeButton(this, QStringLiteral("Forms"), QStringLiteral("forms"));
    toolbar->addWidget(accountButton);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    setCentralWidget(splitter);
    splitter->addWidget(buildListPanel());

    editorStack = new QStackedWidget(splitter);
    editorStack->setObjectName(QStringLiteral("editorStack"));
    placeholderLabel = new QLabel(editorStack);
    placeholderLabel->setObjectName(QStringLiteral("placeholderLabel"));
    placeholderLabel->setAlignment(Qt::AlignCenter);
    placeholderLabel->setWordWrap(true);
    placeholderLabel->setStyleSheet(QStringLiteral("color:#9AA0AC;"));
    placeholderLabel->setTextFormat(Qt::PlainText);
    editorStack->addWidget(placeholderLabel);
    QWidget* editorPane = buildEditorPane();
    editor = new FormEditor(document, history, wheelGuard,
                            {titleEdit, descriptionEdit, fieldsBox,
                             editorPage->findChild<QWidget*>(QStringLiteral("addQuestionButton")),
                             editorScroll},
                            this);
    editorStack->addWidget(editorPane);
    splitter->addWidget(editorStack);
    splitter->setSizes({260, 820});
    showPlaceholder(QString());

    saveAction = new QAction(tr("Save changes"), this);
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, [this] { save(-1); });
    addAction(saveAction);
    newAction = new QAction(tr("+ New form"), this);
    newAction->setShortcut(QKeySequence::New);
    connect(newAction, &QAction::triggered, this, &MainWindow::doNew);
    addAction(newAction);
    auto* reloadAction = new QAction(tr("Reload the list"), this);
    reloadAction->setShortcut(QKeySequence::Refresh);
    connect(reloadAction, &QAction::triggered, this, [this] {
        if (!busy)
            retryList();
    });
    addAction(reloadAction);
    newFormButton->setToolTip(withShortcut(tr("New form"), newAction));
    if (auto* saveButton = findChild<QPushButton*>(QStringLiteral("saveButton")))
        saveButton->setToolTip(withShortcut(tr("Save changes"), saveAction));
    formList->setToolTip(withShortcut(tr("Your forms"), reloadAction));
    refreshListButton->setToolTip(withShortcut(tr("Reload the list"), reloadAction));

    refresh(QString());
    // Signed in, the user starts from the forms, not from the account menu.
    focusList();
}

MainWindow::~MainWindow() = default;

void MainWindow::setRetryIntervals(ReconnectSchedule::Intervals intervals) {
    reconnect->setIntervals(intervals);
    listReconnect->setIntervals(intervals);
}

QWidget* MainWindow::buildListPanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 8);

    newFormButton = namedButton(tr("+ New form"), "newFormButton", panel);
    newFormButton->setStyleSheet(ButtonStyles::filled(Colors::kBrand));
    connect(newFormButton, &QPushButton::clicked, this, &MainWindow::doNew);
    layout->addWidget(newFormButton, 0);

    listFilter = new QLineEdit(panel);
    listFilter->setObjectName(QStringLiteral("listFilter"));
    listFilter->setPlaceholderText(tr("Filter by title"));
    listFilter->setAccessibleName(tr("Filter forms by title"));
    listFilter->setToolTip(tr("Filter forms by title (Esc clears)"));
    listFilter->setClearButtonEnabled(true);
    listFilter->setMaxLength(kAnyTextLength);
    connect(listFilter, &QLineEdit::textChanged, this, &MainWindow::filterList);
    auto* clearFilter = new QAction(listFilter);
    clearFilter->setShortcut(Qt::Key_Escape);
    clearFilter->setShortcutContext(Qt::WidgetShortcut);
    connect(clearFilter, &QAction::triggered, listFilter, &QLineEdit::clear);
    listFilter->addAction(clearFilter);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(listFilter, 1);
    refreshListButton = new QToolButton(panel);
    refreshListButton->setObjectName(QStringLiteral("refreshListButton"));
    refreshListButton->setText(QStringLiteral("↻"));
    refreshListButton->setAccessibleName(tr("Reload the list"));
    connect(refreshListButton, &QToolButton::clicked, this, [this] {
        if (!busy)
            retryList();
    });
    filterRow->addWidget(refreshListButton);
    layout->addLayout(filterRow);

    // Above the list: a failed reload keeps the list it had and says so here.
    listMessageBox = new QWidget(panel);
    auto* messageLayout = new QVBoxLayout(listMessageBox);
    messageLayout->setContentsMargins(0, 8, 0, 8);
    listMessage = new QLabel(listMessageBox);
    listMessage->setObjectName(QStringLiteral("listMessage"));
    listMessage->setAlignment(Qt::AlignCenter);
    listMessage->setWordWrap(true);
    listMessage->setTextFormat(Qt::PlainText);
    listMessage->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(Colors::kMutedText)));
    messageLayout->addWidget(listMessage);
    retryButton = namedButton(tr("Retry"), "retryButton", listMessageBox);
    connect(retryButton, &QPushButton::clicked, this, &MainWindow::retryList);
    messageLayout->addWidget(retryButton, 0, Qt::AlignHCenter);
    listMessageBox->hide();
    layout->addWidget(listMessageBox, 0);

    noMatchLabel = new QLabel(panel);
    noMatchLabel->setObjectName(QStringLiteral("noMatchLabel"));
    noMatchLabel->setAlignment(Qt::AlignCenter);
    noMatchLabel->setWordWrap(true);
    noMatchLabel->setTextFormat(Qt::PlainText);
    noMatchLabel->setStyleSheet(QStringLiteral("color:%1;").arg(QLatin1String(Colors::kMutedText)));
    noMatchLabel->hide();
    layout->addWidget(noMatchLabel, 0);

    formList = new QListWidget(panel);
    formList->setObjectName(QStringLiteral("formList"));
    formList->setAccessibleName(tr("Forms"));
    // The arrow keys pass rows without fetching each form: a row opens on a click, on Enter, or
    // once the keys rest on it.
    listOpenTimer = new QTimer(this);
    listOpenTimer->setSingleShot(true);
    listOpenTimer->setInterval(400);
    connect(listOpenTimer, &QTimer::timeout, this, &MainWindow::openCurrentListRow);
    connect(formList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            listOpenTimer->start();
    });
    connect(formList, &QListWidget::itemClicked, this, &MainWindow::openCurrentListRow);
    connect(formList, &QListWidget::itemActivated, this, &MainWindow::openCurrentListRow);
    // Titles end in "…" where the panel is narrow; the tooltip holds the whole title.
    formList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formList->setTextElideMode(Qt::ElideRight);
    formList->setWordWrap(false);
    formList->setItemDelegate(new ListWidthDelegate(formList));
    layout->addWidget(formList, 1);
    // Keeps the messages at the top while the list is hidden.
    layout->addStretch(0);
    return panel;
}

// The editor: a header that stays at the top (status, what the last action did, the form's
// actions and its public link), over the form's content, which scrolls.
QWidget* MainWindow::buildEditorPane() {
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("editorPane"));
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    paneLayout->addWidget(buildEditorHeader());
    // Where the header ends and the scrolling starts.
    auto* rule = new QFrame(pane);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setStyleSheet(QStringLiteral("color:#E3E1E8;"));
    paneLayout->addWidget(rule);

    editorScroll = new QScrollArea(pane);
    editorScroll->setObjectName(QStringLiteral("editorScroll"));
    editorScroll->setWidgetResizable(true);
    editorScroll->setFrameShape(QFrame::NoFrame);
    editorScroll->setWidget(buildEditorPage());
    paneLayout->addWidget(editorScroll, 1);
    return pane;
}

QWidget* MainWindow::buildEditorHeader() {
    editorHeader = new QWidget(this);
    editorHeader->setObjectName(QStringLiteral("editorHeader"));
    auto* layout = new QVBoxLayout(editorHeader);
    layout->setContentsMargins(kEditorMargin, 12, kEditorMargin, 4);

    auto* statusLine = new QHBoxLayout;
    statusBadge = new QLabel(tr("Draft"), editorHeader);
    statusBadge->setObjectName(QStringLiteral("statusBadge"));
    statusBadge->setStyleSheet(QLatin1String(kBadgeDraftStyle));
    statusBadge->setAccessibleDescription(tr("Form status"));
    statusLine->addWidget(statusBadge, 0, Qt::AlignTop);
    offlineStatus = new QLabel(tr("Offline"), editorHeader);
    offlineStatus->setObjectName(QStringLiteral("offlineStatus"));
    offlineStatus->setStyleSheet(QLatin1String(kBadgeOfflineStyle));
    offlineStatus->setToolTip(tr("The service can't be reached. Your changes are kept and will be "
                                 "saved when it is back."));
    offlineStatus->setAccessibleName(tr("Offline"));
    offlineStatus->setAccessibleDescription(offlineStatus->toolTip());
    offlineStatus->hide();
    statusLine->addWidget(offlineStatus, 0, Qt::AlignTop);
    // Next to the badge, where the eye is after an action, whatever part of the form shows.
    feedbackLabel = new QLabel(editorHeader);
    feedbackLabel->setObjectName(QStringLiteral("feedbackLabel"));
    // Carries the service's own texts too: never markup.
    feedbackLabel->setTextFormat(Qt::PlainText);
    feedbackLabel->setWordWrap(true);
    feedbackLabel->setMinimumWidth(120);
    feedbackLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    feedbackLabel->setAccessibleDescription(tr("Save status"));
    showFeedbackTone(false);
    statusLine->addWidget(feedbackLabel, 1, Qt::AlignVCenter);
    layout->addLayout(statusLine);

    auto* actionLine = new QHBoxLayout;
    actionLine->addWidget(history->makeButtons(editorHeader));
    actionLine->addStretch();
    formActionBar = new ActionBar(editorHeader);
    formActionBar->setObjectName(QStringLiteral("formActionBar"));
    responsesButton = namedButton(tr("Responses"), "responsesButton", editorHeader);
    connect(responsesButton, &QPushButton::clicked, this, &MainWindow::showResponses);
    formActionBar->addButton(responsesButton);
    publishButton = namedButton(tr("Publish"), "publishButton", editorHeader);
    connect(publishButton, &QPushButton::clicked, this, &MainWindow::doPublishToggle);
    formActionBar->addButton(publishButton);
    QPushButton* duplicateButton = namedButton(tr("Duplicate"), "duplicateButton", editorHeader);
    connect(duplicateButton, &QPushButton::clicked, this, &MainWindow::doDuplicate);
    formActionBar->addButton(duplicateButton);
    QPushButton* deleteButton = namedButton(tr("Delete"), "deleteButton", editorHeader);
    deleteButton->setStyleSheet(ButtonStyles::coloured(Colors::kDanger));
    connect(deleteButton, &QPushButton::clicked, this, &MainWindow::doDelete);
    formActionBar->addButton(deleteButton);
    actionLine->addWidget(formActionBar, 1);
    layout->addLayout(actionLine);
    formActions = {responsesButton, publishButton, duplicateButton, deleteButton};

    shareRow = new QWidget(editorHeader);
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
    QPushButton* copyButton = namedButton(tr("Copy link"), "copyLinkButton", shareRow);
    connect(copyButton, &QPushButton::clicked, this, &MainWindow::copyLink);
    formActions.append(copyButton);
    shareLayout->addWidget(copyButton);
    shareRow->hide();
    layout->addWidget(shareRow);
    return editorHeader;
}

QWidget* MainWindow::buildEditorPage() {
    editorPage = new QWidget(this);
    editorPage->setObjectName(QStringLiteral("editorPage"));
    auto* layout = new QVBoxLayout(editorPage);
    layout->setContentsMargins(kEditorMargin, 8, kEditorMargin, 16);

    titleEdit = new QLineEdit(editorPage);
    titleEdit->setObjectName(QStringLiteral("titleEdit"));
    titleEdit->setPlaceholderText(tr("Form title"));
    titleEdit->setAccessibleName(tr("Form title"));
    titleEdit->setMaxLength(kAnyTextLength);
    titleEdit->setStyleSheet(QStringLiteral("font-size:18px;font-weight:600;padding:6px;"));
    layout->addWidget(titleEdit);

    descriptionEdit = new QLineEdit(editorPage);
    descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));
    descriptionEdit->setPlaceholderText(tr("Description (optional)"));
    descriptionEdit->setAccessibleName(tr("Description"));
    descriptionEdit->setMaxLength(kAnyTextLength);
    layout->addWidget(descriptionEdit);

    fieldsBox = new QWidget(editorPage);
    fieldsBox->setObjectName(QStringLiteral("fieldsBox"));
    auto* fieldsLayout = new QVBoxLayout(fieldsBox);
    fieldsLayout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(fieldsBox);
    rowsHold = new InputHold(fieldsBox);

    QPushButton* addButton = namedButton(tr("+ Add question"), "addQuestionButton", editorPage);
    addButton->setStyleSheet(ButtonStyles::coloured(Colors::kBrand));
    connect(addButton, &QPushButton::clicked, this, [this] { editor->addQuestion(); });
    layout->addWidget(addButton, 0, Qt::AlignLeft);

    auto* saveRow = new QHBoxLayout;
    QPushButton* saveButton = namedButton(tr("Save changes"), "saveButton", editorPage);
    saveButton->setStyleSheet(ButtonStyles::filled(Colors::kBrand));
    connect(saveButton, &QPushButton::clicked, this, [this] { save(-1); });
    formActions.append(saveButton);
    saveRow->addWidget(saveButton);
    saveRow->addStretch();
    layout->addLayout(saveRow);
    layout->addStretch();
    return editorPage;
}

QString MainWindow::currentId() const {
    return document->id();
}

bool MainWindow::formIsOurs() const {
    return document->isOpen() && formActionsOn;
}

void MainWindow::renderStatus() {
    const bool published = document->isPublished();
    statusBadge->setText(published ? tr("Live") : tr("Draft"));
    statusBadge->setStyleSheet(QLatin1String(published ? kBadgeLiveStyle : kBadgeDraftStyle));
    publishButton->setText(published ? tr("Unpublish") : tr("Publish"));
    publishButton->setAccessibleName(publishButton->text());
    if (published) {
        shareLinkEdit->setText(api.shareUrl(document->shareToken()));
        // Like every field the service fills, it shows its start.
        shareLinkEdit->setCursorPosition(0);
        shareRow->show();
    } else {
        shareRow->hide();
    }
}

void MainWindow::showFeedback(const QString& text) {
    showFeedbackTone(false);
    announceFeedback(text);
}

void MainWindow::showFailure(const QString& text) {
    showFeedbackTone(true);
    announceFeedback(text);
}

void MainWindow::clearFeedback() {
    showFeedbackTone(false);
    feedbackLabel->clear();
}

void MainWindow::showFeedbackTone(bool failure) {
    feedbackLabel->setStyleSheet(
        QStringLiteral("color:%1;%2")
            .arg(QLatin1String(failure ? Colors::kDanger : Colors::kMutedText),
                 failure ? QStringLiteral("font-weight:600;") : QString()));
}

void MainWindow::announceFeedback(const QString& text) {
    feedbackLabel->setText(text);
    // The label's name is its text: a changed name is what screen readers announce.
    QAccessibleEvent changed(feedbackLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void MainWindow::showEditor(bool show) {
    editorStack->setCurrentIndex(show ? 1 : 0);
}

// The placeholder page with text, or with the usual hint when text is empty.
void MainWindow::showPlaceholder(const QString& text) {
    placeholderLabel->setText(text.isEmpty() ? tr("Select a form on the left, or create a new one.")
                                             : text);
    showEditor(false);
}

// While a call waits, everything that could start another call, or change what the call is
// about, is held back.
void MainWindow::holdBack(bool hold) {
    newFormButton->setEnabled(!hold);
    formList->setEnabled(!hold);
    retryButton->setEnabled(!hold);
    refreshListButton->setEnabled(!hold);
    // The focus leaves the editor for the call (it comes back when the call ends): a disabled
    // control would hand it on along the tab chain, scrolling the page to wherever that leads.
    QWidget* focused = focusWidget();
    if (hold && focused && editorPage->isAncestorOf(focused))
        focused->clearFocus();
    // The question rows are held as a whole, since disabling each of their controls costs time
    // in the number of questions; the editor's other parts are disabled (the form actions stay
    // off while they are off).
    rowsHold->hold(hold);
    history->setHeld(hold);
    auto parts = editorPage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Of the header, the parts one acts on; its labels keep their colours.
    parts << editorHeader->findChild<QWidget*>(QStringLiteral("historyButtons")) << shareRow;
    for (QWidget* part : std::as_const(parts)) {
        if (part != fieldsBox && !formActions.contains(part))
            part->setEnabled(!hold);
    }
    for (QWidget* action : std::as_const(formActions))
        action->setEnabled(!hold && formActionsOn);
    saveAction->setEnabled(!hold && formActionsOn);
    newAction->setEnabled(!hold);
    ProfileMenu::holdServiceEntries(accountButton, hold);
}

void MainWindow::enableFormActions(bool enable) {
    formActionsOn = enable;
    for (QWidget* action : std::as_const(formActions))
        action->setEnabled(enable && !busy);
    saveAction->setEnabled(enable && !busy);
}
