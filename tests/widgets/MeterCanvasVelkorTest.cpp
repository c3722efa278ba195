#include "widgets/MeterCanvasVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"
#include "WindowWaitVelkor.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor kPage = QColor::fromRgba(0xFFF4F6F8);

// Static parts with text and lines, and bars of both kinds: square ones (copied) and rounded
// ones (painted over the static parts of their rows).
struct Bar
{
    QRectF rect;
    double radius;
};
const std::vector<Bar> kBars = {{{10.4, 20, 6, 120}, 0}, {{30.6, 20.5, 12.5, 120}, 0}, {{60, 22, 10, 118}, 2}};

void paintStatic(QPainter &p)
{
    p.fillRect(QRect(0, 0, 100, 160), kPage);
    p.setPen(Qt::black);
    p.drawLine(QPointF(0, 80.5), QPointF(100, 80.5));
    p.drawText(QRectF(0, 145, 100, 15), Qt::AlignCenter, QStringLiteral("dB -12"));
}

SplitLevelSeekBarVelkor barAt(const Bar &b, double v)
{
    return {v, QColor::fromRgba(0xFF00C742), QColor::fromRgba(0xFF838998), kPage, 2, 10, b.radius};
}

// What painting every bar over the static parts draws: the widgets' drawing before the picture.
QImage painted(qreal dpr, const std::vector<double> &values, const std::vector<Bar> &bars = kBars)
{
    QImage img(QSize(100, 160) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintStatic(p);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        p.save();
        p.translate(bars[i].rect.topLeft());
        barAt(bars[i], values[i]).paint(p, bars[i].rect.size());
        p.restore();
    }
    return img;
}

// Frame after frame, bars drawn into the picture only where they moved leave it as painting
// them all from scratch does, at either pixel ratio.
TEST(MeterCanvasVelkor, BarsDrawnWhereTheyMovedMatchBarsPaintedWhole)
{
    for (qreal dpr : {1.0, 2.0}) {
        MeterCanvasVelkor canvas;
        std::vector<double> values = {0.2, 0.5, 0.7};
        std::vector<int> drawn(kBars.size());
        canvas.render({100, 160}, dpr, "k", paintStatic, [&] {
            for (std::size_t i = 0; i < kBars.size(); ++i) {
                canvas.drawBar(barAt(kBars[i], values[i]), kBars[i].rect);
                drawn[i] = SplitLevelSeekBarVelkor::drawnHeight(values[i], kBars[i].rect.height(), dpr);
            }
        });
        EXPECT_EQ(canvas.picture(), painted(dpr, values)) << "dpr " << dpr;
        for (int frame = 1; frame < 8; ++frame) {
            for (std::size_t i = 0; i < kBars.size(); ++i) {
                values[i] = ((frame * 37 + int(i) * 23) % 100) / 100.0;
                const int now = SplitLevelSeekBarVelkor::drawnHeight(values[i], kBars[i].rect.height(), dpr);
                const QRect rows =
                    SplitLevelSeekBarVelkor::changedRect(kBars[i].rect, drawn[i], now, kBars[i].radius, dpr);
                canvas.drawBar(barAt(kBars[i], values[i]), kBars[i].rect, rows);
                drawn[i] = now;
            }
            EXPECT_EQ(canvas.picture(), painted(dpr, values)) << "dpr " << dpr << " frame " << frame;
        }
    }
}

// A widget keeping its bars in a picture, as the meter widgets do.
class MeterWidget : public QWidget
{
public:
    explicit MeterWidget(QWidget *parent, std::vector<Bar> bars = kBars)
        : QWidget(parent), bars(std::move(bars)), drawn(this->bars.size(), -1)
    {
        resize(100, 160);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::vector<double> values = {0.2, 0.5, 0.7};
    // Draws the bars that moved and asks for their repaint, as a meter frame does; then lets the
    // event loop paint them.
    void frame()
    {
        canvas.refreshBars(*this, "k", [this] { drawBars(false); });
    }
    std::size_t pendingParts() const { return canvas.pendingPartCount(); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        canvas.paintWidget(*this, event->region(), "k", paintStatic, [this](bool all) { drawBars(all); });
    }

private:
    void drawBars(bool all)
    {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const int now = SplitLevelSeekBarVelkor::drawnHeight(values[i], bars[i].rect.height(), 1);
            if (!all && now == drawn[i])
                continue;
            const QRect rows =
                all ? QRect() : SplitLevelSeekBarVelkor::changedRect(bars[i].rect, drawn[i], now, bars[i].radius, 1);
            canvas.drawBar(barAt(bars[i], values[i]), bars[i].rect, rows);
            drawn[i] = now;
        }
    }
    std::vector<Bar> bars;
    MeterCanvasVelkor canvas;
    std::vector<int> drawn;
};

