#pragma once

#include <QSizeF>

class QWidget;

// Design-size scaling. Layout sizes are written for a 1280 × 800 design space; these turn them
// into logical pixels of the current window: widths by width/1280, heights by height/800, text
// by the width ratio, radii by the smaller ratio.
class DesignSizeVelkor
{
public:
    static constexpr double kDesignWidth = 1280.0;
    static constexpr double kDesignHeight = 800.0;

    static void setWindowSize(const QSizeF &size);
    // Captures the size of the window that holds this widget (pages call it when they build).
    static void captureWindowOf(const QWidget *widget);
    static QSizeF windowSize();

    static double w(double n);
    static double h(double n);
    static double r(double n);
    static double sp(double n);
    static double sw(double fraction);
    static double sh(double fraction);

private:
    static QSizeF sSize;
};
