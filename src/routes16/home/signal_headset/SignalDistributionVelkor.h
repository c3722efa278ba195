#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <QStringList>
#include <QVector>
#include <functional>

// The destination list of the oscillator: a bordered box with one tile per output, top to
// bottom, split by one-pixel grey lines; a tile is blue while its output is on. A tap on a tile
// reports its index.
class SignalDistributionVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using TapCall = std::function<void(int)>;

    explicit SignalDistributionVelkor(TapCall onTap, QWidget *parent = nullptr);

    // Titles and states, one per tile, in order.
    void setTiles(const QStringList &titles, const QVector<bool> &states);
    void setTextPixelSize(double px);
    const QVector<bool> &states() const { return mStates; }

    // The box of tile i for a view of this size and this many tiles (the border stays outside).
    static QRectF tileRect(int index, int count, const QSizeF &size);
    // The tile under a point, or -1.
    static int tileAt(const QPointF &point, int count, const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    TapCall mOnTap;
    QStringList mTitles;
    QVector<bool> mStates;
    double mTextPx = 18;
    int mPressed = -1;
};
