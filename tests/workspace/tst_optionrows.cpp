// A question's options edited one row per option, what a card shows of each answer type, and
// cards whose height is known before they are built.
#include "editortesting.h"
#include "workspacefixture.h"

#include "service/session.h"
#include "session/formsession.h"
#include "workspace/answerpreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"choice","label":"Colour","options":["Red","Green","Blue"]},
    {"id":"q2","type":"short_text","label":"Name"}])")
                               .array();

void undo(MainWindow& window) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keySequence(focused ? focused : &window, QKeySequence::Undo);
}

// The options of the form's first question as the document holds them.
QString optionsText(MainWindow& window) {
    return documentOf(window).question(0).optionsText;
}

// Which option of the first question has the keys, and where its caret is: "1@5"; the focused
// widget's object name when it is no option's field.
QString focusedOption(MainWindow& window) {
    QWidget* focused = QApplication::focusWidget();
    const OptionList* options = rowAt(window, 0).optionsEdit;
    for (int i = 0; i < options->count(); ++i) {
        if (options->optionEdit(i) == focused)
            return QStringLiteral("%1@%2").arg(i).arg(options->optionEdit(i)->cursorPosition());
    }
    return focused ? focused->objectName() : QString();
}

} // namespace

class OptionRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    std::unique_ptr<MainWindow> window;

    OptionList* options() { return rowAt(*window, 0).optionsEdit; }
    QLineEdit* option(int index) { return options()->optionEdit(index); }

