/*
 * Keeps one process-wide window size and scales design-space numbers by it. Every helper reads the
 * same static sSize, so results follow the last setWindowSize or captureWindowOf call.
 */
#include "platformVelkor/DesignSizeVelkor.h"

#include <QWidget>
#include <algorithm>

// Starting at the design size makes every factor 1 before a capture: w(100) = 100.
QSizeF DesignSizeVelkor::sSize(DesignSizeVelkor::kDesignWidth, DesignSizeVelkor::kDesignHeight);

void DesignSizeVelkor::setWindowSize(const QSizeF &size)
{
    // A window that is not laid out yet has no size; keep the last usable one.
    if (size.width() > 0 && size.height() > 0)
        sSize = size;
}

void DesignSizeVelkor::captureWindowOf(const QWidget *widget)
{
    if (const QWidget *w = widget ? widget->window() : nullptr)
        setWindowSize(w->size());
}

QSizeF DesignSizeVelkor::windowSize() { return sSize; }

double DesignSizeVelkor::w(double n) { return n * sSize.width() / kDesignWidth; }
double DesignSizeVelkor::h(double n) { return n * sSize.height() / kDesignHeight; }
double DesignSizeVelkor::r(double n)
{
    // Example: at 1920 × 800 the ratios are 1.5 and 1.0, so r(10) = 10 while w(10) = 15.
    return n * std::min(sSize.width() / kDesignWidth, sSize.height() / kDesignHeight);
}
double DesignSizeVelkor::sp(double n) { return n * sSize.width() / kDesignWidth; }
// This takes a fraction of the window, not design units: sw(0.5) at width 1920 gives 960.
double DesignSizeVelkor::sw(double fraction) { return sSize.width() * fraction; }
double DesignSizeVelkor::sh(double fraction) { return sSize.height() * fraction; }
