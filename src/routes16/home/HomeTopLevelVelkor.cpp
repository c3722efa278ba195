/*
 * Draws the live meters through a MeterCanvasVelkor that keeps a picture of the static parts with
 * the bars over it. The static key, built from whether the marker is shown, the window colour and
 * the two scale factors, goes with each paint and refresh. mDrawn holds each bar's drawn height,
 * so a refresh draws only the bars whose height in device pixels moved.
 */
#include "routes16/home/HomeTopLevelVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>

#include <tuple>

using DS = DesignSizeVelkor;

HomeTopLevelVelkor::HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent)
    : HomeTopTapAreaVelkor(logic, Home16Logic::kLevelPage, parent)
{
    setObjectName(QStringLiteral("homeTopLevel"));
    // Repainted on every meter frame: it draws every pixel of its box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // -1 marks a bar that has not been drawn yet, so the first partial pass compares against it.
    mDrawn.fill(-1);
}

QByteArray HomeTopLevelVelkor::_staticKey()
{
    // The key is these four values serialised in order into a byte array.
    const std::tuple inputs(isPageShown(), palette().window().color().rgba(), DS::w(1), DS::h(1));
    return mStaticKey.get(inputs, [&] {
        QByteArray key;
        QDataStream out(&key, QIODevice::WriteOnly);
        std::apply([&](const auto &...input) { (out << ... << input); }, inputs);
        return key;
    });
}

const HomeTopLevelPainter::Geometry &HomeTopLevelVelkor::_geometry()
{
    const QSizeF now(size());
    // Laid out again only when the size changes or the cached geometry is incomplete. This
    // includes the first call, when mGeometryFor is still -1 by -1.
    if (now != mGeometryFor || mGeometry.meters.size() != HomeTopLevelPainter::kMeterCount) {
        mGeometry = HomeTopLevelPainter::layout(now, DS::w(1), DS::h(1));
        mGeometryFor = now;
    }
    return mGeometry;
}

void HomeTopLevelVelkor::_drawBars(bool all)
{
    const auto &g = _geometry();
    const double dpr = devicePixelRatioF();
    const double sy = DS::h(1);
    const auto &data = velkorDataManger();
    for (int i = 0; i < g.meters.size(); ++i) {
        const QRectF &r = g.meters.at(i);
        const double level = data.getChLevelByChId(HomeTopLevelPainter::kChannelOrder[size_t(i)]);
        // Compared in device pixels, so in a partial pass a level change too small to move the
        // bar's top by a device pixel is skipped.
        const int now = SplitLevelSeekBarVelkor::drawnHeight(level, r.height(), dpr);
        if (!all && now == mDrawn[size_t(i)])
            continue;
        // A full pass hands drawBar an empty QRect; a partial pass passes the rows between the old
        // and the new drawn height.
        const QRect rows = all ? QRect() : SplitLevelSeekBarVelkor::changedRect(r, mDrawn[size_t(i)], now,
                                                                                HomeTopLevelPainter::kMeterRadius, dpr);
        mCanvas.drawBar(HomeTopLevelPainter::meterBar(r, level, sy), r, rows);
        mDrawn[size_t(i)] = now;
    }
}

void HomeTopLevelVelkor::refreshMeters()
{
    // Hidden while the step bar is shown; nothing is drawn then, and mDrawn keeps the last drawn
    // heights.
    if (!isVisible())
        return;
    mCanvas.refreshBars(*this, _staticKey(), [this] { _drawBars(false); });
}

void HomeTopLevelVelkor::paintEvent(QPaintEvent *event)
{
    mCanvas.paintWidget(
        *this, event->region(), _staticKey(),
        [this](QPainter &layer) {
            // With WA_OpaquePaintEvent set, Qt does not clear the background, so the layer is
            // filled before the static parts go on it.
            layer.fillRect(rect(), palette().window());
            HomeTopLevelPainter::paintStatic(layer, _geometry(), QSizeF(size()), DS::w(1), DS::h(1), isPageShown());
        },
        [this](bool all) { _drawBars(all); });
}
