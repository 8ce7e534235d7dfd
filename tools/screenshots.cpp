// vellora-screenshots [--lang CODE] [--appearance light|dark] [FOLDER]: starts the development
// service with its demo data, signs in and saves PNGs of the sign-in dialog, the main window with a
// form open, the responses window (its summary, the table and one response) with its PDF report,
// the open profile menu, and the empty states (a form without questions, a form without responses)
// into FOLDER (default: screenshots), in language CODE (default English) and the appearance asked
// for (default light). Run it on the offscreen platform.
#include "devservice.h"
#include "modalanswers.h"

#include "app/translations.h"
#include "responses/responsesdialog.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "signin/logindialog.h"
#include "style/theme.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>

#include <cstdio>
#include <functional>

namespace {

QDir outDir;
bool allSaved = true;

void save(const QPixmap& shot, const QString& name) {
    const QString path = outDir.filePath(name + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "vellora-screenshots: cannot save %s\n", qPrintable(path));
        allSaved = false;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// Lets the event loop run until done() holds; false when it did not within ten seconds.
bool settle(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    QCoreApplication::processEvents();
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "vellora-screenshots: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStringList args = QCoreApplication::arguments().mid(1);
    Style::AppearanceChoice appearance = Style::AppearanceChoice::Light;
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.at(0);
        const QString value = args.at(1);
        args = args.mid(2);
        if (option == QLatin1String("--lang")) {
            const QString installed = installTranslations({value});
            if (installed.isEmpty())
                return fail(QStringLiteral("no translation for %1").arg(value));
            followRequestedLocale(value, installed);
        } else if (option == QLatin1String("--appearance") &&
                   (value == QLatin1String("light") || value == QLatin1String("dark"))) {
            appearance = value == QLatin1String("dark") ? Style::AppearanceChoice::Dark
                                                        : Style::AppearanceChoice::Light;
        } else {
            return fail(QStringLiteral("usage: vellora-screenshots [--lang CODE] "
                                       "[--appearance light|dark] [FOLDER]"));
        }
    }
    // As if chosen in the profile menu: the windows below come up in it.
    QSettings(kSettingsOrg, kSettingsApp)
        .setValue(QStringLiteral("appearance"), appearance == Style::AppearanceChoice::Dark
                                                    ? QStringLiteral("dark")
                                                    : QStringLiteral("light"));
    Style::Theme::instance()->setChoice(appearance);
    outDir.setPath(args.isEmpty() ? QStringLiteral("screenshots") : args.first());
    if (!outDir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(outDir.path()));

    DevService service;
    service.setSeedDemo(true);
    if (!service.start())
        return fail(service.errorString());
    qputenv("TOVRANE_API", service.baseUrl().toUtf8());

    {
        LoginDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText(DevService::demoEmail());
        dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))
            ->setText(DevService::demoPassword());
        dialog.show();
        settle([&] { return dialog.isVisible(); });
        save(dialog.grab(), QStringLiteral("sign-in"));
    }

    // Signed in past the dialog: the secret store plays no part in the pictures.
    Session::token = service.signIn(DevService::demoEmail(), DevService::demoPassword());
    if (Session::token.isEmpty())
        return fail(QStringLiteral("cannot sign in to the development service"));

    MainWindow window;
    window.show();
    auto* formList = window.findChild<QListView*>(QStringLiteral("formList"));
    if (!settle([&] { return formList->model()->rowCount() > 0; }))
        return fail(QStringLiteral("the list did not load"));
    const QModelIndexList demo =
        formList->model()->match(formList->model()->index(0, 0), Qt::DisplayRole,
                                 QStringLiteral("Customer feedback"), 1, Qt::MatchStartsWith);
    if (demo.isEmpty())
        return fail(QStringLiteral("the demo form \"Customer feedback\" is not listed"));
    formList->setCurrentIndex(demo.first());
    auto* accountButton = window.findChild<QToolButton*>(QStringLiteral("accountButton"));
    auto* emailLabel = window.findChild<QLabel*>(QStringLiteral("emailLabel"));
    if (!accountButton || !emailLabel)
        return fail(QStringLiteral("the profile button is missing"));
    if (!settle([&] {
            return window.findChild<FormEditor*>()->rowCount() > 0 && !emailLabel->text().isEmpty();
        }))
        return fail(QStringLiteral("the form or the account did not load"));
    save(window.grab(), QStringLiteral("main-window"));

    {
        // The question cards further down: the rating and the options of the choice questions.
        FormEditor* editor = window.findChild<FormEditor*>();
        auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("editorScroll"));
        if (editor && scroll && editor->rowCount() > 3) {
            QWidget* card = editor->row(3).box;
            editor->keepInView(card);
            scroll->verticalScrollBar()->setValue(card->mapTo(scroll->widget(), QPoint()).y() - 8);
            settle([] { return true; });
            save(window.grab(), QStringLiteral("main-window-questions"));
            scroll->verticalScrollBar()->setValue(0);
            settle([] { return true; });
        }
    }

    bool responsesShot = false;
    whenModal([&responsesShot](QWidget* responses) {
        settle([&] { return responses->isVisible(); });
        save(responses->grab(), QStringLiteral("responses"));
        // The whole summary page in one picture: the chart and every panel.
        const QSize size = responses->size();
        responses->resize(size.width(), 1500);
        settle([] { return true; });
        save(responses->grab(), QStringLiteral("responses-summary"));
        responses->resize(size);
        responses->findChild<QRadioButton*>(QStringLiteral("individualRadio"))->click();
        settle([] { return true; });
        save(responses->grab(), QStringLiteral("responses-individual"));
        responses->findChild<QPushButton*>(QStringLiteral("responseViewButton"))->click();
        settle([] { return true; });
        save(responses->grab(), QStringLiteral("responses-response-view"));
        // The report, written where the pictures go (its first page is turned into a picture
        // with pdftoppm by scripts/screenshots.sh).
        const QString report = outDir.filePath(QStringLiteral("responses-report.pdf"));
        ResponsesDialog::pathChooser = [report](QWidget*, const QString&, const QString&,
                                                const QString&) { return report; };
        // Email answers stay out, as they do unless someone chooses to include them.
        ResponsesDialog::emailChoice = [](QWidget*) { return false; };
        qobject_cast<ResponsesDialog*>(responses)->exportReport();
        ResponsesDialog::pathChooser = nullptr;
        std::printf("%s\n", qPrintable(report));
        responses->close();
        responsesShot = true;
    });
    window.findChild<QPushButton*>(QStringLiteral("responsesButton"))->click();
    if (!settle([&] { return responsesShot; }))
        return fail(QStringLiteral("the responses window did not open"));

    // The menu is a window of its own, and the offscreen screen may be smaller than the main
    // window: it is drawn over the window below the button, as far right as the button.
    QMenu* menu = accountButton->menu();
    menu->popup(accountButton->mapToGlobal(QPoint(0, accountButton->height())));
    settle([&] { return menu->isVisible(); });
    const QPoint buttonCorner = accountButton->mapTo(&window, QPoint(accountButton->width(), 0));
    const QPoint menuAt(qMax(0, buttonCorner.x() - menu->width()),
                        buttonCorner.y() + accountButton->height());
    QPixmap shot = window.grab();
    {
        QPainter painter(&shot);
        painter.drawPixmap(menuAt, menu->grab());
    }
    menu->close();
    save(shot, QStringLiteral("profile-menu"));

    // The empty states: a draft without responses, and a new form without questions.
    const QModelIndexList draft =
        formList->model()->match(formList->model()->index(0, 0), Qt::DisplayRole,
                                 QStringLiteral("Workshop registration"), 1, Qt::MatchStartsWith);
    if (draft.isEmpty())
        return fail(QStringLiteral("the demo form \"Workshop registration\" is not listed"));
    formList->setCurrentIndex(draft.first());
    auto* title = window.findChild<QLineEdit*>(QStringLiteral("titleEdit"));
    if (!settle([&] { return title->text() == QLatin1String("Workshop registration"); }))
        return fail(QStringLiteral("the draft did not open"));
    whenModal([](QWidget* responses) {
        settle([&] { return responses->isVisible(); });
        save(responses->grab(), QStringLiteral("responses-empty"));
        responses->close();
    });
    window.findChild<QPushButton*>(QStringLiteral("responsesButton"))->click();
    window.doNew();
    auto* editor = window.findChild<FormEditor*>();
    if (!settle([&] {
            return title->text() != QLatin1String("Workshop registration") &&
                   editor->rowCount() == 0;
        }))
        return fail(QStringLiteral("the new form did not open"));
    save(window.grab(), QStringLiteral("main-window-new-form"));

    return allSaved ? 0 : 1;
}
