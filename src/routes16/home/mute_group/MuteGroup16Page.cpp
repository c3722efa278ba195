/*
 * Shows a title row with a close action above a rounded panel that holds one switch button per
 * mute group. Two regions are bound: updateMuteGroup redraws the switches, and the empty key also
 * resets the title text. _layout spreads the switches evenly across the panel, then
 * _rebuildSwitches gives each button its numbered label, a red or normal background from its
 * state, and a click that flips that group.
 */
#include "routes16/home/mute_group/MuteGroup16Page.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
constexpr double kSide = 40;
constexpr double kPanelTop = 20;
constexpr double kSwitchWidth = 160;
constexpr double kSwitchHeight = 110;
constexpr double kPanelHeight = 220;
constexpr double kRadius = 10;
} // namespace

MuteGroup16Page::MuteGroup16Page(QWidget *parent) : QWidget(parent)
{
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
    mTitleRow->setTitle(trVelkor(QStringLiteral("muteGroupStr")));
    mRow = new QWidget(this);
    // The count follows kGroupCount, so button k always maps to group k in the logic.
    for (int k = 0; k < MuteGroup16Logic::kGroupCount; ++k)
        mSwitches.append(new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, mRow));
    mLogic->bindRegion(MuteGroup16Logic::updateMuteGroup, mRow, [this] { _rebuildSwitches(); });
    // Bound under an empty key; its redraw resets the title and rebuilds the switches together.
    mLogic->bindRegion(QString(), this, [this] {
        mTitleRow->setTitle(trVelkor(QStringLiteral("muteGroupStr")));
        _rebuildSwitches();
    });
    _layout();
}

MuteGroup16Page::~MuteGroup16Page() = default;

void MuteGroup16Page::_rebuildSwitches()
{
    const double w = DS::w(kSwitchWidth), h = DS::h(kSwitchHeight);
    for (int k = 0; k < mSwitches.size(); ++k) {
        ImageButtonVelkor *button = mSwitches.at(k);
        // The translated prefix followed by the numbers 1 to 6.
        button->setText(trVelkor(QStringLiteral("muteGStr")) + QString::number(k + 1));
        button->setParams({.normalImage = mLogic->getSwitchState(k) ? QStringLiteral("imagesVelkor/bt_red_bg.png")
                                                                    : QStringLiteral("imagesVelkor/bt_bg_nor.png"),
                           .width = w,
                           .height = h,
                           .onClick = [this, k](bool) { mLogic->clickSwitch(k); }});
    }
}

void MuteGroup16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void MuteGroup16Page::_layout()
{
    const double W = width();
    mTitleRow->setGeometry(QRectF(0, 0, W, DS::h(PopupTitleRowVelkor::kHeight)).toRect());
    const double side = DS::w(kSide);
    mRow->setGeometry(QRectF(side, DS::h(PopupTitleRowVelkor::kHeight + kPanelTop), std::max(0.0, W - 2 * side),
                             DS::h(kPanelHeight))
                          .toRect());
    // Spread evenly: equal space around every switch.
    const double w = DS::w(kSwitchWidth), h = DS::h(kSwitchHeight);
    // Equal space per switch, half of it at each end. A 1200-wide row with 160-wide switches gives
    // (1200 − 960) / 6 = 40, so the first switch starts at 20 and each next one 200 further; rows
    // too narrow get no space and the switches overlap.
    const double space = std::max(0.0, (mRow->width() - mSwitches.size() * w) / mSwitches.size());
    for (int k = 0; k < mSwitches.size(); ++k)
        mSwitches.at(k)->setGeometry(QRectF(space / 2 + k * (w + space), (mRow->height() - h) / 2, w, h).toRect());
    // Rebuilds after placement so each button's params match the current scale.
    _rebuildSwitches();
}

void MuteGroup16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFF4F6F8));
    // The panel is painted behind the row widget at its geometry, so it moves with _layout.
    p.drawRoundedRect(QRectF(mRow->geometry()), DS::r(kRadius), DS::r(kRadius));
}
