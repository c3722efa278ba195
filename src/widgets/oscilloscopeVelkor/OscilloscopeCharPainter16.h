#pragma once

#include <QPainterPath>
#include <QRgb>
#include <QSizeF>

#include <vector>

class EqBaseModel;
class QPainter;

// The small passive picture of a channel's equaliser: the summed response of its bands and
// filters as a filled area over the 0 dB line, inside 5 px margins, without grid or labels.
class OscilloscopeCharPainter16
{
public:
    static constexpr int kPoints = 121;
    static constexpr double kMargin = 5;
    static constexpr QRgb kBackground = 0xFFB0B8BF;
    static constexpr QRgb kAreaOn = 0x80407FFF;
    static constexpr QRgb kAreaOff = 0x70FFFFFF;

    OscilloscopeCharPainter16(std::vector<EqBaseModel *> eqList, bool eqEnable);

    void paint(QPainter &p, const QSizeF &size);
    // Sizes and curve points, as the start of paint().
    void layout(const QSizeF &size);
    double calcPointY(double db, const QSizeF &size) const;
    std::vector<double> updateAllEqDataPoint(int index);
    void updatePointEx(const QSizeF &size);
    // After layout(): the filled area, and the clip it is drawn in.
    QPainterPath wrapPath() const;
    QRectF clipRect() const;

    std::vector<EqBaseModel *> mEqList;
    bool mEqEnable = false;
    std::vector<double> mYList;
    std::vector<double> mXList;
    double mDrawHeight = 0;
    double mDrawWidth = 0;

private:
    QSizeF mSize;
};
