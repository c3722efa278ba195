/*
 * Lays out the nine channel strips of a layer page side by side and paints the page background
 * behind them. _build creates the strips, binds each to its own redraw id and binds all their
 * meters to the shared meter id; _layout then places them and runs again on every resize. Strips
 * are still created when no controller is given, but nothing redraws them.
 */
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChItem16Widget.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"
#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"

#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr double kMargin = 8;
constexpr double kSpacing = 6;
} // namespace

BaseChList16Page::BaseChList16Page(QWidget *parent) : QWidget(parent) {}

BaseChList16Page::~BaseChList16Page() = default;

BaseChItem16Widget *BaseChList16Page::strip(int slot) const
{
    return slot >= 0 && slot < kSlots ? mStrips[size_t(slot)] : nullptr;
}

void BaseChList16Page::_build(BaseChList16Logic *logic)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        auto *strip = new BaseChItem16Widget(logic, slot, this);
        mStrips[size_t(slot)] = strip;
        if (!logic)
            continue;
        logic->bindRegion(BaseChList16Logic::itemId(slot), strip, [strip] { strip->rebuild(); });
        // Meter frames repaint only the meters whose drawn height moved, never the strips.
        logic->bindRegionInPlace(BaseChList16Logic::levelId, strip->leftMeter(), [strip] { strip->rebuildLevels(); });
    }
    _layout();
}

void BaseChList16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void BaseChList16Page::_layout()
{
    const double m = DS::w(kMargin);
    const double gap = DS::w(kSpacing);
    const double top = DS::h(kMargin);
    // Nine equal cells share the width left after two margins and eight gaps; at a scale where
    // DS::w returns its argument, a width of 1000 gives (1000 − 16 − 48) / 9 = 104, and slot 1
    // starts at 8 + 110 = 118.
    const double cellW = (width() - 2 * m - (kSlots - 1) * gap) / kSlots;
    const double cellH = height() - 2 * top;
    for (int slot = 0; slot < kSlots; ++slot)
        if (auto *strip = mStrips[size_t(slot)])
            strip->setGeometry(QRectF(m + slot * (cellW + gap), top, std::max(0.0, cellW), std::max(0.0, cellH)).toRect());
}

void BaseChList16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // This is the same colour the meters paint behind their rounded corners, so the corners blend
    // with the page.
    p.fillRect(rect(), VelkorKColor::funBgColor());
}