// Meter frames painted into the window (whose picture the widget's paint copies rows into
// itself, a bar's rows straight from the bar's pictures) show the bars where they are and as
// painting them shows them, and nothing over the sibling above the widget, also when a paint of
// the whole widget comes between: the widget at an offset in its window, partly under that
// sibling.
TEST(MeterCanvasVelkor, FramesPaintedIntoTheWindowShowTheBarsInPlace)
{
    // Alone, the widget's paints are of just what it asked for (its bars' rows copied straight
    // from their pictures); under the sibling they are of less, and copy from its picture.
    for (bool sibling : {false, true}) {
        QWidget window;
        window.resize(200, 220);
        window.setAutoFillBackground(true);
        auto *meter = new MeterWidget(&window);
        const QPoint at(13, 29);
        meter->move(at);
        const QRect aboveRect(80, 60, 30, 40); // over the rounded bar's right part
        if (sibling) {
            auto *above = new QWidget(&window);
            above->setAutoFillBackground(true);
            QPalette palette = above->palette();
            palette.setColor(QPalette::Window, Qt::darkBlue);
            above->setPalette(palette);
            above->setGeometry(aboveRect);
        }
        window.show();
        ASSERT_TRUE(windowExposed(&window));
        QCoreApplication::processEvents();
        QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        for (int frame = 1; frame < 10; ++frame) {
            for (std::size_t i = 0; i < meter->values.size(); ++i)
                meter->values[i] = ((frame * 41 + int(i) * 17) % 100) / 100.0;
            meter->frame();
            if (frame % 3 == 0)
                meter->update(); // a paint of the whole widget, from its picture
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::sendPostedEvents();
            const QImage shown =
                screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = painted(1, meter->values).convertToFormat(QImage::Format_RGB32);
            int wrong = 0, overSibling = 0;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    const QPoint inWindow = at + QPoint(x, y);
                    if (sibling && aboveRect.contains(inWindow))
                        overSibling += shown.pixelColor(inWindow) != QColor(Qt::darkBlue);
                    else
                        wrong += shown.pixel(inWindow) != expected.pixel(x, y);
                }
            }
            EXPECT_EQ(wrong, 0) << "frame " << frame << (sibling ? " under the sibling" : "");
            EXPECT_EQ(overSibling, 0) << "frame " << frame;
        }
    }
}

// A square bar whose rows went into the window straight from its pictures, between two rounded
// bars close by whose rounded ends are then painted into the picture: the paint copies the
// band of the three from the picture, which gets the square bar's rows first.
TEST(MeterCanvasVelkor, APictureCopiedOverABarCopiedStraightHoldsThatBar)
{
    const std::vector<Bar> close = {{{10, 20, 12, 120}, 2}, {{24, 20, 12, 120}, 0}, {{38, 20, 12, 120}, 2}};
    QWidget window;
    window.resize(120, 180);
    auto *meter = new MeterWidget(&window, close);
    meter->values = {0.0, 0.05, 0.0};
    meter->move(7, 9);
    window.show();
    ASSERT_TRUE(windowExposed(&window));
    QCoreApplication::processEvents();
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const auto show = [&](std::vector<double> values) {
        meter->values = std::move(values);
        meter->frame();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        const QImage shown = screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = painted(1, meter->values, close).convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                wrong += shown.pixel(QPoint(7, 9) + QPoint(x, y)) != expected.pixel(x, y);
        return wrong;
    };
    EXPECT_EQ(show({0.0, 0.1, 0.0}), 0);   // the square bar's rows straight into the window
    EXPECT_EQ(show({0.02, 0.1, 0.02}), 0); // the rounded bars' ends painted, the band copied
}

