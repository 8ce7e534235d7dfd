/*
 * Finds texts in a window that did not come from the translation catalogue. It relies on catalogue
 * texts being wrapped in [‼ and ‼]: letters that remain outside such marks, once known data is
 * taken out, count as untranslated. Walk reads the texts of the window and of the widgets below
 * it, passes them through leftover() and collects a line with place and text for each finding.
 * Only the texts present at the time of the call are seen, so the window must be filled first.
 */
#include "untranslated.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// What is left of text once the catalogue's parts (nested ones too), data, markup and everything
// but letters are gone.
QString leftover(QString text, const QStringList& data) {
    // Matches a marked part with no other mark inside, so the loop below works from the inside
    // out: "[‼Save [‼form‼]‼]" becomes "[‼Save ‼]", then nothing. It ends after a pass that
    // removes nothing. A simple greedy match would also swallow unmarked text between two parts.
    static const QRegularExpression innermost(QStringLiteral("\\[‼((?:(?!\\[‼|‼\\]).)*)‼\\]"),
                                              QRegularExpression::DotMatchesEverythingOption);
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    for (const QString& item : data)
        text.remove(item);
    // Tag names and entities contain letters, so "<b>12</b>" would be reported for its b. In plain
    // text a < is no markup, and nothing is cut.
    if (Qt::mightBeRichText(text)) {
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#\\w]+;"));
        text.remove(markup);
    }
    // Letters of any script count; digits, spaces, punctuation and the & of a mnemonic do not.
    static const QRegularExpression notLetter(QStringLiteral("[^\\p{L}]"));
    return text.remove(notLetter);
}

QString describe(const QObject* object, const QWidget* window) {
    QStringList chain;
    // Goes from the object outwards and stops at the window, giving for example: QLabel "status" <
    // QDialog "login".
    for (const QObject* at = object; at; at = at->parent()) {
        QString part = QString::fromLatin1(at->metaObject()->className());
        if (!at->objectName().isEmpty())
            part += QStringLiteral(" \"%1\"").arg(at->objectName());
        chain << part;
        if (at == window)
            break;
    }
    return chain.join(QStringLiteral(" < "));
}

bool insideComboBox(const QWidget* widget) {
    // Climbs through all ancestors, because the list of a combo box sits in a popup container and
    // not directly in the combo box.
    for (const QWidget* at = widget->parentWidget(); at; at = at->parentWidget())
        if (qobject_cast<const QComboBox*>(at))
            return true;
    return false;
}

class Walk {
public:
    // With "Ann" and "Ann Example" as data, removing "Ann" first would leave "Example" to be
    // reported.
    Walk(QWidget* window, const QStringList& data) : window(window), data(data) {
        // Longer data first, so a name is not cut by a shorter one inside it.
        std::sort(this->data.begin(), this->data.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }

    void check(const QObject* owner, const char* what, const QString& text) {
        if (!leftover(text, data).isEmpty())
            found << QStringLiteral("%1: %2 \"%3\"")
                         .arg(describe(owner, window), QLatin1String(what), text);
    }

    void checkAction(const QObject* owner, const QAction* action) {
        if (action->isSeparator())
            return;
        check(owner, "action text", action->text());
        // An action without a tooltip of its own returns one made from its text, so one
        // untranslated text can give two findings.
        check(owner, "action tooltip", action->toolTip());
        check(owner, "action status tip", action->statusTip());
    }

    void checkView(const QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        // A combo box's list is checked as the combo box's items.
        if (!model || insideComboBox(view))
            return;
        // Caps the work on long lists. The rows are the direct children of the root index, and
        // headers are read even when there are none.
        const int rows = qMin(model->rowCount(view->rootIndex()), 200);
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            check(view, "header", model->headerData(column, Qt::Horizontal).toString());
            check(view, "header tooltip",
                  model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                check(view, "cell", index.data().toString());
                check(view, "cell tooltip", index.data(Qt::ToolTipRole).toString());
                check(view, "cell accessible name", index.data(Qt::AccessibleTextRole).toString());
            }
        }
    }

    void checkWidget(QWidget* widget) {
        if (widget->isWindow())
            check(widget, "window title", widget->windowTitle());
        check(widget, "tooltip", widget->toolTip());
        check(widget, "status tip", widget->statusTip());
        check(widget, "what's this", widget->whatsThis());
        check(widget, "accessible name", widget->accessibleName());
        check(widget, "accessible description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* box = qobject_cast<QDialogButtonBox*>(button->parent());
            // Qt labels the standard buttons itself, so they are skipped; a button added with a
            // text of its own yields NoButton and is checked.
            if (!box || box->standardButton(button) == QDialogButtonBox::NoButton)
                check(widget, "text", button->text());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            check(widget, "placeholder", edit->placeholderText());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            check(widget, "placeholder", edit->placeholderText());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            check(widget, "title", group->title());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            check(widget, "title", menu->title());
        // A header view is an item view too, on the same model as its table. It is left out below
        // because checkView() reads the headers along with the table's cells.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                check(widget, "item", combo->itemText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget);
                   view && !qobject_cast<QHeaderView*>(widget)) {
            checkView(view);
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(widget, "tab", tabs->tabText(i));
                check(widget, "tab tooltip", tabs->tabToolTip(i));
            }
        }
        // Menu entries and tool bar actions are reached here, as actions of the menu or tool bar
        // that shows them.
        for (const QAction* action : widget->actions())
            checkAction(widget, action);
    }

    QWidget* window;
    QStringList data;
    QStringList found;
};

} // namespace

QStringList untranslatedTexts(QWidget* window, const QStringList& data) {
    // Shortcuts in tooltips ("Ctrl+S") are written by Qt, in Qt's words.
    QStringList known = data;
    for (const QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            known << shortcut.toString(QKeySequence::NativeText);
    Walk walk(window, known);
    // findChildren() does not return the window itself.
    walk.checkWidget(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        walk.checkWidget(widget);
    // Widgets alike in class, name, parents and text give equal lines, of which one is enough.
    walk.found.removeDuplicates();
    return walk.found;
}
