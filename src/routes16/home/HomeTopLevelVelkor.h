#pragma once

#include "routes16/home/HomeTopLevelPainter.h"
#include "routes16/home/HomeTopTapAreaVelkor.h"
#include "widgets/MeterCanvasVelkor.h"
#include "widgets/StaticKeyVelkor.h"

#include <array>

// The level overview of the top bar: 34 live channel meters (HomeTopLevelPainter) with the
// level screen's page marker beneath. A tap opens the level-meter screen. Its picture is kept
// whole (MeterCanvasVelkor): a meter frame draws in only the rows of the bars whose drawn height
// moved and repaints those.
class HomeTopLevelVelkor : public HomeTopTapAreaVelkor
{
    Q_OBJECT
public:
    explicit HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    // Reads the meters again: repaints the bars that moved, or the whole area when its static
    // parts changed (size, marker, colours).
    void refreshMeters();
    // How often the static parts were drawn again.
    int staticRenders() const { return mCanvas.renderCount(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray _staticKey();
    const HomeTopLevelPainter::Geometry &_geometry();
    // Draws into the picture the bars whose drawn height moved (every bar when `all`).
    void _drawBars(bool all);

    MeterCanvasVelkor mCanvas;
    StaticKeyVelkor<bool, QRgb, double, double> mStaticKey;
    HomeTopLevelPainter::Geometry mGeometry;
    QSizeF mGeometryFor{-1, -1};
    std::array<int, HomeTopLevelPainter::kMeterCount> mDrawn{}; // drawn height in the picture
};
