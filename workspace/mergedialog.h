#pragma once

#include "document/formmerge.h"

#include <QDialog>
#include <QList>

class QLabel;
class QRadioButton;

// "Form changed on the service": one box per conflict of a merge, naming what both sides changed
// and how, the value before, then a choice between mine and the service's value (mine until chosen
// otherwise), and "Keep both" where the conflict can keep both. The words each side changed are
// marked: new words bold on a tint, the base's words a side dropped struck through. Accepted by
// "Save merged", rejected by "Cancel" or Escape; it sends nothing itself.
class MergeDialog : public QDialog {
    Q_OBJECT
public:
    explicit MergeDialog(const QList<MergeConflict>& conflicts, QWidget* parent = nullptr);

    // One choice per conflict, in the order given.
    QList<MergeChoice> choices() const;

protected:
    // A click on a value chooses it, as a click on its button does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Choice {
        QRadioButton* theirs = nullptr;
        QRadioButton* both = nullptr; // none when both can't be kept
    };

    QWidget* conflictBox(const MergeConflict& conflict, int index);
    QLabel* valueLabel(const QString& html, const QString& name, QRadioButton* button);

    QList<Choice> chosen;
    int valueTop = -1; // the space above a value that levels it with its choice's text
};
