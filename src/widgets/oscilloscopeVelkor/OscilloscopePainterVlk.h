#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <vector>

class EqBaseModel;
class QPainter;

// Draws the parametric equaliser graph of one channel: the plot with its dB and frequency grid,
// the summed response of all bands as a line over a translucent area, and one labelled round
// handle per band. Every paint recomputes the band responses and the handle centres and hands
// the sizes and the handles back to the view, which hit-tests and maps drags with them.
// layout() is the geometry part of paint(), so tests read it without pixels.
class OscilloscopePainterVlk
{
public:
    using SizeCall = std::function<void(const QSizeF &size, double w, double h)>;
    using PointCall = std::function<void(const std::vector<QPointF> &points)>;

    static constexpr int kPoints = 121;
    static constexpr double kHandleRadius = 15;
    static constexpr QRgb kCurveOn = 0xFF73A1FF;
    static constexpr QRgb kCurveOff = 0xFFFFFFFF;
    static constexpr QRgb kArea = 0x50407FFF;
    static constexpr QRgb kDiscNormal = 0xFF175CE5;
    static constexpr QRgb kDiscSelected = 0xFFFFFFFF;

    // The bands are not owned; null entries are skipped by the responses and get no handle
    // label.
    OscilloscopePainterVlk(std::vector<EqBaseModel *> eqList, int selectIndex, bool eqEnable, double textSize,
                           SizeCall sizeCall = {}, PointCall pointCall = {});

    void paint(QPainter &p, const QSizeF &size);
    // Sizes, curve points and handle centres, with both callbacks, as the start of paint().
    void layout(const QSizeF &size);

    double calcPointXVlk(double f) const;
    double calcPointYVlk(double db, const QSizeF &size) const;
    // Recomputes band `index` (every band when it is outside the list) and returns the 121 sums
    // of the bands' dB curves.
    std::vector<double> updateAllEqDataPoint(int index);
    // One band's curves by its type; the parametric and thumbnail graphs use this table.
    static void calculationByType(EqBaseModel &band);
    static double _calculateTextHeight(const QString &text, double fontSize, double width);

    // After layout(): the response held to the plot, and the area under it.
    QPainterPath frequencyCurvePath() const;
    QPainterPath shadowPath() const;
    // Handle label by type: the band name (or its number) for 0..3, "HPF", "LPF", else empty.
    static QString handleLabel(const EqBaseModel *band, int index);
    // List indexes in drawing order: every band but the selected one, then the selected one.
    std::vector<int> handleDrawOrder() const;
    QColor curveColor() const;

    std::vector<QPointF> mPointList;
    int mSelectIndex = 0;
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

private:
    // The 0 dB line's y and the bottom edge need the size of the last layout.
    QSizeF mSize;

    void _drawPointVlk(QPainter &p) const;
    void _drawSinglePointVlk(QPainter &p, int index, bool selected) const;
};
