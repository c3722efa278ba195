#include "routes16/home/HomeTopLevelVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

using DS = DesignSizeVelkor;

HomeTopLevelVelkor::HomeTopLevelVelkor(Home16Logic *logic, QWidget *parent)
    : HomeTopTapAreaVelkor(logic, Home16Logic::kLevelPage, parent)
{
    setObjectName(QStringLiteral("homeTopLevel"));
    // Repainted on every meter frame: it draws every pixel of its box itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mDrawn.fill(-1);
}

QByteArray HomeTopLevelVelkor::_staticKey() const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << isPageShown() << palette().window().color().rgba() << DS::w(1) << DS::h(1);
    return key;
}

const HomeTopLevelPainter::Geometry &HomeTopLevelVelkor::_geometry()
{
    const QSizeF now(size());
    if (now != mGeometryFor || mGeometry.meters.size() != HomeTopLevelPainter::kMeterCount) {
        mGeometry = HomeTopLevelPainter::layout(now, DS::w(1), DS::h(1));
        mGeometryFor = now;
    }
    return mGeometry;
}

int HomeTopLevelVelkor::_drawn(int i, const HomeTopLevelPainter::Geometry &g) const
{
    const double v = velkorDataManger().getChLevelByChId(HomeTopLevelPainter::kChannelOrder[size_t(i)]);
    return SplitLevelSeekBarVelkor::drawnHeight(v, g.meters.at(i).height(), devicePixelRatioF());
}

void HomeTopLevelVelkor::refreshMeters()
{
    if (!isVisible())
        return;
    if (!mLayer.isCurrent(size(), _staticKey())) {
        update();
        return;
    }
    const auto &g = _geometry();
    static_assert(HomeTopLevelPainter::kMeterRadius == 0, "a square opaque bar covers its rows whole");
    std::vector<QRect> moved;
    for (int i = 0; i < g.meters.size(); ++i) {
        const int now = _drawn(i, g);
        if (now != mDrawn[size_t(i)]) {
            moved.push_back(SplitLevelSeekBarVelkor::changedRect(g.meters.at(i), mDrawn[size_t(i)], now,
                                                                 HomeTopLevelPainter::kMeterRadius, devicePixelRatioF()));
            mDirty[size_t(i)] |= moved.back();
        }
    }
    mLayer.repaintCovered(*this, moved);
}

void HomeTopLevelVelkor::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const auto &g = _geometry();
    const double sx = DS::w(1), sy = DS::h(1);
    const bool marker = isPageShown();
    const bool onlyBars = mLayer.draw(p, size(), devicePixelRatioF(), _staticKey(), event->region(), [&](QPainter &layer) {
        layer.fillRect(rect(), palette().window());
        HomeTopLevelPainter::paintStatic(layer, g, QSizeF(size()), sx, sy, marker);
    });
    p.setRenderHint(QPainter::Antialiasing);
    const auto &data = velkorDataManger();
    for (int i = 0; i < g.meters.size(); ++i) {
        const QRectF r = g.meters.at(i);
        // A repaint of just the rows asked for draws each meter within its own rows; any other
        // paint draws the meters its region meets.
        const QRect dirty = std::exchange(mDirty[size_t(i)], QRect());
        if (onlyBars ? dirty.isEmpty() : !event->region().intersects(r.toAlignedRect()))
            continue;
        HomeTopLevelPainter::paintMeter(p, r, data.getChLevelByChId(HomeTopLevelPainter::kChannelOrder[size_t(i)]), sy,
                                        onlyBars ? QRectF(dirty) : QRectF());
        mDrawn[size_t(i)] = _drawn(i, g);
    }
}
