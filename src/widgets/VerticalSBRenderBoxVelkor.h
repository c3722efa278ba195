#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// Stage of a pan-slider drag.
enum class SeekDragStateVlk { START, PROGRESS, FINISH };
QString seekDragStateText(SeekDragStateVlk state);

// Drawing and drag rules of the pan slider, free of widgets. The pointer's x sets the value
// (absolute): v = clamp(x, 0, A) / A with the travel A = W − 4 − thumb width. The thumb is drawn
// at its picture's own pixel width; the left part stretches from x = 2 to the thumb, the right
// part from the thumb to W − 2.
class VerticalSBRenderBoxVelkor
{
public:
    using ValueCall = std::function<void(double)>;

    VerticalSBRenderBoxVelkor(double value, double barHeight, bool enabled, ValueCall progressCall,
                              ValueCall finishCall);

    // Rebuild by the host: value, bar height and callbacks; the enabled flag stays as created.
    void updateData(double value, double barHeight, ValueCall progressCall, ValueCall finishCall);
    // The three pictures (left, thumb, right); a null picture is not drawn.
    void setImages(QImage left, QImage middle, QImage right);
    // Reads the pictures from the image cache.
    void _getThumbImage();

    double thumbWidth() const;
    double travel(const QSizeF &size) const;
    QRectF thumbRect(const QSizeF &size) const;
    QRectF leftRect(const QSizeF &size) const;
    QRectF rightRect(const QSizeF &size) const;
    void paint(QPainter &p, const QSizeF &size) const;

    void _startVlkDragThumb(const QSizeF &size);
    void _updateVlkDragThumbPosition(const QPointF &localPosition, const QSizeF &size);
    void _finishVlkThumbPosition();

    double value() const { return mValue; }
    bool isEnabled() const { return mEnabled; }
    SeekDragStateVlk dragState() const { return mDragState; }

private:
    ValueCall mProgressCall;
    ValueCall mFinishCall;
    SeekDragStateVlk mDragState = SeekDragStateVlk::FINISH;
    bool mEnabled;
    double mValue;
    double mBarHeight;
    QImage mLeftImage;
    QImage mRightImage;
    QImage mThumbImage;
};
