#pragma once

// A scroll bar as a person sees it in its window: how thick its handle is drawn and how much
// darker the handle is than the track beside it, both read from the window's pixels.
#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cstdlib>

namespace scroll_look {

struct BarLook
{
    int handleThickness = 0; // pixels across the bar, at the handle's middle, of the handle's colour
    int darker = 0;          // grey levels (0..255) the handle is below the track
};

// Scrolls the bar to its start, so the track shows past the handle's end.
inline BarLook barLook(QScrollBar *bar)
{
    bar->setValue(bar->minimum());
    QCoreApplication::processEvents();
    // Where the bar's style puts the handle, asked as the bar asks it.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);

    QWidget *window = bar->window();
    const QImage shot = window->grab().toImage();
    const QPoint origin = bar->mapTo(window, QPoint(0, 0));
    const auto grey = [&](QPoint p) { return qGray(shot.pixel(origin + p)); };
    const bool across = bar->orientation() == Qt::Horizontal;
    const QPoint middle = handle.center();
    const QPoint track = across ? QPoint((handle.right() + bar->width()) / 2, middle.y())
                                : QPoint(middle.x(), (handle.bottom() + bar->height()) / 2);
    BarLook look;
    const int handleGrey = grey(middle);
    look.darker = grey(track) - handleGrey;
    for (int i = 0; i < (across ? bar->height() : bar->width()); ++i)
        look.handleThickness += std::abs(grey(across ? QPoint(middle.x(), i) : QPoint(i, middle.y())) - handleGrey) <= 8;
    return look;
}

} // namespace scroll_look
