#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class EqBaseModel;
class QPainter;

// What the parametric and the feedback-notch painters share: the plot of EqGraphFrameVelkor
// with a 40 dB vertical range, the summed response of their bands spread evenly over the plot
// width, the response line held to the plot and the translucent area from 0 dB to it. Each
// painter adds its own band table, range and (for the parametric graph) handles.
class EqCurvePainterVelkor
{
public:
    using SizeCall = std::function<void(const QSizeF &size, double w, double h)>;
    using PointCall = std::function<void(const std::vector<QPointF> &points)>;
    using BandCalc = void (*)(EqBaseModel &);

    static constexpr QRgb kCurveOn = 0xFF73A1FF;
    static constexpr QRgb kCurveOff = 0xFFFFFFFF;
    static constexpr QRgb kArea = 0x50407FFF;

    virtual ~EqCurvePainterVelkor() = default;

    // Recomputes band `index` (every band when it is outside the list) and returns the sums of
    // the bands' dB curves over the painter's grid.
    std::vector<double> updateAllEqDataPoint(int index);
    // y of a level: the top of the range on the top line, 40 dB less on the bottom line.
    double dbToY(double db, const QSizeF &size) const;
    QColor curveColor() const;
    // After a layout: the response held to the plot, and the area under it.
    QPainterPath curveLinePath() const;
    QPainterPath areaFillPath() const;

    std::vector<QPointF> mPointList;
    bool mEqEnable = false;
    double mTextSize = 16;
    SizeCall mSizeCall;
    PointCall mPointCall;
    QStringList mYTitleList;
    QStringList mXTitleList;
    std::vector<double> mXList;
    std::vector<double> mYList;
    double mDrawHeight = 0;
    double mDrawWidth = 0;
    std::vector<EqBaseModel *> mEqList;
    double mYLineStep = 0;

protected:
    // `left`: the plot's left margin, at least the dB labels' column.
    EqCurvePainterVelkor(std::vector<EqBaseModel *> eqList, bool eqEnable, double textSize, SizeCall sizeCall,
                         PointCall pointCall, QStringList yTitles, int points, double topDb, BandCalc calc,
                         double left);

    // Plot size (told to the size callback), curve x and the summed curve's y.
    void _layoutCurve(const QSizeF &size);
    // Background, grid with labels, the response line at a width and the area.
    void _paintCurve(QPainter &p, const QSizeF &size, double curveWidth) const;

    QSizeF mSize;
    double mLeft;

private:
    int mPoints;
    double mTopDb;
    BandCalc mCalc;
};
