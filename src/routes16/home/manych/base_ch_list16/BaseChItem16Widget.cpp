/*
 * Draws one channel strip for one slot of a channel-list controller: two level meters, a fader,
 * solo and mute buttons, and a title row with a sound slider, over white gain and fader boxes.
 * rebuild reads everything from the controller and hides the parts when the slot is not visible,
 * while rebuildLevels refreshes only the meters. A tap on the strip body, a press on the fader
 * that never moves it, or a tap on the title row outside its title and slider all reach _tap,
 * which selects the slot through clickItem.
 */
#include "routes16/home/manych/base_ch_list16/BaseChItem16Widget.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"
#include "routes16/home/manych/base_ch_list16/ChLevelMeter16Widget.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include <QMouseEvent>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Design units of the strip's parts.
constexpr double kPad = 6;
constexpr double kGainHeight = 40;
constexpr double kGap = 8;
constexpr double kButtonHeight = 50;
constexpr double kMeterWidth = 10;
constexpr double kMeterGap = 4;
const QColor kTrackColor = QColor::fromRgba(0xFF838998);

// These are the settings shared by solo and mute: the button is enabled and drawn at half opacity
// while pressed.
ImageButtonVelkor::Params buttonParams(const char *normal, const char *selected, bool isSelect,
                                       std::function<void(bool)> onClick)
{
    ImageButtonVelkor::Params params;
    params.isEnable = true;
    params.isSelect = isSelect;
    params.normalImage = QString::fromLatin1(normal);
    params.selectImage = QString::fromLatin1(selected);
    params.pressOpacity = 0.5;
    params.onClick = std::move(onClick);
    return params;
}
} // namespace

BaseChItem16Widget::BaseChItem16Widget(BaseChList16Logic *logic, int slot, QWidget *parent)
    : QWidget(parent), mLogic(logic), mSlot(slot)
{
    mLeftMeter = new ChLevelMeter16Widget(this);
    mRightMeter = new ChLevelMeter16Widget(this);

    // A press that never moves the fader is a tap on the strip, not a fader write: the release
    // sends nothing and the strip takes the tap (see eventFilter).
    auto onProgress = [this](double value) {
        // Any progress marks the press as a drag, so the release also writes the final value.
        mFaderMoved = true;
        if (mLogic)
            mLogic->setGainValue(mSlot, value);
    };
    auto onFinish = [this](double value) {
        // Nothing is written when the fader never moved, so a plain tap on it sends no gain.
        if (mFaderMoved && mLogic)
            mLogic->setGainValue(mSlot, value);
    };
    AdvancedVerticalVelkorSeekBar::Options faderOptions;
    faderOptions.mBgColorValue = QColor(Qt::transparent);
    faderOptions.mPaddingTopBottomValue = DS::r(5);
    faderOptions.mProPaddingTopBottomValue = DS::r(48);
    mFader = new AdvancedVerticalVelkorSeekBar(0, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor,
                                               DS::w(12), onFinish, onProgress, [] {}, QSizeF(DS::r(48), DS::r(77)),
                                               faderOptions, this);

    mSolo = new ImageButtonVelkor(trVelkor(QStringLiteral("soloStr")), VelkorKTextStyle::blackVelkorTS19(), {}, this);
    mMute = new ImageButtonVelkor(trVelkor(QStringLiteral("muteStr")), VelkorKTextStyle::blackVelkorTS19(), {}, this);

    ChTitleSound16Page::Options titleOptions;
    titleOptions.soundEnable = true;
    titleOptions.seekBarProgress = [this](double value) {
        if (mLogic)
            mLogic->setSoundValue(mSlot, value);
    };
    titleOptions.seekBarFinished = [this](double value) {
        if (mLogic)
            mLogic->finishSoundValue(mSlot, value);
    };
    mTitle = new ChTitleSound16Page(Qt::gray, QString(), false, QString(),
                                    [this] {
                                        if (mLogic)
                                            mLogic->clickName(mSlot);
                                    },
                                    0.5, true, QString(), titleOptions, this);
    // These filters let the strip see presses and releases on the title and fader before those
    // widgets handle them.
    mTitle->installEventFilter(this);
    mFader->installEventFilter(this);

    rebuild();
}

