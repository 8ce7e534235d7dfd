// Where the user is in the editor: kept over a save's re-open of the same form.
#include "workspace/mainwindow.h"

#include "workspace/formeditor.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

MainWindow::EditorSpot MainWindow::editorSpot() const {
    EditorSpot spot;
    spot.scroll = editorScroll->verticalScrollBar()->value();
    // While a call is held the focus is parked; the widget it comes back to is the one that counts.
    const QWidget* focused = busy ? focusBeforeCall.data() : QApplication::focusWidget();
    if (!focused || !editorPage->isAncestorOf(focused))
        return spot;
    spot.widgetName = focused->objectName();
    spot.questionId = editor->questionIdOf(focused);
    return spot;
}

void MainWindow::returnToSpot(const EditorSpot& spot) {
    QWidget* target = nullptr;
    if (!spot.questionId.isEmpty()) {
        target = editor->widgetIn(spot.questionId, spot.widgetName);
    } else if (!spot.widgetName.isEmpty()) {
        target = editorPage->findChild<QWidget*>(spot.widgetName);
    }
    if (target) {
        if (busy)
            focusBeforeCall = target; // focused when the call ends
        else
            target->setFocus();
    }
    // The scroll range follows the page's new layout.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    editorScroll->verticalScrollBar()->setValue(spot.scroll);
}
