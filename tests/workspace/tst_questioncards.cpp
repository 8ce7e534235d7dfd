// The question cards' number badge and type icon, and Save in the editor's header.
#include "editortesting.h"
#include "workspacefixture.h"

#include "service/session.h"
#include "style/icons.h"
#include "style/theme.h"
#include "workspace/editorhistory.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Large enough that the cards can't all be needed for one view: the first test expects fewer than
// 100 group boxes after loading 2000 questions. It is also the number the last card must show.
constexpr int kQuestions = 2000;

QScrollArea* editorScroll(MainWindow& window) {
    return child<QScrollArea>(&window, "editorScroll");
}

// Every built card shows its question's place in the document, as its accessible name says it.
// Built cards are found as widgets: asking the editor for a row would build it.
void verifyBuiltNumbers(MainWindow& window) {
    const FormDocument& document = documentOf(window);
    // Maps a question's id to its place counted from 1, so index 0 gives 1, the way the badge
    // counts. Going by id lets a card be checked wherever it stands in the list of widgets.
    QHash<QString, int> placeOf;
    for (int i = 0; i < document.questionCount(); ++i)
        placeOf.insert(document.question(i).id, i + 1);
    const QList<QGroupBox*> boxes = window.findChildren<QGroupBox*>();
    // With no cards the loop below would check nothing and still pass.
    QVERIFY(!boxes.isEmpty());
    for (QGroupBox* box : boxes) {
        auto* label = box->findChild<QLineEdit*>("labelEdit");
        const QString id = editorOf(window).questionIdOf(label);
        if (id.isEmpty())
            continue; // a removed card waiting to be deleted
        // An id the document doesn't know gives 0, which is no question's place, so a card left
        // over from another state fails here instead of matching by chance.
        const QString number = QString::number(placeOf.value(id));
        QCOMPARE(box->findChild<QLabel*>("numberBadge")->text(), number);
        QCOMPARE(box->accessibleName(), QString("Question %1").arg(number));
    }
}

// Pictures are compared as images because QPixmap has no comparison of its own, while QImage
// compares size and pixels.
QImage drawn(const QLabel* label) {
    return label->pixmap().toImage();
}

// Draws the icon the way the label should: a square as high as the label's font, at the label's
// device pixel ratio, so the comparison holds for other fonts and screen scales. The colours are
// those of the theme at the time of the call, so call it while the appearance to be checked is
// set.
QImage expectedIcon(const QLabel* label, Style::Icon which) {
    const int side = label->fontMetrics().height();
    return Style::icon(which, Style::Role::SecondaryText)
        .pixmap(QSize(side, side), label->devicePixelRatioF())
        .toImage();
}

// True when the whole widget lies inside the window. The position is needed besides isVisible(),
// which stays true for a widget scrolled out of view. In a window 600 high, a button 24 high whose
// top is at 590 ends at 613 and counts as not shown.
bool shownInWindow(MainWindow& window, QWidget* widget) {
    const QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    return widget->isVisible() && window.rect().contains(shown);
}

} // namespace

