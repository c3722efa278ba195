/*
 * Chooses between a see-through background and a mask for rounded top-level windows. prepare sets
 * the translucent attribute where windows composite, and shape clips other windows to their
 * rounded outline. A test override, when set, replaces the platform check.
 */
#include "platformVelkor/RoundedWindowVelkor.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace {
std::optional<bool> &override()
{
    static std::optional<bool> value;
    return value;
}
} // namespace

bool RoundedWindowVelkor::translucentWindows()
{
    if (override())
        return *override();
    // An X server may have no compositor; every other platform this runs on composites.
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

void RoundedWindowVelkor::setTranslucentOverride(std::optional<bool> translucent) { override() = translucent; }

void RoundedWindowVelkor::prepare(QWidget *window)
{
    if (translucentWindows())
        window->setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedWindowVelkor::shape(QWidget *window, double radius)
{
    // A translucent window draws its own corners, and an empty size has no outline to mask.
    if (window->testAttribute(Qt::WA_TranslucentBackground) || window->size().isEmpty())
        return;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(window->rect()), radius, radius);
    // The outline's fill polygon is converted to integer points, so the mask's corners are stepped
    // rather than smooth.
    window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}
