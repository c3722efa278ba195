#pragma once

class QGraphicsOpacityEffect;
class QWidget;

// Puts a content view in the middle of a tappable host: the host takes every press (the child is
// transparent to the mouse) and the child gets an opacity effect, off until the host dims it.
class CentredChildVelkor
{
public:
    CentredChildVelkor() = delete;
    // Returns the child's opacity effect, or null without a child. The host keeps a layout either way.
    static QGraphicsOpacityEffect *install(QWidget *host, QWidget *child);
    static void setOpacity(QGraphicsOpacityEffect *effect, double opacity);
};