// Each test makes its own peer and window, the peer first, so that the window is destroyed while
// the peer is still there. What outlives a test is the session token and the theme's choice, both
// global.
class QuestionCardsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so the token is there before a window is
    // made.
    void init() { Session::token = QStringLiteral("stored-token"); }
    // Checked after each test and data row, so that an answer left pending is reported with the
    // test that left it.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    // Numbers follow moves, inserts and removals, for cards built then and those built later,
    // without building the cards far from the view.
    void numbersFollowEdits() {
        FormsPeer peer;
        peer.addForm("long", "Long form", 0,
                     numberedQuestions(kQuestions, [](int) { return QString("short_text"); }));
        auto window = showWindow();
        // A fixed size limits how many cards fit in the view, and the limits on built cards below
        // depend on that.
        window->resize(1080, 720);
        window->refresh("long");
        QVERIFY(settle(*window));
        // Cards may still be under construction once the form has loaded, so counting waits for
        // the editor to finish.
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        // The number before the edits, against which the count after them is held.
        const qsizetype builtAtFirst = window->findChildren<QGroupBox*>().size();
        QVERIFY(builtAtFirst < 100);
        verifyBuiltNumbers(*window);
        QCOMPARE(rowChild<QLabel>(*window, 0, "numberBadge")->text(), QString("1"));

        // The first question goes to index 1 and the second takes its place. The badges must
        // belong to the places and not travel with the questions.
        rowChild<QPushButton>(*window, 0, "moveDownButton")->click();
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QCOMPARE(rowAt(*window, 1).labelEdit->text(), QString("Question number 1"));
        verifyBuiltNumbers(*window);

        QuestionContent added;
        added.id = QStringLiteral("added");
        added.label = QStringLiteral("Inserted");
        // Index 1 counts from 0, so the new question becomes the second and those after it go up
        // by one.
        window->findChild<EditorHistory*>()->insertQuestion(1, added, QStringLiteral("Insert"));
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QCOMPARE(rowChild<QLabel>(*window, 1, "numberBadge")->text(), QString("2"));
        verifyBuiltNumbers(*window);

        // With the originals called 1, 2, 3 and so on, the order is now 2, Inserted, 1, 3.
        // Removing the first leaves Inserted at the top, and the numbers below it go down by one.
        rowChild<QPushButton>(*window, 0, "removeButton")->click();
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Inserted"));
        verifyBuiltNumbers(*window);
        // Renumbering built nothing far away.
        QVERIFY(window->findChildren<QGroupBox*>().size() < builtAtFirst + 20);

        // Cards built after the edits, at the end and half way.
        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        const int last = rowCount(*window);
        // One insert and one removal cancel out, 2000 + 1 - 1, so the last card's number is again
        // kQuestions.
        QCOMPARE(last, kQuestions);
        QCOMPARE(rowChild<QLabel>(*window, last - 1, "numberBadge")->text(),
                 QString::number(kQuestions));
        verifyBuiltNumbers(*window);
        bar->setValue(bar->maximum() / 2);
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        verifyBuiltNumbers(*window);
    }

    // A card's icon is its type's, when the form opens with it and when the type changes (and
    // back on undo).
    void iconFollowsType_data() {
        QTest::addColumn<QString>("type");
        // The icon travels as an int, which a data table takes without a registered type, and is
        // cast back in the test.
        QTest::addColumn<int>("icon");
        QTest::newRow("short answer") << "short_text" << int(Style::Icon::ShortAnswer);
        QTest::newRow("paragraph") << "long_text" << int(Style::Icon::Paragraph);
        QTest::newRow("multiple choice") << "choice" << int(Style::Icon::MultipleChoice);
        QTest::newRow("checkboxes") << "checkbox" << int(Style::Icon::Checkboxes);
        QTest::newRow("dropdown") << "dropdown" << int(Style::Icon::Dropdown);
        QTest::newRow("number") << "number" << int(Style::Icon::Number);
        QTest::newRow("email") << "email" << int(Style::Icon::Email);
        QTest::newRow("date") << "date" << int(Style::Icon::Date);
        QTest::newRow("rating") << "rating" << int(Style::Icon::Rating);
    }
    void iconFollowsType() {
        QFETCH(QString, type);
        QFETCH(int, icon);
        const auto which = Style::Icon(icon);
        FormsPeer peer;
        // The callback's n counts from 1: the first card opens with the type under test and the
        // second as short_text.
        peer.addForm("f1", "Survey", 0,
                     numberedQuestions(2, [&](int n) { return n == 1 ? type : "short_text"; }));
        auto window = showWindow();
        window->refresh("f1");
        QVERIFY(settle(*window));
        QTRY_COMPARE(rowCount(*window), 2);

        auto* opened = rowChild<QLabel>(*window, 0, "typeIcon");
        QCOMPARE(drawn(opened), expectedIcon(opened, which));
        // Shows that the comparison can tell icons apart: if all were drawn alike, the check above
        // would pass for a wrong one. Rating is the counterexample, and Date stands in for it on
        // the rating row.
        QVERIFY(drawn(opened) !=
                expectedIcon(opened, type == "rating" ? Style::Icon::Date : Style::Icon::Rating));

        // The second card is changed to the type in its type box.
        auto* second = rowChild<QLabel>(*window, 1, "typeIcon");
        const QImage before = drawn(second);
        auto* combo = rowChild<QComboBox>(*window, 1, "typeCombo");
        combo->setCurrentIndex(combo->findData(type));
        QTRY_COMPARE(documentOf(*window).question(1).type, type);
        QCOMPARE(drawn(second), expectedIcon(second, which));
        QCOMPARE(second->toolTip(), combo->currentText());
        // On the short_text row the chosen index was already current, so no edit was made and
        // there is nothing to undo.
        if (type != "short_text") {
            window->findChild<EditorHistory*>()->undo();
            QTRY_COMPARE(documentOf(*window).question(1).type, QString("short_text"));
            QCOMPARE(drawn(second), before);
        }

        // Drawn again in another appearance's colours.
        const QImage light = drawn(opened);
        // The theme is one shared instance. Both pictures are taken while Dark is set and the
        // choice is put back before anything is compared, because a failing QCOMPARE leaves the
        // function at once and would leave later tests in the dark appearance.
        Style::Theme::instance()->setChoice(Style::AppearanceChoice::Dark);
        const QImage dark = drawn(opened);
        const QImage expected = expectedIcon(opened, which);
        Style::Theme::instance()->setChoice(Style::AppearanceChoice::System);
        QCOMPARE(dark, expected);
        // Were the choice to change nothing, the label and the expected icon would still agree, so
        // the colours must also differ from the earlier ones.
        QVERIFY(dark != light);
    }

    // Save in the header stays in view however far the form is scrolled, saves as the bottom
    // button does, and is off while that one is.
    void headerSaveInViewAndSaves() {
        FormsPeer peer;
        peer.addForm("long", "Long form", 0,
                     numberedQuestions(200, [](int) { return QString("short_text"); }));
        auto window = showWindow();
        window->resize(900, 600);
        window->refresh("long");
        QVERIFY(settle(*window));
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        auto* headerSave = child<QPushButton>(window.get(), "headerSaveButton");
        auto* bottomSave = child<QPushButton>(window.get(), "saveButton");
        QVERIFY(headerSave && bottomSave);
        QCOMPARE(headerSave->accessibleName(), QString("Save changes"));
        QCOMPARE(headerSave->toolTip(), bottomSave->toolTip());

        QScrollBar* bar = editorScroll(*window)->verticalScrollBar();
        // Without a scroll range both positions below would be 0 and the loop would prove nothing
        // about scrolling.
        QTRY_VERIFY(bar->maximum() > 0);
        // The top and the middle, but not the end: the bar stays at the middle, where the bottom
        // button must still be out of view for the check after the loop.
        for (const int at : {0, bar->maximum() / 2}) {
            bar->setValue(at);
            QTRY_VERIFY(shownInWindow(*window, headerSave));
        }
        QVERIFY(!shownInWindow(*window, bottomSave));

        rowAt(*window, 0).labelEdit->setText("Renamed");
        QVERIFY(window->isWindowModified());
        // The click just sets the save going. The request, the cleared modified mark and the
        // message come later through the event loop, so each is waited for.
        QTest::mouseClick(headerSave, Qt::LeftButton);
        QTRY_COMPARE(countRequests(peer.server, "PUT", "/api/forms/long"), 1);
        QTRY_VERIFY(!window->isWindowModified());
        QTRY_COMPARE(child<QLabel>(window.get(), "feedbackLabel")->text(), QString("Saved"));
        // What went out is the edit.
        QCOMPARE(peer.server.requestsTo("PUT", "/api/forms/long")
                     .first()
                     .json()
                     .value("fields")[0]["label"]
                     .toString(),
                 QString("Renamed"));

        // Reached by Tab, between the header's other controls.
        headerSave->setFocus();
        QTest::keyClick(headerSave, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // Focus has to leave the button and yet stay inside the header, which shows that another
        // control follows it there.
        QVERIFY(next != headerSave);
        QVERIFY(child<QWidget>(window.get(), "editorHeader")->isAncestorOf(next));
        QCOMPARE(headerSave->isEnabled(), bottomSave->isEnabled());
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp file; without
// it the class's meta-object code would not be built in.
WORKSPACE_TEST(QuestionCardsTest)
#include "tst_questioncards.moc"
