#pragma once

// Band sets and helpers shared by the graph tests.
#include "modelsVelkor/EqModelVelkor.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include "ControlTestSupport.h"

#include <QPainterPath>

#include <cmath>
#include <vector>

namespace graph_test {

// The graphs are specified in design units at 1280 x 800, where one unit is one pixel.
inline void pinDesignSize() { DesignSizeVelkor::setWindowSize(QSizeF(1280, 800)); }

// One channel's four bands and its two filters, in the order the equaliser page passes them.
struct ChannelEq
{
    EqModelVelkor eq;
    XoverModelVelkor hpf;
    XoverModelVelkor lpf;

    // A typical live setting: low shelf +4 dB at 80 Hz, a -5 dB cut at 315 Hz, +6 dB presence
    // at 3 kHz, high shelf -3 dB at 10 kHz; 24 dB/oct high-pass at 63 Hz, low-pass at 18 kHz.
    ChannelEq()
    {
        const int types[] = {1, 0, 0, 2};
        const int fre[] = {24, 48, 87, 108};
        const int gains[] = {240, 150, 260, 170};
        for (int i = 0; i < 4; ++i) {
            EqModelSingle &b = eq.mBandList[std::size_t(i)];
            b.mType = types[i];
            b.mFre = fre[i];
            b.mQ = 16;
            b.setGain(gains[i]);
        }
        hpf.mType = 0;
        hpf.mFre = 20;
        hpf.mSlope = 1;
        lpf.mType = 1;
        lpf.mFre = 118;
    }

    EqModelSingle &band(int i) { return eq.mBandList[std::size_t(i)]; }
    std::vector<EqBaseModel *> list()
    {
        return {&eq.mBandList[0], &eq.mBandList[1], &eq.mBandList[2], &eq.mBandList[3], &hpf, &lpf};
    }
};

// Points where a path draws a line (not a move), for checking where a curve runs.
inline std::vector<QPointF> lineEnds(const QPainterPath &path)
{
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.isLineTo())
            out.emplace_back(e.x, e.y);
    }
    return out;
}

inline std::vector<QPointF> moveEnds(const QPainterPath &path)
{
    std::vector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.isMoveTo())
            out.emplace_back(e.x, e.y);
    }
    return out;
}

// The pixel that holds the point.
inline QColor pixel(const QImage &img, QPointF at)
{
    return img.pixelColor(int(std::floor(at.x())), int(std::floor(at.y())));
}

// The graphs' curve blue, also where an antialiased line covers only part of a pixel; the grey
// backgrounds are far less blue than red.
inline bool bluish(QColor c) { return c.blue() - c.red() > 30; }

} // namespace graph_test
