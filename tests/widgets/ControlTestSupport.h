/*
 * Drives widgets and captures their pictures for the control tests. The mouse helpers send
 * synthetic left-button events through QTest at whole-pixel positions, and cancelGrab delivers a
 * lost-grab event directly. grabWidget and paintToImage render into ARGB32 images on a fixed
 * background and can save a PNG through renderPath. waitForImages blocks until the shared image
 * cache is settled, so tests that read cached pictures should call it first.
 */
#pragma once

// Helpers of the control tests: mouse gestures, waiting for the image cache, offscreen renders.
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "velkorManger/ImageMangerVelkor.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace controls_test {

inline void waitForImages()
{
    ImageMangerVelkor &cache = ImageMangerVelkor::imageMangerVelkor();
    // qWaitFor keeps processing events while it polls, so decoding that finishes through queued
    // events can complete; a timeout records a failure but lets the test go on.
    if (!QTest::qWaitFor([&] { return cache.isSettled(); }, kWaitMs))
        ADD_FAILURE() << "the image cache did not finish decoding";
}

// toPoint drops the fraction, so a point such as 10.7 lands on pixel 10.
inline void press(QWidget *w, QPointF pos) { QTest::mousePress(w, Qt::LeftButton, {}, pos.toPoint()); }
inline void move(QWidget *w, QPointF pos) { QTest::mouseMove(w, pos.toPoint()); }
inline void release(QWidget *w, QPointF pos) { QTest::mouseRelease(w, Qt::LeftButton, {}, pos.toPoint()); }
inline void cancelGrab(QWidget *w)
{
    // Sent synchronously, so the widget has handled the lost grab before the caller's next line
    // runs.
    QEvent ungrab(QEvent::UngrabMouse);
    QCoreApplication::sendEvent(w, &ungrab);
}

inline QString renderPath(const QString &name) { return render_files::renderPath(QStringLiteral("controls"), name); }

// What a widget looks like, on a page-coloured background.
inline QImage grabWidget(QWidget *w, const QString &saveAs = {})
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(QColor::fromRgba(0xFFCBD1D6));
    // Only DrawChildren is passed, so the widget's own autofilled background is not drawn and the
    // fill colour shows wherever the widget paints nothing.
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!saveAs.isEmpty())
        img.save(renderPath(saveAs));
    return img;
}

// What a painter draws on a canvas of the given size.
inline QImage paintToImage(const QSize &size, const std::function<void(QPainter &, const QSizeF &)> &fn,
                           QColor background = QColor::fromRgba(0xFFCBD1D6), const QString &saveAs = {})
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(background);
    {
        // The painter lives in its own block so that it ends before the image is saved or
        // returned.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        fn(p, QSizeF(size));
    }
    if (!saveAs.isEmpty())
        img.save(renderPath(saveAs));
    return img;
}

inline QImage solidImage(QSize size, QColor c)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

inline bool near(QColor a, QColor b, int tol = 8)
{
    // Alpha is compared too, so an opaque colour never matches a fully transparent pixel.
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol
        && qAbs(a.blue() - b.blue()) <= tol && qAbs(a.alpha() - b.alpha()) <= tol;
}

} // namespace controls_test