// A meter at an offset in a window that is shown, and, when asked, a sibling widget above part of
// it; the frames sent to it are not painted until the test lets the event loop run.
struct ShownMeter
{
    static constexpr QPoint kAt{13, 29};
    explicit ShownMeter(bool withSibling) : sibling(withSibling)
    {
        window.resize(200, 220);
        window.setAutoFillBackground(true);
        meter = new MeterWidget(&window);
        meter->move(kAt);
        if (sibling) {
            auto *above = new QWidget(&window);
            above->setAutoFillBackground(true);
            above->setGeometry(kAbove);
        }
    }
    // Lets the posted repaints run, then counts the meter's pixels in the window (those outside the
    // sibling) that differ from painting every bar whole.
    int wrongPixelsAfterThePaint()
    {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
        QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        const QImage shown = screen->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = painted(1, meter->values).convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (!sibling || !kAbove.contains(kAt + QPoint(x, y)))
                    wrong += shown.pixel(kAt + QPoint(x, y)) != expected.pixel(x, y);
        return wrong;
    }

    static constexpr QRect kAbove{80, 60, 30, 40};
    bool sibling;
    QWidget window;
    MeterWidget *meter = nullptr;
};

// A window shown but not painted (on a hidden workspace) keeps getting meter frames: what they
// leave for the next paint stays bounded, and that paint shows every bar as a whole repaint does,
// straight into the window or through a sibling's overlap.
TEST(MeterCanvasVelkor, FramesWithoutAPaintLeaveBoundedWorkAndTheNextPaintIsWhole)
{
    for (bool sibling : {false, true}) {
        ShownMeter shown(sibling);
        MeterWidget *meter = shown.meter;
        shown.window.show();
        ASSERT_TRUE(windowExposed(&shown.window));
        QCoreApplication::processEvents();
        // Three thousand frames, none painted: the bars move every frame.
        for (int frame = 1; frame <= 3000; ++frame) {
            for (std::size_t i = 0; i < meter->values.size(); ++i)
                meter->values[i] = ((frame * 41 + int(i) * 17) % 100) / 100.0;
            meter->frame();
            ASSERT_LE(meter->pendingParts(), MeterCanvasVelkor::kMaxPendingParts) << "frame " << frame;
        }
        EXPECT_EQ(shown.wrongPixelsAfterThePaint(), 0) << (sibling ? "under the sibling" : "alone");
        EXPECT_EQ(meter->pendingParts(), 0u);
        // Frames after that paint are recorded and painted part by part again.
        meter->values = {0.9, 0.1, 0.4};
        meter->frame();
        EXPECT_GT(meter->pendingParts(), 0u);
        EXPECT_LE(meter->pendingParts(), kBars.size());
    }
}

// Past the bound, the frames' changes are not recorded: the whole widget is asked for instead.
// Here every frame before the bound moves the bars by a row or two around one level, so what was
// asked for until then is a narrow band; the levels then jump far from it, and the next paint must
// show them all the same.
TEST(MeterCanvasVelkor, BarsThatJumpPastTheBoundAreShownByTheNextPaint)
{
    for (bool sibling : {false, true}) {
        ShownMeter shown(sibling);
        MeterWidget *meter = shown.meter;
        meter->values = {0.5, 0.5, 0.5};
        shown.window.show();
        ASSERT_TRUE(windowExposed(&shown.window));
        QCoreApplication::processEvents();
        // Three times as many frames as the bound holds parts, none painted.
        const int frames = 3 * int(MeterCanvasVelkor::kMaxPendingParts);
        for (int frame = 1; frame <= frames; ++frame) {
            const double level = frame % 2 ? 0.51 : 0.5;
            meter->values = {level, level, level};
            meter->frame();
        }
        meter->values = {0.1, 0.95, 0.3};
        meter->frame();
        EXPECT_EQ(shown.wrongPixelsAfterThePaint(), 0)
            << "the jump past the bound is not shown" << (sibling ? " under the sibling" : "");
    }
}

} // namespace
