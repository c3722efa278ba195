#pragma once

#include "widgets/MeterCanvasVelkor.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// Meters repaint only the rows that moved and leave the rest of the window as it was painted
// before. This compares what the window shows (its backing store, after those partial repaints)
// with what it shows after a whole repaint, so a row left stale shows up as differing pixels.
// Widgets that keep their picture (MeterCanvasVelkor) draw it again from its parts for the whole
// repaint, so the bars the meter frames drew into it are checked too.
namespace repaint_check {

inline int pixelsUnlikeAWholeRepaint(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    auto shot = [&] { return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage shown = shot();
    MeterCanvasVelkor::redrawAllWhole();
    window->repaint();
    const QImage whole = shot();
    if (shown.size() != whole.size())
        return -1;
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            differ += a[x] != b[x];
    }
    return differ;
}

} // namespace repaint_check
