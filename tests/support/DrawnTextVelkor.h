/*
 * Records the texts a painter draws and passes every other paint call through to an image.
 * DrawnTextDevice is a paint device that is also its own paint engine, so a QPainter opened on it
 * calls the overrides below. Each override replays its call on a second painter, mOut, that paints
 * the target image, after updateState has copied over whatever state changed. render fills an
 * image, runs a paint callback on such a device and returns the image and, if asked, the recorded
 * texts; the device's painter must end before either is read.
 */
#pragma once

// The texts a painter draws, seen from outside the painter: a paint device that hands every call
// on to an image, records each text it is asked to draw (its string and the box of its line) and
// draws the texts only when told to. A render without the texts, taken from a render with them,
// leaves the pixels of the texts' ink.
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <functional>
#include <vector>

namespace drawn_text {

struct Text
{
    QString text;
    QRectF box; // as wide as the text's advance, ascent plus descent high, in the image's pixels
};

// Private QPaintEngine inheritance keeps the engine's members out of the device's public
// interface, while paintEngine still returns this same object.
class DrawnTextDevice : public QPaintDevice, private QPaintEngine
{
public:
    // The device keeps only a reference to the target, which must outlive it. AllFeatures makes
    // the painter call the overrides directly and never emulate a primitive itself.
    DrawnTextDevice(QImage &target, bool drawTexts)
        : QPaintEngine(QPaintEngine::AllFeatures), mTarget(target), mDrawTexts(drawTexts)
    {
    }
    const std::vector<Text> &texts() const { return mTexts; }
    // const_cast is needed because the override is const but must return the non-const engine the
    // painter will drive.
    QPaintEngine *paintEngine() const override { return const_cast<DrawnTextDevice *>(this); }

protected:
    // Reports the target image's metrics, so the painter scales as it would on the image. The
    // pixel ratio is fixed at 1, and any metric not listed gives 0.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return mTarget.width();
        case PdmHeight: return mTarget.height();
        case PdmWidthMM: return mTarget.widthMM();
        case PdmHeightMM: return mTarget.heightMM();
        case PdmNumColors: return mTarget.colorCount();
        case PdmDepth: return mTarget.depth();
        case PdmDpiX: return mTarget.logicalDpiX();
        case PdmDpiY: return mTarget.logicalDpiY();
        case PdmPhysicalDpiX: return mTarget.physicalDpiX();
        case PdmPhysicalDpiY: return mTarget.physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // The painter calls begin when it is opened on the device. Opening mOut on the target here
    // makes every forwarded call land in the image.
    bool begin(QPaintDevice *) override { return mOut.begin(&mTarget); }
    bool end() override { return mOut.end(); }
    void updateState(const QPaintEngineState &s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyTransform)
            mOut.setTransform(s.transform());
        if (f & DirtyPen)
            mOut.setPen(s.pen());
        if (f & DirtyBrush)
            mOut.setBrush(s.brush());
        if (f & DirtyBrushOrigin)
            mOut.setBrushOrigin(s.brushOrigin());
        if (f & DirtyFont)
            mOut.setFont(s.font());
        if (f & DirtyBackground)
            mOut.setBackground(s.backgroundBrush());
        if (f & DirtyBackgroundMode)
            mOut.setBackgroundMode(s.backgroundMode());
        if (f & DirtyClipRegion)
            mOut.setClipRegion(s.clipRegion(), s.clipOperation());
        if (f & DirtyClipPath)
            mOut.setClipPath(s.clipPath(), s.clipOperation());
        if (f & DirtyClipEnabled)
            mOut.setClipping(s.isClipEnabled());
        if (f & DirtyHints) {
            // setRenderHints with one argument only adds hints, so all current hints are cleared
            // first; otherwise a hint the painter turned off would stay on.
            mOut.setRenderHints(mOut.renderHints(), false);
            mOut.setRenderHints(s.renderHints());
        }
        if (f & DirtyCompositionMode)
            mOut.setCompositionMode(s.compositionMode());
        if (f & DirtyOpacity)
            mOut.setOpacity(s.opacity());
    }
    void drawRects(const QRectF *rects, int count) override { mOut.drawRects(rects, count); }
    void drawRects(const QRect *rects, int count) override { mOut.drawRects(rects, count); }
    void drawLines(const QLineF *lines, int count) override { mOut.drawLines(lines, count); }
    void drawLines(const QLine *lines, int count) override { mOut.drawLines(lines, count); }
    void drawEllipse(const QRectF &r) override { mOut.drawEllipse(r); }
    void drawEllipse(const QRect &r) override { mOut.drawEllipse(r); }
    void drawPath(const QPainterPath &path) override { mOut.drawPath(path); }
    void drawPoints(const QPointF *points, int count) override { mOut.drawPoints(points, count); }
    void drawPoints(const QPoint *points, int count) override { mOut.drawPoints(points, count); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override { _polygon(points, count, mode); }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override { _polygon(points, count, mode); }
    template <class Point>
    void _polygon(const Point *points, int count, PolygonDrawMode mode)
    {
        // The engine's polygon mode folds three painter calls into one: polyline mode draws an
        // open line, and winding and odd-even modes draw a filled polygon with the matching fill
        // rule.
        if (mode == PolylineMode)
            mOut.drawPolyline(points, count);
        else
            mOut.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override { mOut.drawPixmap(r, pm, sr); }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &p) override
    {
        mOut.drawTiledPixmap(r, pm, p);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override
    {
        mOut.drawImage(r, image, sr, flags);
    }
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        // The item's position is its baseline, so the line's top is y minus the ascent. At (10,
        // 20) with ascent 8, descent 2 and width 30 the box is (10, 12, 30 × 10). It is then
        // mapped through the current transform, and mapRect gives the axis-aligned bounding box of
        // the result.
        const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // The text is recorded whether or not it is drawn, so renders with and without texts
        // report the same list.
        mTexts.push_back({item.text(), mOut.transform().mapRect(line)});
        if (mDrawTexts)
            mOut.drawTextItem(at, item);
    }
    Type type() const override { return QPaintEngine::User; }

    QImage &mTarget;
    bool mDrawTexts;
    QPainter mOut;
    std::vector<Text> mTexts;
};

// Paints with an antialiasing painter, as the graphs' widgets do, on an image filled with the
// background; the texts drawn are recorded and, unless withTexts is false, drawn.
inline QImage render(QSize size, QColor background, bool withTexts,
                     const std::function<void(QPainter &, const QSizeF &)> &paint, std::vector<Text> *texts = nullptr)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    DrawnTextDevice device(image, withTexts);
    {
        // The painter lives in its own scope so that its end, and through it mOut's end, runs
        // before the texts are copied and the image is returned.
        QPainter p(&device);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p, QSizeF(size));
    }
    if (texts)
        *texts = device.texts();
    return image;
}

} // namespace drawn_text
