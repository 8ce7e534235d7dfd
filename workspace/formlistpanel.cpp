#include "workspace/formlistpanel.h"

#include "document/formdocument.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "style/emptystate.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "workspace/callnotices.h"
#include "workspace/editorheader.h"
#include "workspace/formlistdelegate.h"
#include "workspace/textlength.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// "Reload the list (F5)": a tooltip that teaches the action's shortcut.
QString withShortcut(const QString& text, const QAction* action) {
    return QStringLiteral("%1 (%2)").arg(text,
                                         action->shortcut().toString(QKeySequence::NativeText));
}

} // namespace

FormListPanel::FormListPanel(FormListModel* model, FormSession* session, ServiceCalls* calls,
                             QWidget* parent)
    : QWidget(parent), model(model), session(session), calls(calls) {
    setObjectName(QStringLiteral("formListPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    newButton = namedButton(tr("+ New form"), "newFormButton", this);
    Style::setKind(newButton, Style::ButtonKind::Secondary);
    layout->addWidget(newButton, 0);

    listFilter = new QLineEdit(this);
    listFilter->setObjectName(QStringLiteral("listFilter"));
    listFilter->setPlaceholderText(tr("Filter by title"));
    listFilter->setAccessibleName(tr("Filter forms by title"));
    listFilter->setToolTip(tr("Filter forms by title (Esc clears)"));
    listFilter->setClearButtonEnabled(true);
    listFilter->setMaxLength(kAnyTextLength);
    // As high as the button beside it.
    listFilter->setMinimumHeight(Style::kButtonHeight);
    connect(listFilter, &QLineEdit::textChanged, this, &FormListPanel::filter);
    auto* clearFilter = new QAction(listFilter);
    clearFilter->setShortcut(Qt::Key_Escape);
    clearFilter->setShortcutContext(Qt::WidgetShortcut);
    connect(clearFilter, &QAction::triggered, listFilter, &QLineEdit::clear);
    listFilter->addAction(clearFilter);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(listFilter, 1);
    reload = new QAction(tr("Reload the list"), this);
    reload->setShortcut(QKeySequence::Refresh);
    connect(reload, &QAction::triggered, this, &FormListPanel::retry);
    refreshButton = new QToolButton(this);
    refreshButton->setObjectName(QStringLiteral("refreshListButton"));
    refreshButton->setText(QStringLiteral("↻"));
    refreshButton->setIcon(Style::icon(Style::Icon::Refresh));
    Style::setKind(refreshButton, Style::ButtonKind::Quiet);
    refreshButton->setAccessibleName(tr("Reload the list"));
    refreshButton->setToolTip(withShortcut(tr("Reload the list"), reload));
    connect(refreshButton, &QToolButton::clicked, reload, &QAction::trigger);
    filterRow->addWidget(refreshButton);
    layout->addLayout(filterRow);

    // Above the list: a failed reload keeps the list it had and says so here.
    messageBox = new QWidget(this);
    auto* messageLayout = new QVBoxLayout(messageBox);
    messageLayout->setContentsMargins(0, 8, 0, 8);
    // An empty account's mark; failures go without it.
    emptyMark = new Style::IconMark(Style::Icon::Form, messageBox);
    emptyMark->setObjectName(QStringLiteral("emptyListMark"));
    messageLayout->addWidget(emptyMark);
    message = new QLabel(messageBox);
    message->setObjectName(QStringLiteral("listMessage"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    Style::setTextRole(message, Style::TextRole::Section);
    messageLayout->addWidget(message);
    // Under "No forms yet": where to start.
    emptyHint =
        Style::EmptyState::hint(tr("Create your first form with “+ New form” above."), messageBox);
    emptyHint->setObjectName(QStringLiteral("emptyListHint"));
    messageLayout->addWidget(emptyHint);
    retryButton = namedButton(tr("Retry"), "retryButton", messageBox);
    connect(retryButton, &QPushButton::clicked, this, &FormListPanel::retry);
    messageLayout->addWidget(retryButton, 0, Qt::AlignHCenter);
    messageBox->hide();
    layout->addWidget(messageBox, 0);

    noMatchLabel = new QLabel(this);
    noMatchLabel->setObjectName(QStringLiteral("noMatchLabel"));
    noMatchLabel->setAlignment(Qt::AlignCenter);
    noMatchLabel->setWordWrap(true);
    noMatchLabel->setTextFormat(Qt::PlainText);
    Style::setTextRole(noMatchLabel, Style::TextRole::Section);
    noMatchLabel->hide();
    layout->addWidget(noMatchLabel, 0);
    noMatchHint =
        Style::EmptyState::hint(tr("Try fewer letters, or press Esc to see every form."), this);
    noMatchHint->setObjectName(QStringLiteral("noMatchHint"));
    noMatchHint->hide();
    layout->addWidget(noMatchHint, 0);

    list = new QListView(this);
    list->setObjectName(QStringLiteral("formList"));
    list->setAccessibleName(tr("Forms"));
    list->setToolTip(withShortcut(tr("Your forms"), reload));
    list->setModel(model);
    // The arrow keys pass rows without fetching each form: a row opens on a click, on Enter, or
    // once the keys rest on it.
    openTimer = new QTimer(this);
    openTimer->setSingleShot(true);
    openTimer->setInterval(400);
    connect(openTimer, &QTimer::timeout, this, &FormListPanel::openCurrentRow);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !selecting)
                    openTimer->start();
            });
    connect(list, &QListView::clicked, this, &FormListPanel::openCurrentRow);
    connect(list, &QListView::activated, this, &FormListPanel::openCurrentRow);
    // Titles end in "…" where the panel is narrow; the tooltip holds the whole title.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    list->setWordWrap(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setItemDelegate(new FormListDelegate(list));
    list->setMouseTracking(true); // rows show the hover
    // The open form's row follows its status as it is published or unpublished.
    connect(session->document(), &FormDocument::publicationChanged, this, [this] {
        this->model->setPublished(this->session->document()->id(),
                                  this->session->document()->isPublished());
    });
    // Delete on a row deletes that form (asking first, as the button does).
    auto* deleteRow = new QAction(tr("Delete form"), list);
    deleteRow->setShortcut(QKeySequence::Delete);
    deleteRow->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteRow, &QAction::triggered, this, [this] {
        const QString id = this->model->idAt(list->currentIndex().row());
        if (id.isEmpty())
            return;
        if (id == this->session->currentId()) {
            emit deleteRequested();
            return;
        }
        // Asked about once it is open.
        deleteWhenOpened = id;
        openCurrentRow();
    });
    // A form made or deleted here changes the rows without a reload: "No forms yet" follows.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (retryButton->isHidden() && !message->text().isEmpty())
            showMessage(QString(), false);
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (this->model->rowCount() == 0 && retryButton->isHidden())
            showMessage(tr("No forms yet"), false);
    });
    connect(session, &FormSession::opened, this, [this] {
        if (std::exchange(deleteWhenOpened, QString()) == this->session->currentId())
            emit deleteRequested();
    });
    // An open that didn't go through leaves the list on the form that is really open.
    const auto backToOpenForm = [this] {
        deleteWhenOpened.clear();
        selectRow(this->session->currentId());
    };
    connect(session, &FormSession::openFailed, this, backToOpenForm);
    connect(session, &FormSession::openDropped, this, backToOpenForm);
    list->addAction(deleteRow);
    layout->addWidget(list, 1);
    // Keeps the messages at the top while the list is hidden.
    layout->addStretch(0);

    reconnect = new ReconnectSchedule(this);
    connect(reconnect, &ReconnectSchedule::retryDue, this, [this] {
        if (QApplication::activeModalWidget())
            reconnect->failed();
        else
            retry();
    });
}

