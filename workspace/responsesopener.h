#pragma once

#include "responses/responsetable.h"

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class CallNotices;
class EditorPane;
class FormSession;
class QWidget;
class ResponsesFetch;

// Opens the responses window of the open form (built in responses/), fetching its responses with
// progress; nothing waits for the fetch. The list's count follows what it fetched.
class ResponsesOpener : public QObject {
    Q_OBJECT
public:
    ResponsesOpener(FormSession* session, EditorPane* pane, CallNotices* notices, QWidget* window);

    void show();

private:
    using Fetched = std::function<void(std::optional<ResponseTable>)>;
    // Fetches the responses of form id to questions, with progress over the given widget; after
    // a 401 the user signs in again and it is fetched once more. done gets nothing when the user
    // cancelled, or after a failure, which is told over that widget. Returns the fetch started.
    ResponsesFetch* fetch(const QString& id, const QJsonArray& questions, QWidget* over,
                          bool retried, const Fetched& done);
    void showWindow(const QString& id, const QJsonArray& questions, ResponseTable table);
    // The keyboard is back on the button the window was opened from.
    void backToButton();

    FormSession* session;
    EditorPane* pane;
    CallNotices* notices;
    QWidget* window;
    // The fetch for the window being opened: pressed again meanwhile, Responses waits for it.
    QPointer<ResponsesFetch> opening;
};
