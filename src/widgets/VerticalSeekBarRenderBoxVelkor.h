#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;

// Drawing and drag rules of the vertical fader, free of widgets: the thumb follows the pointer's
// vertical movement (relative drag), value 1 at the top of the travel and 0 at the bottom.
class VerticalSeekBarRenderBoxVelkor
{
public:
    using ValueCall = std::function<void(double)>;
    using StartCall = std::function<void()>;

    VerticalSeekBarRenderBoxVelkor(double margin, QColor lineColor, std::optional<QColor> bgColor,
                                   double lineWidth, double value, StartCall startCall,
                                   ValueCall progressCall, ValueCall finishCall, QImage thumbImage,
                                   QSizeF thumbSize);

    // Rebuild by the host: everything but the background colour is replaced; a drag in progress
    // goes on from its own position and keeps its own value.
    void update(QImage thumbImage, QSizeF thumbSize, QColor lineColor, double value, double lineWidth,
                StartCall startCall, ValueCall progressCall, ValueCall finishCall,
                double proPadding, double margin);

    // Travel of the thumb's top edge, H − thumb height − 2 × margin; no drag when it is ≤ 0.
    double travel(const QSizeF &size) const;
    QLineF trackLine(const QSizeF &size) const;
    QRectF thumbRectFor(const QSizeF &size) const;
    void paint(QPainter &p, const QSizeF &size);

    void _startDragThumbPosition16(const QPointF &localPosition, const QSizeF &size);
    void _updateDragThumbPosition16(const QPointF &delta, const QSizeF &size);
    void _finishDragThumbPosition();

    double value() const { return mValue; }
    bool isDragging() const { return mDragging; }
    QRectF thumbRect() const { return mThumbRect; }
    double proPadding() const { return mProPadding; }

private:
    double mMargin;
    QColor mLineColor;
    std::optional<QColor> mBgColor;
    double mLineWidth;
    StartCall mStartCall;
    ValueCall mProgressCall;
    ValueCall mFinishCall;
    double mValue;
    QImage mThumbImage;
    QSizeF mThumbSize;
    QRectF mThumbRect;
    bool mDragging = false;
    QPointF mDragPosition;
    double mProPadding = 0;
};
