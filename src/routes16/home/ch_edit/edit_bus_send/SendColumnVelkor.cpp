/*
 * Builds one send column: a fixed-width, colour-filled vertical stack of the on button, the
 * tap-point button, the level box and the fader, plus a red "0" label set beside the fader. Each
 * gesture goes straight to the matching Calls callback from the host, and the column changes
 * nothing by itself. setState is the only path by which shown values change. resizeEvent re-places
 * the 0 dB label from the fader's current geometry, because the fader's height follows the
 * column's height.
 */
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/BusSendCellVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Sizes in design units; each use converts them through DS so the column scales with the screen.
constexpr double kButtonWidth = 96;
constexpr double kButtonHeight = 58;
constexpr double kBoxHeight = 40;
constexpr double kFaderWidth = 60;
constexpr double kFaderPad = 8;
constexpr double kThumbWidth = 44;
constexpr double kThumbHeight = 70;
constexpr double kMarkWidth = 22;
const QColor kTrack = QColor::fromRgba(0xFF838998);
const QColor kMarkRed = QColor::fromRgba(0xFFE03131);

// Creates an untitled image button sized kButtonWidth by kButtonHeight, both in its params and as
// a fixed widget size, so the layout cannot stretch it.
ImageButtonVelkor *button(QWidget *parent)
{
    auto *b = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS19(),
                                    {.width = DS::w(kButtonWidth), .height = DS::h(kButtonHeight)}, parent);
    b->setFixedSize(int(DS::w(kButtonWidth)), int(DS::h(kButtonHeight)));
    return b;
}

} // namespace

SendColumnVelkor::SendColumnVelkor(QColor background, Calls calls, QWidget *parent) : QWidget(parent)
{
    // Without auto-fill the Window colour set below would not be painted, and the alternating
    // column shades would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setFixedWidth(int(DS::w(kWidth)));

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, int(DS::h(12)), 0, int(DS::h(10)));
    v->setSpacing(0);

    mOn = button(this);
    // The selected image appears while isSelect is set (see setState); the click's bool is dropped
    // and only the host callback runs.
    mOn->setParams({.normalImage = QStringLiteral("imagesVelkor/vertical_first.png"),
                    .selectImage = QStringLiteral("imagesVelkor/vertical_first_sel.png"),
                    .width = DS::w(kButtonWidth), .height = DS::h(kButtonHeight),
                    .onClick = [cb = calls.onSwitch](bool) { cb(); }});
    mTap = button(this);
    mTap->setParams({.normalImage = QStringLiteral("imagesVelkor/vertical_last.png"),
                     .width = DS::w(kButtonWidth), .height = DS::h(kButtonHeight),
                     .onClick = [cb = calls.onTapPoint](bool) { cb(); }});
    mBox = new BordWhitBoxBarVelkor({.onDoubleTap = calls.onDoubleTap,
                                     .textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                     .size = QSizeF(DS::w(kButtonWidth), DS::h(kBoxHeight))},
                                    this);
    // The level callback is copied into the fader's drag lambda. The fader's other two callbacks
    // are empty, so only drag updates reach the host. The fader starts at position 0.0.
    const auto level = calls.onLevel;
    mFader = new AdvancedVerticalVelkorSeekBar(
        0.0, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrack, DS::w(6), [](double) {},
        [level](double p) { level(p); }, [] {}, QSizeF(DS::r(kThumbWidth), DS::r(kThumbHeight)),
        {.mBgColorValue = QColor(Qt::transparent), .mPaddingTopBottomValue = DS::h(kFaderPad)}, this);
    mFader->setFixedWidth(int(DS::w(kFaderWidth)));

    v->addWidget(mOn, 0, Qt::AlignHCenter);
    v->addSpacing(int(DS::h(2)));
    v->addWidget(mTap, 0, Qt::AlignHCenter);
    v->addSpacing(int(DS::h(12)));
    v->addWidget(mBox, 0, Qt::AlignHCenter);
    v->addSpacing(int(DS::h(8)));
    // Stretch 1 gives the fader all remaining height, and _placeZeroMark works from that resulting
    // height.
    v->addWidget(mFader, 1, Qt::AlignHCenter);

    // The 0 dB mark sits beside the fader, level with the thumb's centre at 0 dB.
    mZero = new QLabel(QStringLiteral("0"), this);
    mZero->setTextFormat(Qt::PlainText);
    mZero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VelkorKTextStyle::blackVelkorTS19().withColor(kMarkRed).applyTo(mZero);
    mZero->setFixedWidth(int(DS::w(kMarkWidth)));
    // The mark sits over the fader's area, so mouse events pass through it to the widgets beneath.
    mZero->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each button's params are read, changed and written back so its other params are kept. Both
// buttons use isSelect = on, so the tap button shows its orange (AFL) or green (PFL) image only
// while the send is on. Text turns white when on and black when off.
void SendColumnVelkor::setState(const QString &title, bool on, bool afl, const QString &gainText, double gainPro)
{
    ImageButtonVelkor::Params onParams = mOn->params();
    onParams.isSelect = on;
    mOn->setParams(onParams);
    mOn->setText(title);
    (on ? VelkorKTextStyle::newWhiteTS19() : VelkorKTextStyle::blackVelkorTS19()).applyTo(mOn->child());

    ImageButtonVelkor::Params tapParams = mTap->params();
    tapParams.isSelect = on;
    tapParams.selectImage = afl ? QStringLiteral("imagesVelkor/vertical_last_orange.png")
                                : QStringLiteral("imagesVelkor/vertical_last_green.png");
    mTap->setParams(tapParams);
    mTap->setText(trVelkor(afl ? QStringLiteral("aflStr") : QStringLiteral("pflStr")));
    (on ? VelkorKTextStyle::newWhiteTS19() : VelkorKTextStyle::blackVelkorTS19()).applyTo(mTap->child());

    mBox->setText(gainText);
    mFader->setValue(gainPro);
}

void SendColumnVelkor::resizeEvent(QResizeEvent *event)
{
    // The base handling runs first; the mark is then placed from the fader's current position and
    // size.
    QWidget::resizeEvent(event);
    _placeZeroMark();
}

// travel is the fader height less the thumb and both paddings, clamped at 0. A position of 1 is
// the top, hence (1 - zero). Example in design units: height 400, thumb 70, pad 8 gives travel
// 314. For a position of 0.75, centreY = y + 8 + 0.25 * 314 + 35 = y + 121.5.
void SendColumnVelkor::_placeZeroMark()
{
    const QSizeF faderSize = mFader->size();
    const double thumbH = DS::r(kThumbHeight);
    const double travel = std::max(0.0, faderSize.height() - thumbH - 2 * DS::h(kFaderPad));
    const double zero = BusSendCellVelkor::levelPro(BusSendCellVelkor::kZeroDbLevel);
    const double centreY = mFader->y() + DS::h(kFaderPad) + (1.0 - zero) * travel + thumbH / 2;
    const int markH = mZero->sizeHint().height();
    // The thumb is centred in the fader, so its left edge lies half the spare width in from the
    // fader's x; the mark ends there.
    const int right = mFader->x() + int((faderSize.width() - DS::r(kThumbWidth)) / 2);
    // The label's right edge sits at `right` and its vertical centre at centreY.
    mZero->setGeometry(right - mZero->width(), int(centreY - markH / 2.0), mZero->width(), markH);
}