void BaseChItem16Widget::rebuild()
{
    if (!mLogic)
        return;
    BaseChList16Logic &logic = *mLogic;
    mVisible = logic.getVisibilityItem(mSlot);
    // The selection frame shows only when the slot is visible and is the controller's selected
    // item.
    mSelectedFrame = mVisible && logic.itemSel() == mSlot;
    for (QWidget *child : {static_cast<QWidget *>(mLeftMeter), static_cast<QWidget *>(mRightMeter),
                           static_cast<QWidget *>(mFader), static_cast<QWidget *>(mSolo),
                           static_cast<QWidget *>(mMute), static_cast<QWidget *>(mTitle)})
        child->setVisible(mVisible);
    // A hidden slot clears its gain text and repaints so only the frame is drawn. The fader and
    // buttons keep their previous parameters.
    if (!mVisible) {
        mGainText.clear();
        update();
        return;
    }
    mGainText = logic.getGainStr(mSlot);
    mFader->setValue(logic.getGainValue(mSlot));

    mSolo->setParams(buttonParams("imagesVelkor/ch_monitoring_bg.png", "imagesVelkor/ch_monitoring_bg_sel.png",
                                  logic.getMonitorState(mSlot), [this](bool) {
                                      if (mLogic)
                                          mLogic->clickMonitor(mSlot);
                                  }));
    // The solo button stays, but its caption is blank when the controller hides the monitor text.
    mSolo->setText(logic.getMonitorVisibility(mSlot) ? trVelkor(QStringLiteral("soloStr")) : QString());
    mMute->setParams(buttonParams("imagesVelkor/ch_mute_bg.png", "imagesVelkor/ch_mute_bg_sel.png",
                                  logic.getMuteSate(mSlot), [this](bool) {
                                      if (mLogic)
                                          mLogic->clickMute(mSlot);
                                  }));
    mMute->setText(trVelkor(QStringLiteral("muteStr")));

    mTitle->setLabelColor(logic.getChBottomColor(mSlot));
    mTitle->setChName(logic.getCustomizeChName(mSlot));
    mTitle->setIconPath(logic.getIconPath(mSlot));
    mTitle->setSoundValue(logic.getSoundValueByPosition(mSlot));
    mTitle->setSoundVisible(logic.getSoundVisible(mSlot));
    mTitle->setTitle(logic.getChFixedTitle(mSlot));

    rebuildLevels();
    _layout();
    update();
}

void BaseChItem16Widget::rebuildLevels()
{
    if (!mLogic)
        return;
    const bool visible = mLogic->getVisibilityItem(mSlot);
    // Each meter shows only when both the slot and that side are visible. The progress value is
    // passed either way.
    mLeftMeter->setLevel(visible && mLogic->getLeftLevelVisibility(mSlot), mLogic->getLevelLeftProgress(mSlot));
    mRightMeter->setLevel(visible && mLogic->getRightVisibility(mSlot), mLogic->getLevelRightProgress(mSlot));
}

