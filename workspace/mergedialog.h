#pragma once

#include "document/formmerge.h"

#include <QDialog>
#include <QList>

class QLabel;
class QRadioButton;

// "Form changed on the service": one box per conflict of a merge, naming what both sides changed,
// with a choice between mine and the service's value (mine until chosen otherwise). Accepted by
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
    QWidget* conflictBox(const MergeConflict& conflict, int index);
    QLabel* valueLabel(const QString& text, QRadioButton* button);

    QList<QRadioButton*> theirsButtons;
};
