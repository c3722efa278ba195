#pragma once

#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>

class QPainter;

// Geometry and painting of the level meter screen's body: the input half (header with the IN
// switch, panels input 1, input 2 and stereo inputs), the dB scale column and the output half
// (header with the OUT switch, panels FX, AUX, main and matrix). The switches themselves are
// widgets that the page places on switchRect().
class Level16BodyPainter
{
public:
    static constexpr double kBarWidth = 12;    // design units
    static constexpr double kPairGap = 5;
    static constexpr double kSwitchWidth = 163;
    static constexpr double kSwitchHeight = 56;
    static constexpr double kSplitLineWidth = 4;
    static constexpr double kSplitLineY = 10;  // pixels below a bar's top

    struct Bar
    {
        int ch = -1;
        QRectF rect;
    };
    struct Panel
    {
        QStringList labels;
        QRectF rect;
        QList<Bar> bars;
    };

    // The 13 breakpoint labels of the meter scale, top to bottom.
    static const QStringList &scaleLabels();

    // size: the body below the title row, in logical pixels.
    explicit Level16BodyPainter(const QSizeF &size);

    const QList<Panel> &inputPanels() const { return mInputPanels; }
    const QList<Panel> &outputPanels() const { return mOutputPanels; }
    // Every bar of the screen, input half first, left to right.
    QList<Bar> bars() const;
    QRectF bodyRect() const { return mBody; }
    QRectF switchRect(bool isInput) const { return isInput ? mInputSwitch : mOutputSwitch; }
    QRectF headerTextRect(bool isInput) const { return isInput ? mInputText : mOutputText; }
    QRectF scaleRect() const { return mScale; }
    // Vertical centre of scale label i (0 = "OVR"): the height of breakpoint 12 - i on the bars.
    double scaleLabelY(int i) const;

    // level(ch) gives the bar's value 0..1; inText/outText are the header captions.
    void paint(QPainter &p, const std::function<double(int)> &level, const QString &inText,
               const QString &outText) const;
    // What paint() draws apart from the bars: body, headers, panels, their labels and the scale.
    void paintStatic(QPainter &p, const QString &inText, const QString &outText) const;
    // One bar in its rectangle, at level 0..1.
    // `within` (in the painter's coordinates) limits it to rows a repaint asked for; empty for all.
    static void paintBar(QPainter &p, const QRectF &rect, double level, const QRectF &within = {});
    // The bar paintBar() draws.
    static SplitLevelSeekBarVelkor bar(double level);

private:
    QList<Panel> _layoutHalf(const QRectF &area, const QList<double> &ratios, int firstPanel) const;

    QRectF mBody;
    QRectF mInputSwitch;
    QRectF mOutputSwitch;
    QRectF mInputText;
    QRectF mOutputText;
    QRectF mScale;
    double mBarTop = 0;
    double mBarBottom = 0;
    QList<Panel> mInputPanels;
    QList<Panel> mOutputPanels;
};