void FormListPanel::setRetryIntervals(ReconnectSchedule::Intervals intervals) {
    reconnect->setIntervals(intervals);
}

void FormListPanel::refresh(const QString& selectId) {
    if (selectId.isEmpty()) {
        load(QString(), true);
        return;
    }
    // Opening a form drops what the editor holds; until the user has answered, the list stays on
    // the form that is open.
    selectRow(session->currentId());
    session->whenReadyToLeave([this, selectId](bool) { load(selectId, true); });
}

void FormListPanel::retry() {
    load(session->currentId(), false);
}

void FormListPanel::load(const QString& selectId, bool open, bool maySignIn,
                         const std::function<void(bool)>& done) {
    // The newest request wins: what an older one would select is no longer wanted.
    if (loading)
        loading->cancel();
    loading = session->api()->listForms()->then(
        this, [this, selectId, open, maySignIn, done](const ApiResult& result) {
            loading = nullptr;
            const bool loaded = listAnswered(result, selectId, open, maySignIn);
            if (done)
                done(loaded);
        });
}

bool FormListPanel::listAnswered(const ApiResult& result, const QString& selectId, bool open,
                                 bool maySignIn) {
    const QJsonValue forms = result.body.value(QLatin1String("forms"));
    if (!result.ok() || !forms.isArray()) {
        // The list comes back on its own once the service answers again.
        if (result.unreachable())
            reconnect->failed();
        // Signed in again, the list is reloaded for that account; cancelled, it still failed.
        if (result.unauthorized() && maySignIn) {
            calls->signInAgain([this, selectId, open](ServiceCalls::SignIn outcome) {
                if (outcome == ServiceCalls::SignIn::Cancelled)
                    showLoadFailed(selectId, open, true);
            });
            return false;
        }
        showLoadFailed(selectId, open, maySignIn);
        return false;
    }

    model->setForms(forms.toArray());
    loaded.start();
    reconnect->reset();
    filter(listFilter->text());
    session->drafts()->keepOnly(forms.toArray());
    // An open form left unconfirmed by a sign-in is checked against the first list that loads.
    if (!session->isConfirmed() && !session->currentId().isEmpty() && session->confirmListed())
        session->clearFeedback();
    if (model->rowCount() == 0)
        showMessage(tr("No forms yet"), false);
    else
        showMessage(QString(), false);

    if (open && !selectId.isEmpty()) {
        const bool listed = model->rowOf(selectId) >= 0;
        if (listed)
            session->open(selectId);
        // An id that is not listed leaves no row current and the editor as it is.
        selectRow(listed ? selectId : QString());
    } else {
        selectRow(selectId);
    }
    return true;
}

