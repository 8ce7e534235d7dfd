// Buttons look like their kind (primary, secondary, destructive, quiet), all of one height, in
// both appearances; a disabled one looks different.
#include "workspacefixture.h"

#include "service/session.h"
#include "signin/logindialog.h"
#include "style/contrast.h"
#include "style/metrics.h"
#include "style/theme.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using Style::Role;

namespace {

// Compares RGB values exactly and ignores alpha, so a pixel blended by antialiasing does not
// count; one full-strength pixel is enough. The scan stops at the first match, and an empty image
// gives false.
bool shows(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

class ButtonLooksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    // Six buttons in two appearances make twelve rows. The role travels as an int and is cast back
    // in the test, so the enum needs no metatype of its own.
    void disabledLooksDisabled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role"); // the colour the enabled button shows
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char* look = dark ? "dark" : "light";
            QTest::addRow("save, %s", look) << "saveButton" << int(Role::Brand) << dark;
            QTest::addRow("sign in, %s", look) << "signInButton" << int(Role::Brand) << dark;
            QTest::addRow("new form, %s", look) << "newFormButton" << int(Role::Text) << dark;
            QTest::addRow("delete, %s", look) << "deleteButton" << int(Role::Danger) << dark;
            QTest::addRow("add question, %s", look)
                << "addQuestionButton" << int(Role::Text) << dark;
            QTest::addRow("remove question, %s", look)
                << "removeButton" << int(Role::Danger) << dark;
        }
    }
    void disabledLooksDisabled() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(bool, dark);
        // Declared ahead of peer and window, so the appearance is set before the widgets are built
        // and this object outlives them.
        const AppearanceFor appearance(dark);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // Built on the stack after the window it is given, so it is destroyed first and the window
        // never gets to delete it as a child.
        LoginDialog signIn(window.get());
        auto* button = window->findChild<QPushButton*>(name);
        if (!button)
            button = signIn.findChild<QPushButton*>(name);
        QVERIFY(button);

        const QColor color = Style::Theme::color(Role(role));
        // This check gives the later one its meaning: a button that never had the colour would
        // pass the negative check by itself. grab() renders the widget off screen, so the sign-in
        // dialog need not be shown.
        QVERIFY(shows(button->grab().toImage(), color));
        button->setEnabled(false);
        QVERIFY(!shows(button->grab().toImage(), color));
    }

    // The toolbar is the brand's bar, its title white on it, in both appearances.
    void brandBarTitleReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void brandBarTitleReads() {
        QFETCH(bool, dark);
        const AppearanceFor appearance(dark);
        FormsPeer peer;
        auto window = showWindow();
        auto* bar = window->findChild<QToolBar*>("brandBar");
        QVERIFY(bar);
        auto* title = bar->findChild<QLabel*>();
        QVERIFY(title);
        const QImage shot = bar->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        // Widget geometry is in logical pixels, the image in device pixels. At a ratio of 2, a
        // title at (10, 8) sized 100 by 20 covers 200 by 40 image pixels from (20, 16).
        const QRect area(title->mapTo(bar, QPoint(0, 0)) * ratio, title->size() * ratio);
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[shot.pixel(x, y)];
        // Filled with the brand, and the title's clearest pixels reach the contrast of text.
        const QColor brand = Style::Theme::color(Role::Brand);
        QCOMPARE(QColor(shot.pixel(area.left(), area.top())), brand);
        // A ratio of 1 is the lowest there is, that of two equal colours. The maximum is taken
        // because glyph edges are blends that read weaker than the strokes; 4.5 is the WCAG AA
        // minimum for normal text.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrastRatio(QColor(it.key()), brand));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    // Every kind of button, and the quiet tool buttons beside them, has the one button height,
    // in both appearances.
    void everyKindHasOneHeight_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void everyKindHasOneHeight() {
        QFETCH(bool, dark);
        const AppearanceFor appearance(dark);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}},
                     true);
        auto window = showWindow();
        window->refresh("f1");
        QTRY_VERIFY(rowCount(*window) == 1);
        const QList<const char*> names = {"saveButton",        "newFormButton",    "deleteButton",
                                          "publishButton",     "responsesButton",  "copyLinkButton",
                                          "addQuestionButton", "removeButton",     "moveDownButton",
                                          "undoButton",        "refreshListButton"};
        for (const char* name : names) {
            // QAbstractButton is the base of QPushButton and QToolButton, so one lookup serves
            // both kinds.
            auto* button = window->findChild<QAbstractButton*>(name);
            QVERIFY2(button, name);
            // Visibility comes first because a hidden button may never have been laid out, and its
            // height would then say nothing.
            QVERIFY2(button->isVisible(), name);
            QCOMPARE(button->height(), Style::kButtonHeight);
        }
    }
};

WORKSPACE_TEST(ButtonLooksTest)
#include "tst_buttonlooks.moc"
