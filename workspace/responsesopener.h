#pragma once

#include "responses/responsetable.h"

#include <QJsonArray>
#include <QObject>
#include <QString>

#include <optional>

class CallHold;
class EditorPane;
class FormSession;
class QWidget;

// Opens the responses window of the open form (built in responses/), fetching its responses with
// progress; the list's count follows what it fetched.
class ResponsesOpener : public QObject {
    Q_OBJECT
public:
    ResponsesOpener(FormSession* session, EditorPane* pane, CallHold* hold, QWidget* window);

    void show();

private:
    // The responses of form id to questions, fetched with progress over the given widget; after
    // a 401 the user signs in again and it is fetched once more. Empty when the user cancelled,
    // or after a failure, which is told over that widget.
    std::optional<ResponseTable> fetch(const QString& id, const QJsonArray& questions,
                                       QWidget* over);

    FormSession* session;
    EditorPane* pane;
    CallHold* callHold;
    QWidget* window;
};
