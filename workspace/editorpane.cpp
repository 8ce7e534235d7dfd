/*
 * Builds the two pages of the window's right side, a placeholder and the form editor, and ties
 * them to the session's signals. The constructor makes the widgets first, then the form editor
 * that works on them, then the save action and the connections. After that the session drives the
 * pane: its signals switch pages, show feedback, enable actions and mark conflicting questions.
 * When the content is about to be replaced, the user's place is stored in one shared spot, and it
 * is put back once the new content is there.
 */
#include "workspace/editorpane.h"

#include "document/formdocument.h"
#include "service/apiclient.h"
#include "session/formsession.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "workspace/actionbar.h"
#include "workspace/callnotices.h"
#include "workspace/changedtherebar.h"
#include "workspace/editorheader.h"
#include "workspace/editorhistory.h"
#include "workspace/editornavigation.h"
#include "workspace/formeditor.h"
#include "workspace/noquestionshint.h"
#include "workspace/textlength.h"
#include "workspace/wheelguard.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Matches the header's side margins.
constexpr int kEditorMargin = 16;

} // namespace

EditorPane::EditorPane(FormSession* session, EditorHistory* history, CallNotices* notices,
                       const ApiClient* api, QWidget* window)
    : QStackedWidget(window), session(session), api(api), history(history) {
    setObjectName(QStringLiteral("editorStack"));
    wheelGuard = new WheelGuard(this);
    placeholder = new QLabel(this);
    placeholder->setObjectName(QStringLiteral("placeholderLabel"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    Style::setTextRole(placeholder, Style::TextRole::Secondary);
    placeholder->setTextFormat(Qt::PlainText);
    addWidget(placeholder);
    // The order of the two addWidget calls matters: the placeholder becomes page 0 and the editor
    // page 1, the indexes showEditor and editorShown work with. buildEditor also fills the widget
    // members that the form editor is given next, so it can't move below that.
    addWidget(buildEditor(history));
    formEditor =
        new FormEditor(session->document(), history, wheelGuard,
                       {titleEdit, descriptionEdit, fieldsBox,
                        page->findChild<QWidget*>(QStringLiteral("addQuestionButton")), scroll},
                       window);
    // The pane is looked up by the object name buildEditor gives it; a name changed in one place
    // only would pass null here.
    new EditorNavigation(session->document(), formEditor,
                         findChild<QWidget*>(QStringLiteral("editorPane")));
    showPlaceholder(QString());

    save = new QAction(tr("Save changes"), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, session, [session] { session->save(-1); });
    const QString saveTip = QStringLiteral("%1 (%2)").arg(
        tr("Save changes"), save->shortcut().toString(QKeySequence::NativeText));
    saveButton->setToolTip(saveTip);
    QPushButton* headerSave = editorHeader->saveButton();
    headerSave->setToolTip(saveTip);
    connect(headerSave, &QPushButton::clicked, save, &QAction::trigger);

    FormDocument* document = session->document();
    connect(document, &FormDocument::publicationChanged, this, &EditorPane::renderStatus);
    // This is the one place that writes the kept spot. It has to be taken before the replacement,
    // while the focused widget and its text are still the old ones.
    connect(session, &FormSession::aboutToReplaceContent, this, [this] { kept = currentSpot(); });
    connect(session, &FormSession::contentReplaced, this, [this] { returnToSpot(kept); });
    connect(session, &FormSession::opened, this, [this](bool sameForm) {
        // The editor page comes up first, so focus and scroll are applied to a page that is shown.
        // A different form gets a default spot, which names no widget and has scroll 0, so it
        // starts at the top.
        showEditor(true);
        returnToSpot(sameForm ? kept : Spot{});
    });
    connect(session, &FormSession::openFailed, this, [this] {
        showPlaceholder(tr("Couldn't open this form. Check your connection and try again."));
    });
    connect(session, &FormSession::feedback, editorHeader, &EditorHeader::showFeedback);
    connect(session, &FormSession::feedbackCleared, editorHeader, &EditorHeader::clearFeedback);
    connect(session, &FormSession::confirmedChanged, this, &EditorPane::enableFormActions);
    connect(session, &FormSession::savingChanged, this, &EditorPane::enableFormActions);
    // The questions the bar over the form names are marked on their cards too.
    connect(session, &FormSession::changedThereChanged, this, [this] {
        // One question can have several conflicts, so they are gathered under its id: two on the
        // same question give one entry with two texts. Conflicts without a question id have no
        // card to mark and are left out. With no conflicts the empty map is still passed on.
        QHash<QString, QStringList> notes;
        for (const MergeConflict& conflict : this->session->changedThere()) {
            if (!conflict.questionId.isEmpty())
                notes[conflict.questionId] << conflict.what;
        }
        formEditor->markChangedThere(notes);
    });
    // The result tells the caller whether the message was shown: false means that the placeholder
    // is up and nothing was said here.
    notices->tellUnreachable = [this](const QString& what) {
        // The feedback line shows only with a form open.
        if (!editorShown())
            return false;
        editorHeader->showFeedback(
            what + QLatin1Char(' ') +
                tr("The service can't be reached; check your connection and try again."),
            true);
        return true;
    };
}

// The widgets are added in the order they stand on screen. Along the way this sets editorHeader,
// titleEdit and scroll, and through buildPage the members of the page itself.
QWidget* EditorPane::buildEditor(EditorHistory* history) {
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("editorPane"));
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    editorHeader = new EditorHeader(history, pane);
    titleEdit = editorHeader->titleEdit();
    paneLayout->addWidget(editorHeader);
    paneLayout->addWidget(new ChangedThereBar(session, pane));
    // Where the header ends and the scrolling starts.
    auto* rule = new QFrame(pane);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    Style::setSeparator(rule);
    paneLayout->addWidget(rule);

    scroll = new QScrollArea(pane);
    scroll->setObjectName(QStringLiteral("editorScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The keys reach the form's fields; the area itself would be a Tab stop that shows nothing.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes over ownership of the page, which buildPage first parents to this
    // pane.
    scroll->setWidget(buildPage());
    // With the only stretch factor, the scroll area takes the spare height, and what stands above
    // it keeps its own.
    paneLayout->addWidget(scroll, 1);
    return pane;
}

QWidget* EditorPane::buildPage() {
    page = new QWidget(this);
    // Object names in this page are more than labels: currentSpot stores the focused widget's name
    // and returnToSpot searches the page for it, so a focusable widget outside the question rows
    // needs a name of its own.
    page->setObjectName(QStringLiteral("editorPage"));
    // The cards stand on the window's tint, as the form's public page has them.
    page->setBackgroundRole(QPalette::Window);
    // A plain child widget doesn't paint its background role by itself; without this the tint
    // would not be filled in.
    page->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kEditorMargin, Style::kSpaceM, kEditorMargin, Style::kSpaceL);
    layout->setSpacing(Style::kSpaceM);

    // The form's head card, as on its public page: the description under the brand's band.
    auto* head = new QFrame(page);
    head->setObjectName(QStringLiteral("headCard"));
    Style::setCard(head, Style::Card::Head);
    auto* headLayout = new QVBoxLayout(head);
    headLayout->setSpacing(Style::kSpaceXS);
    auto* descriptionHint = new QLabel(tr("Description"), head);
    descriptionHint->setObjectName(QStringLiteral("descriptionHint"));
    Style::setTextRole(descriptionHint, Style::TextRole::Secondary);
    headLayout->addWidget(descriptionHint);
    descriptionEdit = new QLineEdit(head);
    descriptionEdit->setObjectName(QStringLiteral("descriptionEdit"));
    descriptionEdit->setPlaceholderText(tr("Description (optional)"));
    descriptionEdit->setAccessibleName(tr("Description"));
    // QLineEdit cuts text to its maximum length, 32767 characters by default, also when the text
    // is set from code.
    descriptionEdit->setMaxLength(kAnyTextLength);
    descriptionHint->setBuddy(descriptionEdit);
    headLayout->addWidget(descriptionEdit);
    layout->addWidget(head);

    // Left empty here; the constructor hands this box to the form editor.
    fieldsBox = new QWidget(page);
    fieldsBox->setObjectName(QStringLiteral("fieldsBox"));
    auto* fieldsLayout = new QVBoxLayout(fieldsBox);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->setSpacing(Style::kSpaceM);
    layout->addWidget(fieldsBox);
    layout->addWidget(new NoQuestionsHint(session->document(), page));

    QPushButton* addButton = namedButton(tr("+ Add question"), "addQuestionButton", page);
    Style::setKind(addButton, Style::ButtonKind::Secondary);
    // The form editor doesn't exist yet while the page is built, so the lambda reads the member at
    // the click. The save button below does the same with the save action.
    connect(addButton, &QPushButton::clicked, this, [this] { formEditor->addQuestion(); });
    layout->addWidget(addButton, 0, Qt::AlignLeft);

    auto* saveRow = new QHBoxLayout;
    saveButton = namedButton(tr("Save changes"), "saveButton", page);
    Style::setKind(saveButton, Style::ButtonKind::Primary);
    connect(saveButton, &QPushButton::clicked, this, [this] { save->trigger(); });
    saveRow->addWidget(saveButton);
    saveRow->addStretch();
    layout->addLayout(saveRow);
    // The page is stretched to at least the height of the view; this takes up the rest on a short
    // form, so the parts stay together at the top.
    layout->addStretch();
    // A part of the page reached by the keys scrolls into view (the question rows see to their
    // own).
    for (QWidget* part : {static_cast<QWidget*>(descriptionEdit), static_cast<QWidget*>(addButton),
                          static_cast<QWidget*>(saveButton)})
        part->installEventFilter(this);
    return page;
}

// The cast holds because this class installs the filter on widgets only. The event is passed on,
// so the widget still handles its focus as usual.
bool EditorPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        scroll->ensureWidgetVisible(static_cast<QWidget*>(watched));
    return QStackedWidget::eventFilter(watched, event);
}

void EditorPane::showPlaceholder(const QString& text) {
    placeholder->setText(text.isEmpty() ? tr("Select a form on the left, or create a new one.")
                                        : text);
    showEditor(false);
}

void EditorPane::showEditor(bool show) {
    setCurrentIndex(show ? 1 : 0);
}

bool EditorPane::editorShown() const {
    return currentIndex() == 1;
}

// QLineEdit puts the caret at start plus length, so a negative length selects backwards: for
// "Quiz" the call is setSelection(4, -4), with the caret at 0.
void EditorPane::focusTitle() {
    titleEdit->setFocus();
    // All of it selected, so typing replaces it, with the caret at its start: a title wider than
    // the field shows how it begins.
    titleEdit->setSelection(int(titleEdit->text().size()), -int(titleEdit->text().size()));
}

void EditorPane::renderStatus() {
    const FormDocument* document = session->document();
    editorHeader->renderStatus(document->isPublished(), api->shareUrl(document->shareToken()));
}

// Works out the whole state afresh from the session, so it doesn't matter which of
// confirmedChanged and savingChanged arrives first.
void EditorPane::enableFormActions() {
    const bool on = session->isConfirmed();
    for (QWidget* action : editorHeader->formActions())
        action->setEnabled(on);
    saveButton->setEnabled(on);
    save->setEnabled(on);
    // Deleting the form while it is being saved would race the save; it waits for the answer.
    QPushButton* remove = editorHeader->deleteButton();
    const bool saving = session->isSaving();
    // Set after the loop over the form's actions, so this stricter condition has the last word on
    // the delete button.
    remove->setEnabled(on && !saving);
    remove->setToolTip(saving ? tr("Wait until the save has finished") : QString());
}

// The scroll position is taken in any case; the rest keeps its defaults when the focus is outside
// the form.
EditorPane::Spot EditorPane::currentSpot() const {
    Spot spot;
    spot.scroll = scroll->verticalScrollBar()->value();
    const QWidget* focused = QApplication::focusWidget();
    // The title, in the header, is a part of the form too.
    if (!focused || (focused != titleEdit && !page->isAncestorOf(focused)))
        return spot;
    // Names and ids are stored, not pointers, because the widget may be another one after the
    // content is replaced.
    spot.widgetName = focused->objectName();
    spot.questionId = formEditor->questionIdOf(focused);
    spot.option = FormEditor::optionOf(focused);
    if (const auto* line = qobject_cast<const QLineEdit*>(focused)) {
        spot.caret = line->cursorPosition();
        // The anchor is the end of the selection where the caret is not. With characters 2 to 5
        // selected, a caret at 5 gives anchor 2, and a caret at 2 gives anchor 5.
        spot.anchor = line->hasSelectedText()
                          ? (line->selectionStart() == spot.caret ? line->selectionEnd()
                                                                  : line->selectionStart())
                          : spot.caret;
    }
    return spot;
}

// Looks for the widget by question first, then as the title, which lies outside the page, then by
// name in the page. When none is found the focus is left alone and only the scroll position is
// restored.
void EditorPane::returnToSpot(const Spot& spot) {
    QWidget* target = nullptr;
    if (!spot.questionId.isEmpty()) {
        target = formEditor->widgetIn(spot.questionId, spot.widgetName, spot.option);
    } else if (spot.widgetName == titleEdit->objectName()) {
        target = titleEdit;
    } else if (!spot.widgetName.isEmpty()) {
        target = page->findChild<QWidget*>(spot.widgetName);
    }
    if (target) {
        target->setFocus();
        // The caret and the selection stay where they were, within the text now there.
        if (auto* line = qobject_cast<QLineEdit*>(target); line && spot.caret >= 0) {
            // The new text may be shorter. With anchor 2, caret 9 and 6 characters now there, the
            // caret becomes 6 and the call is setSelection(2, 4). A backward selection keeps its
            // direction, since the length is then negative: anchor 5 and caret 2 give -3.
            const int length = int(line->text().size());
            const int anchor = std::min(spot.anchor, length);
            const int caret = std::min(spot.caret, length);
            line->setSelection(anchor, caret - anchor);
        }
    }
    // The scroll range follows the page's new layout.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // This comes last for two reasons. Setting the focus above can scroll the view through
    // eventFilter, and the scroll bar clamps the value to its range: were the range still 0 to
    // 300, a stored 900 would end up as 300.
    scroll->verticalScrollBar()->setValue(spot.scroll);
}
