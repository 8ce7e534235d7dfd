#pragma once

#include <QHeaderView>

// A header whose section texts that don't fit end in "…" (the whole text stays the section's
// tooltip, from the model): a long question shows its start, never a cut word.
class ElidingHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ElidingHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The text the section shows at its current width.
    QString shownText(int logicalIndex) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QString fitted(const QString& text, int width, bool sorted) const;
    bool sortedBy(int logicalIndex) const;
};
