#include "widgets/oscilloscopeVelkor/EqGraphFrameVelkor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// A round handle and a hairline: antialiased edges show any sub-pixel misplacement of a layer.
void shapes(QPainter &q)
{
    q.setPen(Qt::NoPen);
    q.setBrush(QColor(0x17, 0x5C, 0xE5));
    q.drawEllipse(QPointF(0, 0), 15, 15);
    q.setPen(QPen(QColor(0x82, 0x89, 0x99), 0));
    q.drawLine(QPointF(-17, 9.3), QPointF(17, -4.1));
}

int largestDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), r = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(r)), std::abs(qGreen(p) - qGreen(r)),
                              std::abs(qBlue(p) - qBlue(r))});
        }
    }
    return worst;
}

QImage page(double dpr)
{
    QImage img(int(120 * dpr), int(80 * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(0xFFCBD1D6);
    return img;
}

} // namespace

// A layer drawn from the cache lands where the shapes drawn directly would, at any place within
// a pixel, at any pixel ratio, and again when taken from the cache at another place.
TEST(EqGraphFrameVelkor, CachedLayerLandsOnTheDirectPixels)
{
    const QRectF area(-18, -18, 36, 36);
    for (const double dpr : {1.0, 2.0, 1.25}) {
        for (const QPointF origin : {QPointF(40, 30), QPointF(40.3, 30.71), QPointF(77.3, 41.71), QPointF(60.5, 40.25)}) {
            QImage cached = page(dpr), direct = page(dpr);
            {
                QPainter p(&cached);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(0.5, 0.25); // a canvas centred at half a pixel
                EqGraphFrameVelkor::drawCached(p, origin, area, QStringLiteral("test/handle"), shapes);
            }
            {
                QPainter p(&direct);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(QPointF(0.5, 0.25) + origin);
                shapes(p);
            }
            EXPECT_LE(largestDifference(cached, direct), 2) << dpr << " " << origin.x() << "," << origin.y();
        }
    }
}

// A painter the layer cannot match pixel for pixel (stretched more one way than the other) draws
// directly.
TEST(EqGraphFrameVelkor, StretchedPainterDrawsDirectly)
{
    QImage cached = page(1.0), direct = page(1.0);
    {
        QPainter p(&cached);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.5, 1.25);
        EqGraphFrameVelkor::drawCached(p, QPointF(30.2, 20.6), QRectF(-18, -18, 36, 36), QStringLiteral("test/scaled"),
                                       shapes);
    }
    {
        QPainter p(&direct);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.5, 1.25);
        p.translate(30.2, 20.6);
        shapes(p);
    }
    EXPECT_EQ(cached, direct);
}
