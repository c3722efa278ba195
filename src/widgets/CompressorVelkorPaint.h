#pragma once

#include "widgets/CompressorDataVelkor.h"
#include "widgets/DynamicsGraphFrameVelkor.h"

#include <QLineF>

#include <memory>
#include <optional>
#include <vector>

// The compressor's static transfer curve (output against input, -54 dB to the top of the
// span) for a threshold, ratio, soft knee and make-up gain, with a fill under it.
class CompressorVelkorPaint : public DynamicsGraphFrameVelkor
{
public:
    static constexpr int kBufferSize = 550;
    static constexpr double kCurveWidth = 2;

    CompressorVelkorPaint(std::shared_ptr<const CompressorDataVelkor> record, double fontSize);

    void paint(QPainter &p, const QSizeF &size);
    // Plot size and curve points, as the start of paint().
    void updateRefreshPoint(const QSizeF &size);
    // Repaint exactly when handed another record object.
    bool shouldRepaint(const CompressorVelkorPaint &old) const { return old.mRecord != mRecord; }

    // Output (tenths of a dB on the graph's shifted axis) for input i.
    double outputAt(double i) const;
    const std::vector<QPointF> &pointBuffer() const { return mPointBuffer; }
    int pointCount() const { return mPointCount; }
    // After updateRefreshPoint(): the fill and the curve's segments.
    QPainterPath fillPath() const;
    std::vector<QLineF> curveSegments() const;
    // The caption points: "T" at the threshold's input, "R" at the curve's end; none while the
    // point lies more than r(10) above the plot.
    std::optional<QPointF> thresholdMarker() const;
    std::optional<QPointF> ratioMarker() const;
    // The boxes the two captions are centred in (r(20) wide, one line high), where paint() draws
    // them: inside the plot, clear of the axis captions and of each other; none while the
    // marker's point is not shown.
    std::optional<QRectF> thresholdMarkerRect() const;
    std::optional<QRectF> ratioMarkerRect() const;

    void drawCanvasLineXY(QPainter &p, const QSizeF &size) const { drawLineXY(p, size); }
    std::vector<double> calcLinY(double pw) const { return calcYLin(pw); }
    static double _textCalculateHeight(const QString &text, double fontSize, double maxWidth)
    {
        return _calculateTextHeight(text, fontSize, maxWidth);
    }

    std::shared_ptr<const CompressorDataVelkor> mRecord;

private:
    std::vector<QPointF> mPointBuffer;
    int mPointCount = 0;

    std::optional<QPointF> _marker(int index) const;
    // A box moved into the plot; where the plot is smaller, its top-left corner is.
    QRectF _insidePlot(QRectF box) const;
    std::optional<QRectF> _markerBox(std::optional<QPointF> at) const;
    void _drawMarker(QPainter &p, std::optional<QRectF> box, const QString &text) const;
};
