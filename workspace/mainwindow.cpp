#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "profile/profilemenu.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "session/servicecalls.h"
#include "style/looks.h"
#include "workspace/callnotices.h"
#include "workspace/editorheader.h"
#include "workspace/editorhistory.h"
#include "workspace/editorpane.h"
#include "workspace/formactions.h"
#include "workspace/formlistpanel.h"
#include "workspace/responsesopener.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSizePolicy>
#include <QSplitter>
#include <QToolBar>

#include <memory>

namespace {

// The window's size when it first opens: roomy, yet never larger than nine tenths of the screen.
QSize firstSize(const QScreen* screen) {
    const QSize wanted(1080, 720);
    if (!screen)
        return wanted;
    return wanted.boundedTo(screen->availableSize() * 0.9);
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), calls(new ServiceCalls(this)), notices(new CallNotices(calls, this)),
      prompts(this), listModel(new FormListModel(this)),
      session(new FormSession(&api, calls, listModel, this)) {
    // "[*]" is where the unsaved-edits mark shows.
    setWindowTitle(tr("Vellora[*]"));
    resize(firstSize(screen()));
    FormDocument* document = session->document();
    history = new EditorHistory(document, this);
    session->setPrompts(&prompts);
    session->setHistory(history);
    connect(document, &FormDocument::modifiedChanged, this, &MainWindow::setWindowModified);

    QToolBar* toolbar = addToolBar(QStringLiteral("top"));
    toolbar->setMovable(false);
    // The brand bar of the visual system (style/): its own labels in white, the profile menu
    // below it in the menu's colours.
    Style::setBrandBar(toolbar);
    toolbar->addWidget(new QLabel(
        QStringLiteral("<b style='font-size:15px;'>%1</b>").arg(tr("Vellora")), toolbar));
    auto* spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    accountButton = ProfileMenu::makeButton(this, QStringLiteral("Forms"), QStringLiteral("forms"));
    toolbar->addWidget(accountButton);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    setCentralWidget(splitter);
    listPanel = new FormListPanel(listModel, session, calls, splitter);
    splitter->addWidget(listPanel);
    editorPane = new EditorPane(session, history, notices, &api, this);
    splitter->addWidget(editorPane);
    splitter->setSizes({260, 820});
    actions = new FormActions(session, listPanel, editorPane, notices, &prompts, this);
    responses = new ResponsesOpener(session, editorPane, notices, this);

    // The parts meet here.
    connect(listPanel, &FormListPanel::openRequested, session, &FormSession::openForm);
    connect(session, &FormSession::opened, listPanel,
            [this] { listPanel->selectRow(session->currentId()); });
    // Saves waiting for the service show in the list and in the header, whichever form is open.
    connect(session, &FormSession::waitingChanged, listModel, &FormListModel::setWaiting);
    connect(session, &FormSession::waitingChanged, editorPane->header(),
            [this](const QStringList& ids) { editorPane->header()->setOffline(!ids.isEmpty()); });
    calls->reloadAfterSignIn = [this](const std::function<void(bool)>& done) {
        listPanel->reloadAfterSignIn(done);
    };
    // The account may be another one now: the menu's header follows it.
    connect(calls, &ServiceCalls::signedInAgain, this,
            [this] { ProfileMenu::refreshAccount(this, accountButton); });
    EditorHeader* header = editorPane->header();
    connect(header->responsesButton(), &QPushButton::clicked, responses, &ResponsesOpener::show);
    connect(header->publishButton(), &QPushButton::clicked, actions, &FormActions::togglePublish);
    connect(header->duplicateButton(), &QPushButton::clicked, actions, &FormActions::duplicateForm);
    connect(header->deleteButton(), &QPushButton::clicked, actions, &FormActions::deleteForm);
    connect(listPanel, &FormListPanel::deleteRequested, actions, &FormActions::deleteForm);
    connect(header->copyLinkButton(), &QPushButton::clicked, actions, &FormActions::copyLink);

    auto* newAction = new QAction(tr("+ New form"), this);
    newAction->setShortcut(QKeySequence::New);
    connect(newAction, &QAction::triggered, actions, &FormActions::createForm);
    QPushButton* newFormButton = listPanel->newFormButton();
    connect(newFormButton, &QPushButton::clicked, newAction, &QAction::trigger);
    newFormButton->setToolTip(QStringLiteral("%1 (%2)").arg(
        tr("New form"), newAction->shortcut().toString(QKeySequence::NativeText)));
    // The desktop's Quit: closing asks what closing asks.
    auto* quitAction = new QAction(tr("Quit"), this);
    // Ctrl+Q also where the platform names no Quit keys.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!quitKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quitAction->setShortcuts(quitKeys);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    addActions({editorPane->saveAction(), newAction, listPanel->reloadAction(), quitAction});

    // The list and the account (asked for by the account button above) go out side by side.
    refresh(QString());
    // Signed in, the user starts from the forms, not from the account menu.
    listPanel->focusList();
}

MainWindow::~MainWindow() = default;

void MainWindow::refresh(const QString& selectId) {
    listPanel->refresh(selectId);
}

void MainWindow::openForm(const QString& id) {
    session->openForm(id);
}

void MainWindow::save(int publish) {
    session->save(publish);
}

void MainWindow::doPublishToggle() {
    actions->togglePublish();
}

void MainWindow::doNew() {
    actions->createForm();
}

void MainWindow::doDelete() {
    actions->deleteForm();
}

void MainWindow::doDuplicate() {
    actions->duplicateForm();
}

void MainWindow::showResponses() {
    responses->show();
}

void MainWindow::setRetryIntervals(ReconnectSchedule::Intervals intervals) {
    session->setRetryIntervals(intervals);
    listPanel->setRetryIntervals(intervals);
}

void MainWindow::whenReadyToSignOut(const std::function<void()>& go) {
    if (session->isSaving()) {
        notices->tellToWait();
        return;
    }
    session->whenReadyToQuit([this, go] {
        // Signing out closes this window next; the edits the user chose to drop are not asked
        // about a second time.
        FormDocument* document = session->document();
        if (session->hasUnsavedEdits() && !session->leftInDrafts())
            document->markSaved(document->content());
        mayClose = true;
        go();
    });
}

void MainWindow::signInAfterExpiry(const std::function<void(bool signedIn)>& done) {
    calls->signInAgain(
        [done](ServiceCalls::SignIn outcome) { done(outcome != ServiceCalls::SignIn::Cancelled); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayClose) {
        event->accept();
        return;
    }
    // Closing while a save is under way would end the program under it.
    if (session->isSaving()) {
        event->ignore();
        notices->tellToWait();
        return;
    }
    // Answered at once unless a save goes on the way; then the window closes once it is done.
    auto answeredNow = std::make_shared<bool>(true);
    auto ready = std::make_shared<bool>(false);
    session->whenReadyToQuit([this, answeredNow, ready] {
        if (*answeredNow) {
            *ready = true;
            return;
        }
        mayClose = true;
        close();
    });
    *answeredNow = false;
    if (*ready)
        event->accept();
    else
        event->ignore();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::WindowStateChange)
        return;
    const bool inFront = isActiveWindow() && !isMinimized();
    if (event->type() == QEvent::ActivationChange && inFront)
        listPanel->reloadIfStale();
    // Changes made elsewhere are looked for only while the user can see them arrive.
    session->setWatching(inFront);
}
