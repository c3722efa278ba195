#pragma once

#include "routes16/home/HomeTopLevelPainter.h"
#include "routes16/home/HomeTopTapAreaVelkor.h"
#include "widgets/StaticLayerVelkor.h"

#include <array>

// The level overview of the top bar: 34 live channel meters (HomeTopLevelPainter) with the
// level screen's page marker beneath. A tap opens the level-meter screen. A meter frame
// repaints only the bars whose drawn height moved, over a cached layer of the static parts.
class HomeTopLevelVelkor : public HomeTopTapAreaVelkor
{
    Q_OBJECT
public:
    explicit HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    // Reads the meters again: repaints the bars that moved, or the whole area when its static
    // parts changed (size, marker, colours).
    void refreshMeters();
    // How often the static parts were drawn again.
    int staticRenders() const { return mLayer.renderCount(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray _staticKey() const;
    const HomeTopLevelPainter::Geometry &_geometry();
    int _drawn(int i, const HomeTopLevelPainter::Geometry &g) const;

    StaticLayerVelkor mLayer;
    HomeTopLevelPainter::Geometry mGeometry;
    QSizeF mGeometryFor{-1, -1};
    std::array<int, HomeTopLevelPainter::kMeterCount> mDrawn{};
    std::array<QRect, HomeTopLevelPainter::kMeterCount> mDirty{}; // rows asked to repaint since the last paint
};