private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f", "Survey", 0, kFields, false);
        window = showWindow();
        window->refresh("f");
        settle(*window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        peer.reset();
        QVERIFY(!modalAnswersPending());
    }

    // Keys in an option's field: each change other than typing is one step of its own, undone
    // with the keys back in the option it changed.
    void keysEditTheOptions_data() {
        QTest::addColumn<int>("start");    // the option the caret is at the end of
        QTest::addColumn<QString>("keys"); // "Enter", "Backspace", "Alt+Up", "Alt+Down", "paste:…",
                                           // else typed; several separated by " | "
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("steps");
        QTest::newRow("Enter adds the next option") << 1 << "Enter | Teal"
                                                    << "Red\nGreen\nTeal\nBlue"
                                                    << "2@4" << 2;
        QTest::newRow("Enter in the last option") << 2 << "Enter"
                                                  << "Red\nGreen\nBlue\n"
                                                  << "3@0" << 1;
        QTest::newRow("Backspace in an empty option removes it")
            << 2 << "Backspace | Backspace | Backspace | Backspace | Backspace"
            << "Red\nGreen"
            << "1@5" << 2;
        QTest::newRow("Alt+Down moves the option") << 0 << "Alt+Down"
                                                   << "Green\nRed\nBlue"
                                                   << "1@3" << 1;
        QTest::newRow("Alt+Up moves the option") << 2 << "Alt+Up"
                                                 << "Red\nBlue\nGreen"
                                                 << "1@4" << 1;
        QTest::newRow("the first can't move up") << 0 << "Alt+Up"
                                                 << "Red\nGreen\nBlue"
                                                 << "0@3" << 0;
        QTest::newRow("a pasted list is one option per line") << 1 << "paste:\nTeal\nCyan"
                                                              << "Red\nGreen\nTeal\nCyan\nBlue"
                                                              << "3@4" << 1;
        QTest::newRow("a pasted list with another system's line ends")
            << 1 << "paste:\r\nTeal\rCyan"
            << "Red\nGreen\nTeal\nCyan\nBlue"
            << "3@4" << 1;
        QTest::newRow("a pasted list splits the option at the caret") << 0 << "paste:ish\nPink"
                                                                      << "Redish\nPink\nGreen\nBlue"
                                                                      << "1@4" << 1;
    }
    void keysEditTheOptions() {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        QFETCH(int, steps);
        const QString before = optionsText(*window);
        option(start)->setFocus();
        option(start)->end(false);
        // The keys go straight where the change leaves them, never through a button on the way.
        QStringList passedThrough;
        const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, this,
                                                      [&passedThrough](QWidget*, QWidget* now) {
                                                          if (qobject_cast<QAbstractButton*>(now))
                                                              passedThrough << now->objectName();
                                                      });
        for (const QString& key : keys.split(" | ")) {
            QWidget* field = QApplication::focusWidget();
            if (key == "Enter")
                QTest::keyClick(field, Qt::Key_Return);
            else if (key == "Backspace")
                QTest::keyClick(field, Qt::Key_Backspace);
            else if (key.startsWith("Alt+"))
                QTest::keyClick(field, key == "Alt+Up" ? Qt::Key_Up : Qt::Key_Down,
                                Qt::AltModifier);
            else if (key.startsWith("paste:"))
                qobject_cast<QLineEdit*>(field)->insert(key.mid(6));
            else
                QTest::keyClicks(field, key);
        }
        disconnect(watch);
        QCOMPARE(passedThrough, QStringList());
        QCOMPARE(optionsText(*window), text);
        QCOMPARE(options()->text(), text);
        QCOMPARE(options()->count(), int(text.count('\n')) + 1);
        QCOMPARE(focusedOption(*window), focus);
        // What is saved is the list of texts, blank ones left out.
        QStringList sent;
        for (const QString& line : text.split('\n')) {
            if (!line.trimmed().isEmpty())
                sent << line.trimmed();
        }
        QCOMPARE(fieldsOf(*window)[0].toObject().value("options").toVariant().toStringList(), sent);

        for (int step = 0; step < steps; ++step) {
            QVERIFY(optionsText(*window) != before);
            undo(*window);
            // The keys go back to an option of the question.
            QVERIFY2(focusedOption(*window).contains('@'), qPrintable(focusedOption(*window)));
        }
        QCOMPARE(optionsText(*window), before);
        QCOMPARE(options()->text(), before);
        QVERIFY(!window->isWindowModified());
    }

    // Each empty option says what it becomes: "Option 1" while it is the only one, left out
    // among others; removing the only option when it is empty is no step to undo.
    void emptyOptionsSayWhatTheyBecome() {
        const FieldRow row = rowAt(*window, 1);
        row.typeCombo->setCurrentIndex(row.typeCombo->findText("Multiple choice"));
        QTRY_VERIFY(row.optionsEdit->isVisible());
        const auto placeholders = [&row] {
            QStringList shown;
            for (int i = 0; i < row.optionsEdit->count(); ++i)
                shown << row.optionsEdit->optionEdit(i)->placeholderText();
            return shown;
        };
        QCOMPARE(placeholders(), QStringList{"Option 1"});
        auto* undoButton = child<QToolButton>(window.get(), "undoButton");
        const QString lastStep = undoButton->toolTip();
        QTest::mouseClick(row.optionsEdit->removeButton(0), Qt::LeftButton);
        QCOMPARE(undoButton->toolTip(), lastStep);

        row.optionsEdit->optionEdit(0)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(placeholders(), QStringList({"Empty, left out", "Empty, left out"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(placeholders(), QStringList{"Option 1"});
    }

    // A change arriving from elsewhere leaves the keys in the option they were in, with its
    // selection, and in the same option's remove button.
    void keysStayInTheirOptionThroughAChangeElsewhere_data() {
        QTest::addColumn<bool>("onRemove");
        QTest::newRow("in the field") << false;
        QTest::newRow("on its remove button") << true;
    }
    void keysStayInTheirOptionThroughAChangeElsewhere() {
        QFETCH(bool, onRemove);
        window->findChild<FormSession*>()->setWatchInterval(std::chrono::milliseconds(40));
        if (onRemove) {
            options()->removeButton(2)->setFocus();
        } else {
            option(2)->setFocus();
            option(2)->setSelection(1, 2);
        }
        QJsonArray fields = kFields;
        QJsonObject name = fields[1].toObject();
        name["label"] = "Full name";
        fields[1] = name;
        peer->changeForm("f", {{"fields", fields}});
        QTRY_COMPARE(rowAt(*window, 1).labelEdit->text(), QString("Full name"));
        if (onRemove) {
            QCOMPARE(QApplication::focusWidget(), options()->removeButton(2));
        } else {
            QCOMPARE(focusedOption(*window), QString("2@3"));
            QCOMPARE(option(2)->selectedText(), QString("lu"));
        }
    }

    // The mouse: remove, the arrows and "Add option"; every control is named for its option.
    void buttonsEditTheOptions() {
        QCOMPARE(option(1)->accessibleName(), QString("Question 1 option 2"));
        QCOMPARE(options()->removeButton(1)->accessibleName(), QString("Remove option 2"));
        QCOMPARE(options()->addButton()->accessibleName(), QString("Add option to question 1"));
        const auto arrow = [this](int index, const char* name) {
            QList<QToolButton*> shown;
            // Those of removed options wait hidden to be deleted.
            for (QToolButton* button : rowAt(*window, 0).box->findChildren<QToolButton*>(name)) {
                if (!button->isHidden())
                    shown << button;
            }
            return shown.at(index);
        };
        QCOMPARE(arrow(1, "moveOptionUpButton")->accessibleName(), QString("Move option 2 up"));
        QVERIFY(!arrow(0, "moveOptionUpButton")->isEnabled());
        QVERIFY(!arrow(2, "moveOptionDownButton")->isEnabled());

        QTest::mouseClick(options()->removeButton(1), Qt::LeftButton);
        QCOMPARE(optionsText(*window), QString("Red\nBlue"));
        // The keys stay where the option was: on the next one's remove button.
        QCOMPARE(QApplication::focusWidget(), options()->removeButton(1));
        QCOMPARE(option(1)->accessibleName(), QString("Question 1 option 2"));

        QTest::mouseClick(arrow(1, "moveOptionUpButton"), Qt::LeftButton);
        QCOMPARE(optionsText(*window), QString("Blue\nRed"));
        QCOMPARE(focusedOption(*window), QString("0@4"));

        QTest::mouseClick(options()->addButton(), Qt::LeftButton);
        QCOMPARE(optionsText(*window), QString("Blue\nRed\n"));
        QCOMPARE(focusedOption(*window), QString("2@0"));
        QCOMPARE(option(2)->placeholderText(), QString("Empty, left out"));
        QTest::keyClicks(option(2), "Teal");
        QCOMPARE(fieldsOf(*window)[0].toObject().value("options").toVariant().toStringList(),
                 QStringList({"Blue", "Red", "Teal"}));

        // The last option left is emptied, not removed; the service gets "Option 1".
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(options()->removeButton(0), Qt::LeftButton);
        QCOMPARE(options()->count(), 1);
        QCOMPARE(optionsText(*window), QString());
        QCOMPARE(option(0)->placeholderText(), QString("Option 1"));
        QCOMPARE(fieldsOf(*window)[0].toObject().value("options").toVariant().toStringList(),
                 QStringList({"Option 1"}));
        // Adding, typing, moving and the three removals, each a step.
        for (int step = 0; step < 7; ++step)
            undo(*window);
        QCOMPARE(optionsText(*window), QString("Red\nGreen\nBlue"));
        QVERIFY(!window->isWindowModified());
    }

    // Options added one after another with Enter grow the card past the view's end; the new
    // option is always in view, ready for typing.
    void newOptionsStayInView() {
        window->resize(640, 480);
        auto* view = child<QScrollArea>(window.get(), "editorScroll")->viewport();
        option(2)->setFocus();
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* added = QApplication::focusWidget();
            QCOMPARE(added, option(3 + i));
            // Where the layout puts it, and where the view then is.
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::processEvents();
            const QRect shown(added->mapTo(view, QPoint(0, 0)), added->size());
            QVERIFY2(view->rect().contains(shown), qPrintable(QString("option %1").arg(4 + i)));
        }
    }

    // The wheel over any of a card's new parts is the page's: none takes it or changes with it,
    // the focused option's field included.
    void wheelOverTheCardIsThePages_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("focused");
        QTest::newRow("an option") << 0 << "optionEdit" << false;
        QTest::newRow("the option being typed in") << 0 << "optionEdit" << true;
        QTest::newRow("an option's mark") << 0 << "optionMark" << false;
        QTest::newRow("an option's remove") << 0 << "removeOptionButton" << false;
        QTest::newRow("an option's move") << 0 << "moveOptionDownButton" << false;
        QTest::newRow("Add option") << 0 << "addOptionButton" << false;
        QTest::newRow("the answer's preview") << 1 << "answerPreview" << false;
    }
    void wheelOverTheCardIsThePages() {
        QFETCH(int, row);
        QFETCH(QString, part);
        QFETCH(bool, focused);
        QWidget* widget = rowAt(*window, row).box->findChild<QWidget*>(part);
        QVERIFY(widget && widget->isVisible());
        if (focused)
            widget->setFocus();
        const QString before = optionsText(*window);
        QVERIFY(!turnWheel(widget, 1));
        QCOMPARE(optionsText(*window), before);
        QCOMPARE(documentOf(*window).question(1).type, QString("short_text"));
        QVERIFY(!window->isWindowModified());
        // And the page's scroll area scrolls with it.
        window->resize(640, 480);
        auto* scroll = child<QScrollArea>(window.get(), "editorScroll");
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(turnWheel(scroll->viewport(), 1));
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
    }

    // While a save waits on a service that never answers, the options take every key: typing,
    // Enter for the next option and its text; once silent past the deadline the form is offline
    // with all of it kept, unsaved.
    void optionKeysDuringUnansweredSave() {
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, 1000);
        window->setRetryIntervals({std::chrono::minutes(10), std::chrono::minutes(10)});
        peer->server.on("PUT", "/api/forms/f", FakeServer::Reply::never());
        option(2)->setFocus();
        option(2)->end(false);
        QTest::keySequence(window.get(), QKeySequence::Save);
        QTRY_COMPARE(countRequests(peer->server, "PUT", "/api/forms/f"), 1);
        QTest::keyClicks(option(2), " sky");
        QTest::keyClick(option(2), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Teal");
        QCOMPARE(optionsText(*window), QString("Red\nGreen\nBlue sky\nTeal"));
        QCOMPARE(options()->text(), optionsText(*window));
        // Typed while the save was still waiting for its answer.
        auto* offline = child<QLabel>(window.get(), "offlineStatus");
        QVERIFY(!offline->isVisible());
        QTRY_VERIFY(offline->isVisible());
        QCOMPARE(optionsText(*window), QString("Red\nGreen\nBlue sky\nTeal"));
        QVERIFY(window->isWindowModified());
        // What went out is what there was when Save was pressed.
        QCOMPARE(peer->server.requestsTo("PUT", "/api/forms/f")
                     .first()
                     .json()
                     .value("fields")[0]["options"]
                     .toVariant()
                     .toStringList(),
                 QStringList({"Red", "Green", "Blue"}));
    }

    // Each type shows what a respondent answers with: options after the marks of the type, or a
    // picture of the field; the options are kept while another type hides them.
    void cardsShowWhatRespondentsSee_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("mark"); // -1: no options shown
        QTest::newRow("Multiple choice") << "Multiple choice" << int(OptionList::Mark::Radio);
        QTest::newRow("Checkboxes") << "Checkboxes" << int(OptionList::Mark::Check);
        QTest::newRow("Dropdown") << "Dropdown" << int(OptionList::Mark::Number);
        for (const char* type : {"Short answer", "Paragraph", "Number", "Email", "Date", "Rating"})
            QTest::newRow(type) << type << -1;
    }
    void cardsShowWhatRespondentsSee() {
        QFETCH(QString, type);
        QFETCH(int, mark);
        const FieldRow row = rowAt(*window, 1);
        row.typeCombo->setCurrentIndex(row.typeCombo->findText(type));
        const QString key = row.typeCombo->currentData().toString();
        QTRY_COMPARE(row.optionsEdit->isVisible(), mark >= 0);
        QCOMPARE(row.preview->isVisible(), mark < 0);
        QVERIFY(!row.preview->accessibleName().isEmpty());
        if (mark >= 0) {
            QCOMPARE(int(row.optionsEdit->currentMark()), mark);
            // The new question's options: one empty option to type into.
            QCOMPARE(row.optionsEdit->count(), 1);
            QVERIFY(row.optionsEdit->optionEdit(0)->isVisible());
        } else {
            QCOMPARE(row.preview->type(), key);
            QCOMPARE(row.preview->focusPolicy(), Qt::NoFocus);
        }
        // The first question's options stay as they were while it shows another type.
        const FieldRow first = rowAt(*window, 0);
        first.typeCombo->setCurrentIndex(first.typeCombo->findText(type));
        QCOMPARE(first.optionsEdit->text(), QString("Red\nGreen\nBlue"));
        if (mark >= 0)
            QCOMPARE(first.optionsEdit->optionEdit(2)->text(), QString("Blue"));
    }

    // Every card's height is known before it is built, whatever its type and number of options:
    // the page is as tall with placeholders as with every card built, so nothing jumps as cards
    // come into view.
    void cardHeightsAreKnownBeforeBuilt() {
        const char* const types[] = {"short_text", "long_text", "choice", "checkbox", "dropdown",
                                     "number",     "email",     "date",   "rating"};
        QJsonArray fields;
        for (int n = 0; n < 300; ++n) {
            QJsonArray optionList;
            for (int k = 0; k <= n % 7; ++k)
                optionList.append(QStringLiteral("Option %1 of %2").arg(k + 1).arg(n));
            fields.append(QJsonObject{{"id", QStringLiteral("m%1").arg(n)},
                                      {"type", types[n % 9]},
                                      {"label", QStringLiteral("Question %1").arg(n)},
                                      {"options", optionList}});
        }
        peer->addForm("mixed", "Mixed", 0, fields, false);
        window->refresh("mixed");
        QTRY_COMPARE(rowCount(*window), 300);
        settle(*window);
        auto* fieldsBox = rowAt(*window, 0).box->parentWidget();
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        const int estimated = fieldsBox->sizeHint().height();
        for (int i = 0; i < rowCount(*window); ++i)
            rowAt(*window, i); // builds every card
        QTRY_VERIFY(!editorOf(*window).isBuilding());
        QCOMPARE(fieldsBox->sizeHint().height(), estimated);
    }
};

WORKSPACE_TEST(OptionRowsTest)
#include "tst_optionrows.moc"
