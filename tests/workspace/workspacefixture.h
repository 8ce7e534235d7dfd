#pragma once

#include "modalanswers.h"

#include "editortesting.h"

#include "style/theme.h"
#include "support/formspeer.h"
#include "support/windowwaits.h"
#include "workspace/mainwindow.h"

#include <QFont>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Index of the editor stack: 0 placeholder, 1 editor.
int editorStackIndex(MainWindow& window);

// Requests of the given method and path, counted.
int countRequests(const FakeServer& server, const QByteArray& method, const QString& path);

// count questions "q1" to "qN", not required, with the options Yes and No: question n of the type
// typeOf(n), labelled label with n for %1.
QJsonArray numberedQuestions(int count, const std::function<QString(int)>& typeOf,
                             const QString& label = QStringLiteral("Question number %1"));

// Asks the window to get ready to sign out and waits for the answer: true when it may.
bool readyToSignOut(MainWindow& window);

// A window on the peer, shown and exposed, its first calls answered.
std::unique_ptr<MainWindow> showWindow();

template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// Clicks the window's push button of that object name, then settles.
void click(MainWindow& window, const char* name);
// Clicks row of the form list, as a user picks a form, then settles.
void clickRow(MainWindow& window, int row);

// The text of list row i (title, line feed, count line).
QString listText(MainWindow& window, int row);

// What a message box said, and the button it was answered with.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
};
// Answers the next modal message box by pressing button; records what it said in seen.
void answerBox(QMessageBox::StandardButton button, SeenBox* seen = nullptr);

// Answers the next modal sign-in dialog: records its message, then signs in (or cancels when
// email is empty).
void answerSignIn(const QString& email, QString* message = nullptr);

// Notches of the wheel over widget, as the mouse sends them (positive: down the page).
// Whether widget took them: one it leaves goes on to its parents (up to a scroll area) when the
// window system delivers it, but one sent here stays with its receiver.
bool turnWheel(QWidget* widget, int notches);

// The language for one test (none: English); English again after it.
struct LanguageFor {
    explicit LanguageFor(const QString& language);
    ~LanguageFor();
    LanguageFor(const LanguageFor&) = delete;
    LanguageFor& operator=(const LanguageFor&) = delete;
};

// The layout direction, the appearance and the application's font for one test; what was there
// before again after it, however the test ends (the workspace classes share one application).
struct DirectionFor {
    explicit DirectionFor(bool rightToLeft);
    ~DirectionFor();
    const Qt::LayoutDirection before;
};
struct AppearanceFor {
    explicit AppearanceFor(bool dark);
    ~AppearanceFor();
    const Style::AppearanceChoice before;
};
struct FontFor {
    explicit FontFor(const QFont& font);
    ~FontFor();
    const QFont before;
};

// One row's widgets by object name.
template <typename T> T* rowChild(MainWindow& window, int row, const char* name) {
    return rowAt(window, row).box->findChild<T*>(QLatin1String(name));
}

// Registers a test object for the shared main.
void registerWorkspaceTest(std::function<QObject*()> make);
#define WORKSPACE_TEST(Class)                                                                      \
    static const bool registered##Class = [] {                                                     \
        registerWorkspaceTest([] { return new Class; });                                           \
        return true;                                                                               \
    }();