void FormListPanel::showLoadFailed(const QString& selectId, bool open, bool keepRows) {
    // A reload that fails keeps the forms already shown, so the user can still switch between
    // them; after signing in again they may be another account's, so they go.
    if (keepRows && model->rowCount() > 0) {
        showMessage(tr("Couldn't refresh the list."), true);
    } else {
        model->clear();
        showMessage(tr("Couldn't load your forms."), true);
    }
    if (open && !selectId.isEmpty())
        session->open(selectId);
}

void FormListPanel::reloadAfterSignIn(const std::function<void(bool)>& done) {
    const QString openId = session->currentId();
    load(openId, false, false, [this, openId, done](bool loaded) {
        if (loaded) {
            done(session->confirmListed());
            return;
        }
        // Nothing is sent for the open form until a list shows it is this account's.
        if (!openId.isEmpty())
            session->unconfirm(tr("Couldn't check that this form is in the account now "
                                  "signed in. Reload the list to go on."));
        done(openId.isEmpty());
    });
}

void FormListPanel::reloadIfStale() {
    if (loading || !loaded.isValid() || loaded.elapsed() < staleAfter.count() ||
        QApplication::activeModalWidget())
        return;
    // Once per staleness, even when this reload fails.
    loaded.start();
    QTimer::singleShot(0, this, [this] { retry(); });
}

void FormListPanel::showMessage(const QString& text, bool offerRetry) {
    message->setText(text);
    retryButton->setVisible(offerRetry);
    const bool empty = !text.isEmpty() && !offerRetry && model->rowCount() == 0;
    emptyMark->setVisible(empty);
    emptyHint->setVisible(empty);
    messageBox->setVisible(!text.isEmpty());
    // The list had the keys (at start, before it loaded): they go on to the next step, not to
    // whatever follows a list that went away.
    const bool listHadKeys = list->hasFocus();
    list->setVisible(text.isEmpty() || model->rowCount() > 0);
    if (listHadKeys && list->isHidden())
        focusList();
}

void FormListPanel::selectRow(const QString& id) {
    const QScopedValueRollback<bool> quiet(selecting, true);
    const int row = model->rowOf(id);
    if (row >= 0) {
        list->setCurrentIndex(model->index(row));
        return;
    }
    // Set through the view: a list without a current row would otherwise make its first row
    // current when it takes the focus, which opens that form.
    list->setCurrentIndex(QModelIndex());
    list->clearSelection();
    openTimer->stop();
}

void FormListPanel::focusList() {
    if (list->isHidden()) {
        newButton->setFocus();
        return;
    }
    list->setFocus();
}

void FormListPanel::openCurrentRow() {
    openTimer->stop();
    const QModelIndex current = list->currentIndex();
    if (!current.isValid())
        return;
    const QString id = model->idAt(current.row());
    if (id == session->currentId())
        return;
    emit openRequested(id);
    // A cancelled or refused open leaves the list on the form that is really open; one under way
    // keeps the row the user chose.
    if (session->openingId() != id)
        selectRow(session->currentId());
}

void FormListPanel::filter(const QString& text) {
    const QString wanted = text.trimmed();
    list->setUpdatesEnabled(false);
    bool anyShown = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const bool shown = model->titleAt(row).contains(wanted, Qt::CaseInsensitive);
        list->setRowHidden(row, !shown);
        anyShown = anyShown || shown;
    }
    list->setUpdatesEnabled(true);
    const bool noMatch = !wanted.isEmpty() && model->rowCount() > 0 && !anyShown;
    noMatchLabel->setText(noMatch ? tr("No forms match “%1”").arg(wanted) : QString());
    noMatchLabel->setVisible(noMatch);
    noMatchHint->setVisible(noMatch);
}
