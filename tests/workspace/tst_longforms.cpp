// Long forms: the wheel, row moves and saves that keep the user's place, texts of any length,
// the keyboard path through the editor and the names a screen reader reads.
#include "workspacefixture.h"

#include "service/session.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Numbers divisible by three become choice questions and the rest short text, so a long form mixes
// both kinds of row.
QJsonArray questions(int count) {
    return numberedQuestions(count, [](int n) { return n % 3 == 0 ? "choice" : "short_text"; });
}

// The question rows in the order they show (each built when it is not yet).
QList<QGroupBox*> rowBoxes(MainWindow& window) {
    QList<QGroupBox*> boxes;
    for (const FieldRow& row : rowsOf(window))
        boxes.append(row.box);
    return boxes;
}

// The row is looked up afresh on each call, so after a move the number means whatever question
// stands there now. The row must exist; a name or type that doesn't match gives null.
template <typename T> T* inRow(MainWindow& window, int row, const char* name) {
    return rowBoxes(window).at(row)->findChild<T*>(QLatin1String(name));
}

QScrollBar* editorScrollBar(MainWindow& window) {
    return child<QScrollArea>(&window, "editorScroll")->verticalScrollBar();
}

// Scrolls the editor so that row sits in the middle of the view.
void scrollTo(MainWindow& window, int row) {
    auto* area = child<QScrollArea>(&window, "editorScroll");
    // Until the layout has run the scroll range is empty and there would be nothing to scroll. A
    // failure here returns from this helper only, not from the test that called it.
    QTRY_VERIFY(editorScrollBar(window)->maximum() > 0);
    // The vertical margin is half the viewport: with 600 pixels, 300 are asked for above and below
    // the row, which leaves the middle. Near either end of the form the scroll range limits this.
    area->ensureWidgetVisible(rowBoxes(window).at(row), 0, area->viewport()->height() / 2);
}

// Reads the controls in the same order as expectedNames, since the two lists are compared whole.
// Each control must exist in every row; findChild also finds hidden ones.
QStringList accessibleNames(QGroupBox* box) {
    QStringList names;
    for (const char* name : {"labelEdit", "typeCombo", "requiredCheck", "moveUpButton",
                             "moveDownButton", "removeButton", "optionsEdit"})
        names << box->findChild<QWidget*>(QLatin1String(name))->accessibleName();
    return names;
}

// The number is the one people read, counted from 1: the row at index 15 is question 16.
QStringList expectedNames(int number) {
    const QString n = QString::number(number);
    return {"Question " + n + " text",      "Question " + n + " type",
            "Question " + n + " required",  "Move question " + n + " up",
            "Move question " + n + " down", "Remove question " + n,
            "Question " + n + " options"};
}

} // namespace

class LongFormsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    // Declared after the peer, so it is also destroyed first when the test object goes.
    std::unique_ptr<MainWindow> window;

    // Leaves the long form open with rows 0 to count - 1 ready to use, and a second form in the
    // list.
    void openLong(int count) {
        peer = std::make_unique<FormsPeer>();
        peer->addForm("long", "Long form", 0, questions(count));
        peer->addForm("other", "Other form");
        window = showWindow();
        window->refresh("long");
        settle(*window);
        QCOMPARE(rowBoxes(*window).size(), count);
    }