void BaseChItem16Widget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void BaseChItem16Widget::_layout()
{
    const double w = width();
    const double pad = DS::w(kPad);
    const double inner = w - 2 * pad;
    double y = DS::h(kPad);
    mGainRect = QRectF(pad, y, inner, DS::h(kGainHeight));
    y = mGainRect.bottom() + DS::h(kGap);

    // The column is stacked upward from the bottom edge. At design scale 1, a height of 600 and a
    // title height of 60 give titleTop 534, muteTop 476, soloTop 426 and faderBottom 418, with the
    // fader and meters from y = 54.
    const double titleH = ChTitleSound16Painter::preferredHeight();
    const double buttonH = DS::h(kButtonHeight);
    const double bottom = height() - DS::h(kPad);
    const double titleTop = bottom - titleH;
    const double muteTop = titleTop - DS::h(kGap) - buttonH;
    const double soloTop = muteTop - buttonH;
    const double faderBottom = soloTop - DS::h(kGap);

    const double meterW = DS::w(kMeterWidth);
    const double meterGap = DS::w(kMeterGap);
    // The height is clamped so a very short strip gets zero-height meters and fader instead of a
    // negative height.
    const double faderH = std::max(0.0, faderBottom - y);
    mLeftMeter->setGeometry(QRectF(pad, y, meterW, faderH).toRect());
    mRightMeter->setGeometry(QRectF(pad + meterW + meterGap, y, meterW, faderH).toRect());
    // The fader box starts to the right of both meters and their gaps and takes the rest of the
    // width.
    const double faderLeft = pad + 2 * (meterW + meterGap);
    mFaderBox = QRectF(faderLeft, y, std::max(0.0, w - pad - faderLeft), faderH);
    mFader->setGeometry(mFaderBox.toRect());

    mSolo->setGeometry(QRectF(pad, soloTop, inner, buttonH).toRect());
    mMute->setGeometry(QRectF(pad, muteTop, inner, buttonH).toRect());
    mTitle->setGeometry(QRectF(pad, titleTop, inner, titleH).toRect());
}

void BaseChItem16Widget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The frame is the only mark of the selected strip.
    p.setPen(QPen(mSelectedFrame ? VelkorKColor::selBorderColor() : QColor(Qt::white), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel antialiased frame inside the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // A hidden slot draws only its frame.
    if (!mVisible)
        return;

    const double radius = DS::r(8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(mGainRect, radius, radius);
    p.drawRoundedRect(mFaderBox, radius, radius);

    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS19();
    p.setFont(style.font());
    p.setPen(style.color());
    p.drawText(mGainRect, Qt::AlignCenter, mGainText);
}

void BaseChItem16Widget::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on a visible slot counts. It is accepted so that the release is delivered
    // here.
    mPressed = mVisible && event->button() == Qt::LeftButton;
    event->accept();
}

void BaseChItem16Widget::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a counted press and a left release that ends inside the strip.
    const bool tap = mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    mPressed = false;
    if (tap)
        _tap();
}

bool BaseChItem16Widget::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == mFader && (press || event->type() == QEvent::MouseButtonRelease)) {
        // Runs before the fader sees the event, so a release still knows whether the press moved.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return QWidget::eventFilter(watched, event);
        // The moved flag resets on each left press. A left release that comes before any progress
        // and lands inside the fader is treated as a tap.
        if (press)
            mFaderMoved = false;
        else if (!mFaderMoved && mFader->rect().contains(mouse->position().toPoint()))
            _tap();
        // The filter never consumes the event, so the fader still handles the press and release
        // itself.
        return QWidget::eventFilter(watched, event);
    }
    // The title row keeps taps on the fixed title (the stereo flip) and on the pan slider; a tap
    // elsewhere on it (icon, name box) is a tap on the strip.
    if (watched == mTitle && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The tap must land inside the title row but outside both its fixed-title area and its
        // slider.
        if (mouse->button() == Qt::LeftButton && mTitle->rect().contains(mouse->position().toPoint()) &&
            !mTitle->geometryNow().titleRect.contains(mouse->position()) &&
            !mTitle->geometryNow().slider.contains(mouse->position()))
            _tap();
    }
    return QWidget::eventFilter(watched, event);
}

void BaseChItem16Widget::_tap()
{
    // Visibility is checked again because a slot hidden since the press must not become the
    // selection.
    if (mLogic && mVisible)
        mLogic->clickItem(mSlot);
}
