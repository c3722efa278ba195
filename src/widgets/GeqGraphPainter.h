#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class FilterVelkor;
class QPainter;

// The graphic equaliser graph: the summed response of the 31 bands over a logarithmic
// 20 Hz .. 20 kHz axis, and a shaded window over eight adjacent bands with a handle at each of
// their gains. Handles use a +-15 dB scale, the summed curve +-20 dB, both with 0 dB in the
// middle. Margins: 40 px left and right, 30 px top and bottom.
class GeqGraphPainter
{
public:
    using RectCall = std::function<void(const QRectF &rect)>;

    static constexpr int kPoints = 241;
    static constexpr int kWindowBands = 8;
    static constexpr int kMaxWindowStart = 23;
    static constexpr double kSide = 40;
    static constexpr double kEdge = 30;
    static constexpr double kHandleRadius = 5;
    static constexpr QRgb kBackground = 0xFFB0B7BF;
    static constexpr QRgb kGridColor = 0xFF48535C;
    static constexpr QRgb kBlue = 0xFF2E6BE6;
    static constexpr std::array<double, 11> LABEL_FRE = {20, 40, 80, 160, 315, 630, 1250, 2500, 5000, 10000, 20000};

    // The filter set is not owned; without one only the frame is drawn.
    GeqGraphPainter(bool enabled, FilterVelkor *filter, RectCall rectCall, int windowStart);

    void paint(QPainter &p, const QSizeF &size);
    // Plot size, curve points, handles and the shaded rectangle (handed to the rectangle
    // callback), as the start of paint().
    void layout(const QSizeF &size);
    void updatePointData(const QSizeF &size);

    double calcPointX(double frequency) const;
    double calcPointY(double gainDb, const QSizeF &size) const;
    // y of a summed-curve value on the +-20 dB scale.
    double curveY(double db, const QSizeF &size) const;
    // The window start held to 0..23.
    int windowStart() const;
    // After layout().
    QPainterPath curvePath() const;
    const std::vector<QPointF> &handles() const { return mHandles; }
    QRectF shadeRect() const { return mShadeRect; }
    // Indexes of the handles drawn: those of the window.
    std::vector<int> windowHandles() const;
    QColor markColor() const;

    bool mEnabled;
    FilterVelkor *mFilter;
    RectCall mRectCall;
    int mWindowStart;
    QStringList mLabels;
    std::vector<double> mCurveX;
    std::vector<double> mCurveY;
    double mPlotHeight = 0;
    double mPlotWidth = 0;

private:
    std::vector<QPointF> mHandles;
    QRectF mShadeRect;
    QSizeF mSize;

    void _drawXYLineAndTitle(QPainter &p, const QSizeF &size) const;
};