private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    // Runs after failed tests too, so the next one starts with both pointers empty. The window
    // goes before the peer that serves it. The check stands last because a failing QVERIFY returns
    // at once and would skip the resets.
    void cleanup() {
        window.reset();
        peer.reset();
        QVERIFY(!modalAnswersPending());
    }

    void wheelScrollsPageUnlessTypeBoxFocused() {
        openLong(30);
        scrollTo(*window, 10);
        auto* type = inRow<QComboBox>(*window, 10, "typeCombo");
        const QString before = type->currentText();
        // With row 10 of 30 in the middle there is still form below, so the value has room to
        // grow.
        const int scrolled = editorScrollBar(*window)->value();

        turnWheel(type, 3);
        QCOMPARE(type->currentText(), before);
        QVERIFY(editorScrollBar(*window)->value() > scrolled);
        QVERIFY(!window->isWindowModified());

        // Focused, the type box takes the wheel as usual.
        type->setFocus();
        turnWheel(type, 1);
        QVERIFY(type->currentText() != before);
    }

    // Both cases start at row 15 of 30, so the moved row has a neighbour on either side
    // afterwards, which the position check below needs.
    void moveKeepsPlaceAndFocus_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << QByteArray("moveDownButton") << 16;
        QTest::newRow("up") << QByteArray("moveUpButton") << 14;
    }
    void moveKeepsPlaceAndFocus() {
        QFETCH(QByteArray, button);
        QFETCH(int, to);
        openLong(30);
        // Left unsaved on purpose: a move that refilled the rows from the stored form would lose
        // this text.
        inRow<QLineEdit>(*window, 15, "labelEdit")->setText("Edited, not saved");
        scrollTo(*window, 15);
        const int scrolled = editorScrollBar(*window)->value();
        QGroupBox* moved = rowBoxes(*window).at(15);
        auto* pressed = moved->findChild<QPushButton*>(QLatin1String(button));

        QTest::mouseClick(pressed, Qt::LeftButton);
        // The search is by pointer, so it succeeds only if the very same widget now stands at the
        // new position.
        QCOMPARE(rowBoxes(*window).indexOf(moved), to);
        QCOMPARE(QApplication::focusWidget(), pressed);
        QCOMPARE(editorScrollBar(*window)->value(), scrolled);
        // The rows were moved, not rebuilt: the other rows are the same widgets.
        QCOMPARE(rowBoxes(*window).size(), 30);
        // Names follow the position, not the question: moved down to index 16 the row reads as
        // question 17, and the one that took index 15 reads as question 16.
        QCOMPARE(accessibleNames(moved), expectedNames(to + 1));
        QCOMPARE(accessibleNames(rowBoxes(*window).at(15)), expectedNames(16));
        // And shown there, between its new neighbours.
        const QList<QGroupBox*> boxes = rowBoxes(*window);
        // Widgets get their new geometry when the layout next runs, so the positions are waited
        // for.
        QTRY_VERIFY(boxes.at(to - 1)->y() < moved->y() && moved->y() < boxes.at(to + 1)->y());

        // Saved in the order shown, with the unsaved edit.
        click(*window, "saveButton");
        const QJsonArray sent = peer->server.requestsTo("PUT", "/api/forms/long")
                                    .last()
                                    .json()
                                    .value("fields")
                                    .toArray();
        // Ids count from 1, so q16 is the question that began at index 15; it keeps its id
        // wherever it goes.
        QCOMPARE(sent.at(to).toObject().value("id").toString(), QString("q16"));
        QCOMPARE(sent.at(to).toObject().value("label").toString(), QString("Edited, not saved"));
    }

    void saveKeepsPlaceAndFocus() {
        openLong(30);
        scrollTo(*window, 20);
        auto* label = inRow<QLineEdit>(*window, 20, "labelEdit");
        label->setFocus();
        QTest::keyClicks(label, "!");
        const int scrolled = editorScrollBar(*window)->value();
        QVERIFY(window->isWindowModified());

        QTest::keySequence(window.get(), QKeySequence::Save);
        QTRY_COMPARE(peer->form("long").value("fields")[20]["label"].toString(),
                     QString("Question number 21!"));
        // The peer can hold the new label before the window has handled the reply, so the window
        // is left to settle before its state is checked.
        settle(*window);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(editorScrollBar(*window)->value(), scrolled);
        // The label is looked up again, so the check is that the keys are in row 20's text,
        // whether or not the save kept the widget.
        QCOMPARE(QApplication::focusWidget(), inRow<QLineEdit>(*window, 20, "labelEdit"));
    }

    void longTextsSurviveOpenAndSave() {
        // Both texts are longer than the 32767 characters a QLineEdit holds by default, so a field
        // left at that limit would cut them. The accented letters take two bytes each in UTF-8,
        // and "end" shows that the tail survived.
        const QString title = QString(40000, QChar(u'é')) + "end";
        const QString label = QString("x").repeated(40001);
        peer = std::make_unique<FormsPeer>();
        peer->addForm(
            "big", title, 0,
            QJsonArray{QJsonObject{{"id", "q1"}, {"type", "short_text"}, {"label", label}}}, false,
            label);
        window = showWindow();
        window->refresh("big");
        settle(*window);
        // A text cut while loading could show up here as a change nobody made.
        QVERIFY(!window->isWindowModified());
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->text(), title);

        click(*window, "saveButton");
        const QJsonObject sent = peer->server.requestsTo("PUT", "/api/forms/big").last().json();
        QCOMPARE(sent.value("title").toString(), title);
        QCOMPARE(sent.value("description").toString(), label);
        QCOMPARE(sent.value("fields")[0]["label"].toString(), label);
    }

    void tabFollowsWhatTheEyeSees() {
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f", "Tabs", 0, questions(3), true);
        window = showWindow();
        window->refresh("f");
        settle(*window);
        // A move and an add must keep the chain in screen order.
        QTest::mouseClick(inRow<QPushButton>(*window, 2, "moveUpButton"), Qt::LeftButton);
        click(*window, "addQuestionButton");
        QTRY_VERIFY(rowBoxes(*window).last()->isVisible());

        // The title, then the header's buttons as they read, then the form.
        QStringList expected{"titleEdit",      "publishButton",   "headerSaveButton",
                             "undoButton",     "responsesButton", "duplicateButton",
                             "deleteButton",   "shareLinkEdit",   "copyLinkButton",
                             "descriptionEdit"};
        // The question, its options (each field, then its remove button), then the controls.
        const QStringList controls{"typeCombo", "requiredCheck", "moveUpButton", "moveDownButton",
                                   "removeButton"};
        // Collected after the move and the add: first question, third, second, then the new one.
        const QList<QGroupBox*> boxes = rowBoxes(*window);
        for (QGroupBox* box : boxes) {
            // The same object names recur in every row, so the row's accessible name tells them
            // apart.
            const QString in = box->accessibleName() + "/";
            expected << in + "labelEdit";
            auto* options = box->findChild<OptionList*>("optionsEdit");
            if (options->isVisible()) {
                // Two options give five stops: field, remove, field, remove, then the add button.
                for (int i = 0; i < options->count(); ++i)
                    expected << in + "optionEdit" << in + "removeOptionButton";
                expected << in + "addOptionButton";
            }
            for (const QString& name : controls) {
                // The first question can't move up, nor the last one down: no Tab stop.
                if ((box == boxes.first() && name == "moveUpButton") ||
                    (box == boxes.last() && name == "moveDownButton"))
                    continue;
                expected << in + name;
            }
        }
        expected << "addQuestionButton"
                 << "saveButton";

        auto* titleEdit = child<QLineEdit>(window.get(), "titleEdit");
        titleEdit->setFocus();
        QStringList seen;
        // Each widget is noted before Tab is pressed, so the list starts with the title itself and
        // where the last Tab leads is not checked.
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // Climbs to the nearest group box, through the option list where there is one. Header
            // and footer widgets have none, so they are noted without a prefix.
            QWidget* box = focused->parentWidget();
            while (box && !qobject_cast<QGroupBox*>(box))
                box = box->parentWidget();
            seen << (box ? box->accessibleName() + "/" : QString()) + focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    void everyRowControlIsNamed() {
        openLong(4);
        // Removing the second of four must renumber those after it: the former question 3 now has
        // to read as question 2 in all its controls.
        QTest::mouseClick(inRow<QPushButton>(*window, 1, "removeButton"), Qt::LeftButton);
        const QList<QGroupBox*> boxes = rowBoxes(*window);
        QCOMPARE(boxes.size(), 3);
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(accessibleNames(boxes[i]), expectedNames(i + 1));
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->accessibleName(),
                 QString("Form title"));
        QCOMPARE(child<QLineEdit>(window.get(), "descriptionEdit")->accessibleName(),
                 QString("Description"));
    }

    void shortcutsShowInTooltips() {
        openLong(1);
        QVERIFY(child<QPushButton>(window.get(), "saveButton")->toolTip().contains("Ctrl+S"));
        QVERIFY(child<QPushButton>(window.get(), "newFormButton")->toolTip().contains("Ctrl+N"));

        // Opening the window has already fetched the list, so those requests are dropped and the
        // one counted below belongs to F5.
        peer->server.clearRequests();
        QTest::keyClick(window.get(), Qt::Key_F5);
        settle(*window);
        QCOMPARE(countRequests(peer->server, "GET", "/api/forms"), 1);
    }
};

// The .moc include has to follow the class: a Q_OBJECT class defined in a .cpp file needs its
// generated code compiled in the same unit.
WORKSPACE_TEST(LongFormsTest)
#include "tst_longforms.moc"
