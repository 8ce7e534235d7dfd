// Test helper: opens a form of the development service in the real main window, edits it and
// says "edited", then waits to be killed. Signed in with $VELLORA_TEST_TOKEN at $TOVRANE_API.
//
//   vellora-draft-editor FORM_ID
#include "service/apicall.h"
#include "service/session.h"
#include "session/formsession.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"
#include "workspace/optionlist.h"

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

// Runs the event loop until ready() holds; false when it still doesn't after 20 s.
bool waitFor(const std::function<bool()>& ready) {
    if (ready())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &ready] {
        if (ready())
            loop.quit();
    });
    QTimer::singleShot(20000, &loop, [&loop] { loop.exit(1); });
    poll.start();
    return loop.exec() == 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    if (argc != 2)
        return 2;
    Session::token = qEnvironmentVariable("VELLORA_TEST_TOKEN");
    MainWindow window;
    window.show();
    const QString id = QString::fromLocal8Bit(argv[1]);
    window.refresh(id);
    // The form open, its calls answered and the account known, so the edits go to its draft.
    const auto* session = window.findChild<FormSession*>(QStringLiteral("formSession"));
    if (!waitFor([session, &id] {
            return session->currentId() == id && ApiCall::running() == 0 &&
                   !session->drafts()->pathForOpenForm().isEmpty();
        }))
        return 1;
    FormEditor& editor = *window.findChild<FormEditor*>();
    if (editor.rowCount() < 2)
        return 1;

    window.findChild<QLineEdit*>(QStringLiteral("titleEdit"))
        ->setText(QStringLiteral("Trip, edited"));
    window.findChild<QLineEdit*>(QStringLiteral("descriptionEdit"))->setText(QString());
    editor.row(0).labelEdit->setText(QStringLiteral("Where to, exactly?"));
    // A list pasted over the options.
    OptionList* options = editor.row(0).optionsEdit;
    while (options->count() > 1)
        options->removeButton(options->count() - 1)->click();
    options->optionEdit(0)->setText(QStringLiteral("Coast\nHills\nCity"));
    editor.row(1).removeButton->click();
    window.findChild<QPushButton*>(QStringLiteral("addQuestionButton"))->click();
    editor.row(editor.rowCount() - 1).labelEdit->setText(QStringLiteral("Anything else? 🙂"));
    editor.row(0).downButton->click();

    std::puts("edited");
    std::fflush(stdout);
    return QApplication::exec();
}
