/*
 * Builds the page that shows an oscillator panel and a headphone panel, and keeps both in step
 * with SignalHeadset16Logic. The constructor creates every child widget once, registers
 * _rebuildSignal and _rebuildHeadset with the logic binding under their own keys, and registers a
 * whole-page redraw that also lays out again. The rebuild methods copy texts, selections, fader
 * values and meter levels from the logic. _layout splits the width into a three-fifths panel and a
 * two-fifths panel, places each panel's columns and re-applies images, sizes and tap callbacks.
 * _layoutHeadset ends with a headset rebuild because the meter painters use the meters' new
 * heights. paintEvent draws the background, the line between the panels and the rules beside each
 * heading.
 */
#include "routes16/home/signal_headset/SignalHeadset16Page.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "modelsVelkor/SignalGeneratorModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/signal_headset/SignalDistributionVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/CustomPaintWidgetVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;
using Logic = SignalHeadset16Logic;

namespace {
// Design geometry (1280 wide; heights below the home frame's top bar).
constexpr double kTitleHeight = 70;
constexpr double kSide = 30;
constexpr double kHeadingHeight = 56;
constexpr double kHeadingGap = 20;     // between a heading's text and its lines
constexpr double kColumnsTop = 16;     // below the heading
constexpr double kBottom = 24;
constexpr double kSwitchRow = 56;
constexpr double kSwitchWidth = 88;
constexpr double kSwitchHeight = 44;
// The type, fader and destination widths are what spreadColumns spreads across the oscillator
// panel; the headset panel uses the button, fader and meter widths.
constexpr double kTypeWidth = 210;
constexpr double kTypeHeight = 72;
constexpr double kTypeGap = 28;
constexpr double kFaderColumn = 130;
constexpr double kLabelHeight = 40;
constexpr double kBoxWidth = 120;
constexpr double kBoxHeight = 46;
constexpr double kThumbWidth = 48;
constexpr double kThumbHeight = 77;
constexpr double kTrackWidth = 12;
constexpr double kDestinationWidth = 190;
constexpr double kButtonWidth = 160;
constexpr double kButtonHeight = 64;
constexpr double kButtonGap = 34;
constexpr double kMeterWidth = 22;
constexpr double kMeterGap = 14;
const QColor kTrackColor = QColor::fromRgba(0xFF838998);
const QColor kThinLine = QColor::fromRgba(0xFFB0B7BF);
const QColor kPanelLine = QColor::fromRgba(0xFF8D95A6);
const QColor kMeterGreen = QColor::fromRgba(0xFF00C742);
const QColor kMeterBg = QColor::fromRgba(0xFF838998);

// Text on the blue and red button faces.
VelkorKTextStyle whiteText() { return VelkorKTextStyle::make(0xFFFFFFFF, 23); }

// The label shows its text literally, without rich-text parsing, and is centred unless told
// otherwise; the parent owns it through Qt's parent tree.
QLabel *plainLabel(QWidget *parent, Qt::Alignment align = Qt::AlignCenter)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

BordWhitBoxBarVelkor *valueBox(QWidget *parent)
{
    // Shows a value only: no tap callbacks.
    return new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS23()}, parent);
}

// The fader starts with an empty image and no callbacks; _applyFader gives it its thumb image,
// sizes and callbacks on every layout.
AdvancedVerticalVelkorSeekBar *fader(QWidget *parent)
{
    return new AdvancedVerticalVelkorSeekBar(0, QImage(), kTrackColor, kTrackWidth, {}, {}, {},
                                             QSizeF(kThumbWidth, kThumbHeight),
                                             {.mBgColorValue = QColor(Qt::transparent)}, parent);
}

// Columns of the given widths spread evenly across a panel: equal gaps before, between and after.
QList<double> spreadColumns(double width, const QList<double> &columns)
{
    // Example in design units: width 768 and columns {210, 260, 190} sum to 660, so gap = 108 / 4
    // = 27 and the lefts are 27, 264 and 551.
    double sum = 0;
    for (double c : columns)
        sum += c;
    // If the columns are wider than the panel, the gap clamps to 0, so they pack from x = 0 and
    // overrun the right edge.
    const double gap = std::max(0.0, (width - sum) / (columns.size() + 1));
    QList<double> lefts;
    double x = gap;
    for (double c : columns) {
        lefts.append(x);
        x += c + gap;
    }
    return lefts;
}
} // namespace

// The widgets must exist before the bindings and the first rebuild use them.
SignalHeadset16Page::SignalHeadset16Page(QWidget *parent) : QWidget(parent)
{
    _getTopBar();
    _getSignalBar();
    _getHeadsetBar();
    // Each panel redraws only for its own key, so a change to one panel leaves the other
    // untouched.
    mLogic->bindRegion(Logic::updateSignal, mSignalBar, [this] { _rebuildSignal(); });
    mLogic->bindRegion(Logic::updateHeadset, mHeadsetBar, [this] { _rebuildHeadset(); });
    // A whole redraw (a new locale) also lays out again: titles and headings change width.
    mLogic->bindRegion(QString(), this, [this] {
        _rebuildSignal();
        _layout();
    });
    // The fader knob may still be decoding when the page opens.
    connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this, [this] { _layout(); });
    // The rebuilds come first so _layout's adjustSize measures the real heading texts.
    _rebuildSignal();
    _rebuildHeadset();
    _layout();
}

SignalHeadset16Page::~SignalHeadset16Page() = default;

// Any type outside 0..2, including a negative one, gives nullptr.
ImageButtonVelkor *SignalHeadset16Page::noiseButton(int type) const
{
    return type >= 0 && type < int(mNoise.size()) ? mNoise[type] : nullptr;
}

// --- Building ---

void SignalHeadset16Page::_getTopBar()
{
    // Closing is left to the logic; the row only reports the tap.
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
}

ImageButtonVelkor *SignalHeadset16Page::closeButton() const { return mTitleRow->closeButton(); }

// The frequency label, fader and box are parented to mFreColumn, so one setVisible on the column
// hides or shows all three. The level controls sit directly on the panel.
void SignalHeadset16Page::_getSignalBar()
{
    mSignalBar = new QWidget(this);
    mSignalHeading = plainLabel(mSignalBar);

    mSwitchText = plainLabel(mSignalBar, Qt::AlignRight | Qt::AlignVCenter);
    // The switch's own new value is not used: the stored value is toggled.
    mSwitch = new OnOffSwitchVelkor([this](bool) { mLogic->clickSwitch(); }, mSignalBar);
    // Texts, images and sizes are given later by _rebuildSignal and _layoutSignal.
    for (int type = 0; type < int(mNoise.size()); ++type) {
        mNoise[type] = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, mSignalBar);
    }

    mFreColumn = new QWidget(mSignalBar);
    mFreLabel = plainLabel(mFreColumn);
    mFreFader = fader(mFreColumn);
    mFreBox = valueBox(mFreColumn);

    mLevelLabel = plainLabel(mSignalBar);
    mLevelFader = fader(mSignalBar);
    mLevelBox = valueBox(mSignalBar);

    mDistributionTitle = plainLabel(mSignalBar);
    // The tapped tile's index is passed to the logic unchanged.
    mDistribution = new SignalDistributionVelkor([this](int i) { mLogic->clickDistribution(i); }, mSignalBar);
}

void SignalHeadset16Page::_getHeadsetBar()
{
    mHeadsetBar = new QWidget(this);
    mHeadsetHeading = plainLabel(mHeadsetBar);
    mPusher = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, mHeadsetBar);
    mMute = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, mHeadsetBar);
    mClearSolo = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, mHeadsetBar);
    mHeadsetLevelLabel = plainLabel(mHeadsetBar);
    mHeadsetFader = fader(mHeadsetBar);
    mHeadsetBox = valueBox(mHeadsetBar);
    // There are two meters: index 0 is left and index 1 is right.
    for (auto &meter : mMeters)
        meter = new CustomPaintWidgetVelkor(mHeadsetBar);
}

// --- Redraws ---

void SignalHeadset16Page::_rebuildSignal()
{
    // The counter rises even when no logic is bound, so it counts calls, not completed redraws.
    ++mSignalRebuilds;
    Logic *logic = mLogic.get();
    if (!logic)
        return;
    mSignalHeading->setText(trVelkor(QStringLiteral("oscillatorStr")));
    const bool on = logic->getSwitchStata();
    mSwitchText->setText(trVelkor(on ? QStringLiteral("onStr") : QStringLiteral("offStr")));
    mSwitch->setOn(on);
    // kTypeKeys is indexed by noise type and has three entries to match mNoise; both must grow
    // together.
    static const char *const kTypeKeys[] = {"whiteNoiseStr", "sineWaveStr", "pinkNoiseStr"};
    for (int type = 0; type < int(mNoise.size()); ++type) {
        const bool selected = logic->getNoiseStateByType(type);
        mNoise[type]->setText(trVelkor(QString::fromLatin1(kTypeKeys[type])));
        mNoise[type]->setSelect(selected);
        (selected ? whiteText() : VelkorKTextStyle::blackVelkorTS23()).applyTo(mNoise[type]->child());
    }

    // Hidden, the frequency column keeps its place so the level column does not move.
    mFreColumn->setVisible(logic->isFrequencyShown());
    mFreLabel->setText(trVelkor(QStringLiteral("frequencyStr")));
    // Faders take a fraction from 0 to 1, so an out-of-range value such as 1.3 is drawn at the
    // top.
    mFreFader->setValue(std::clamp(logic->getFrePro(), 0.0, 1.0));
    mFreBox->setText(logic->getFreProStr());
    mLevelLabel->setText(trVelkor(QStringLiteral("levelStr")));
    mLevelFader->setValue(std::clamp(logic->getSignalVolumePro(), 0.0, 1.0));
    mLevelBox->setText(logic->getSignalVolumeStr());

    mDistributionTitle->setText(trVelkor(QStringLiteral("destinationStr")));
    QStringList titles;
    QVector<bool> states;
    // One title and one state are gathered per destination, in index order, and handed to the tile
    // view together.
    for (int i = 0; i < SignalGeneratorModelVelkor::kDestinationCount; ++i) {
        titles.append(Logic::distributionTitle(i));
        states.append(logic->getDistributionState(i));
    }
    mDistribution->setTiles(titles, states);
}

void SignalHeadset16Page::_rebuildHeadset()
{
    ++mHeadsetRebuilds;
    Logic *logic = mLogic.get();
    if (!logic)
        return;
    mHeadsetHeading->setText(trVelkor(QStringLiteral("headphoneStr")));
    // A true state shows the "aflStr" text on the selected face; false shows "pflStr" unselected.
    const bool afl = logic->getHeadsetPusherState();
    mPusher->setText(trVelkor(afl ? QStringLiteral("aflStr") : QStringLiteral("pflStr")));
    mPusher->setSelect(afl);
    const bool muted = logic->getHeadsetMuteState();
    mMute->setText(trVelkor(QStringLiteral("muteStr")));
    mMute->setSelect(muted);
    (muted ? whiteText() : VelkorKTextStyle::blackVelkorTS23()).applyTo(mMute->child());
    mClearSolo->setText(trVelkor(QStringLiteral("clearSoloStr")));
    (logic->getClearSoloState() ? VelkorKTextStyle::blackVelkorTS23() : VelkorKTextStyle::greyVelkorTS23())
        .applyTo(mClearSolo->child());

    mHeadsetLevelLabel->setText(trVelkor(QStringLiteral("levelStr")));
    mHeadsetFader->setValue(std::clamp(logic->getHeadsetVolumePro(), 0.0, 1.0));
    mHeadsetBox->setText(logic->getHeadsetVolumeStr());

    // The split line uses the page background colour, so it reads as a gap in the meter.
    const QColor splitLine = VelkorKColor::funBgColor();
    for (int i = 0; i < 2; ++i) {
        // The value for i == 0 is read with true, which is the left channel, matching meterValue.
        mMeterValues[i] = logic->getSoloLevelPro(i == 0);
        // The meter's current height is read here, so this must run after the meters are placed;
        // _layoutHeadset calls it for that reason.
        const double height = mMeters[i]->height();
        // The line sets off the top segment of the scale (+12 dB and over).
        mMeters[i]->setPainter(
            SplitLevelSeekBarVelkor(mMeterValues[i], kMeterGreen, kMeterBg, splitLine, DS::h(2), height / 12.0, 0));
    }
}

// --- Layout ---

void SignalHeadset16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every size change recomputes the whole layout from the new width and height.
    _layout();
}

// rebuild takes the finish callback before the progress callback, so the two are passed in that
// order.
void SignalHeadset16Page::_applyFader(AdvancedVerticalVelkorSeekBar *f, double value,
                                      std::function<void(double)> progress, std::function<void(double)> finish)
{
    // The thumb image is fetched anew on each call; if it is not decoded yet, the imageLoaded
    // connection triggers another layout.
    f->rebuild(value, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor, DS::w(kTrackWidth),
               std::move(finish), std::move(progress), {}, QSizeF(DS::w(kThumbWidth), DS::h(kThumbHeight)),
               {.mPaddingTopBottomValue = DS::h(4)});
}

// The label sits at the top, the box at the bottom, and the fader fills the space between. In
// design units, a column 500 tall gives a label at 0–40, a fader at 46–442 and a box at 454–500.
void SignalHeadset16Page::_placeFaderColumn(QLabel *label, AdvancedVerticalVelkorSeekBar *f, BordWhitBoxBarVelkor *box,
                                            const QRectF &column)
{
    VelkorKTextStyle::blackVelkorTS23().applyTo(label);
    label->setGeometry(QRectF(column.left(), column.top(), column.width(), DS::h(kLabelHeight)).toRect());
    const double boxTop = column.bottom() - DS::h(kBoxHeight);
    const double faderTop = column.top() + DS::h(kLabelHeight) + DS::h(6);
    // A column too short for both label and box gives the fader height 0, not a negative height.
    f->setGeometry(QRectF(column.left(), faderTop, column.width(), std::max(0.0, boxTop - DS::h(12) - faderTop)).toRect());
    const double bw = DS::w(kBoxWidth), bh = DS::h(kBoxHeight);
    // The current text is carried over so that resizing the box does not blank the value.
    box->setParams({.text = box->params().text, .textStyle = VelkorKTextStyle::blackVelkorTS23(), .size = QSizeF(bw, bh)});
    box->setGeometry(QRectF(column.center().x() - bw / 2, boxTop, bw, bh).toRect());
}

void SignalHeadset16Page::_layout()
{
    const double W = width(), H = height();
    const double titleH = DS::h(kTitleHeight);
    // The title is set on every layout so a locale redraw also refreshes it.
    mTitleRow->setTitle(trVelkor(QStringLiteral("oscillatorHeadphoneStr")));
    mTitleRow->setGeometry(QRectF(0, 0, W, titleH).toRect());

    // Example: W = 1280 gives the signal panel x 0–767 and the headset panel 511 wide from x 769.
    // Column 768 is left free for the divider drawn in paintEvent.
    const double signalWidth = std::floor(W * 3 / 5);
    mSignalBar->setGeometry(QRectF(0, titleH, signalWidth, std::max(0.0, H - titleH)).toRect());
    mHeadsetBar->setGeometry(QRectF(signalWidth + 1, titleH, std::max(0.0, W - signalWidth - 1), std::max(0.0, H - titleH)).toRect());

    // top and bottom are measured inside the panels, which begin below the title row.
    const double top = DS::h(kHeadingHeight) + DS::h(kColumnsTop);
    // bottom is never above top, so column heights stay at zero or more on a very short page.
    const double bottom = std::max(top, H - titleH - DS::h(kBottom));
    _layoutSignal(top, bottom);
    _layoutHeadset(top, bottom);
    update();
}

void SignalHeadset16Page::_layoutSignal(double top, double bottom)
{
    const double Wp = mSignalBar->width();
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mSignalHeading);
    mSignalHeading->adjustSize();
    // The heading is centred horizontally using its measured width.
    mSignalHeading->setGeometry(QRectF((Wp - mSignalHeading->width()) / 2, 0, mSignalHeading->width(), DS::h(kHeadingHeight)).toRect());

    const double fc = DS::w(kFaderColumn);
    // lefts[0] is the type column, lefts[1] the pair of fader columns and lefts[2] the
    // destinations.
    const QList<double> lefts = spreadColumns(Wp, {DS::w(kTypeWidth), 2 * fc, DS::w(kDestinationWidth)});

    // Signal column: the on/off row, then the three type buttons.
    const double typeW = DS::w(kTypeWidth), typeH = DS::h(kTypeHeight);
    const double sw = DS::w(kSwitchWidth), sh = DS::h(kSwitchHeight);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mSwitchText);
    const double textW = typeW - sw - DS::w(16);
    mSwitchText->setGeometry(QRectF(lefts[0], top, textW, DS::h(kSwitchRow)).toRect());
    // The switch sits at the right edge of the type column, centred vertically in the switch row.
    mSwitch->setGeometry(QRectF(lefts[0] + typeW - sw, top + (DS::h(kSwitchRow) - sh) / 2, sw, sh).toRect());
    double y = top + DS::h(kSwitchRow) + DS::h(kTypeGap);
    for (int type = 0; type < int(mNoise.size()); ++type) {
        ImageButtonVelkor::Params params;
        // isSelect is copied from the current params, so the selection set by _rebuildSignal
        // survives this rebuild of the params.
        params.isSelect = mNoise[type]->params().isSelect;
        params.normalImage = QStringLiteral("imagesVelkor/noise_type_bg.png");
        params.selectImage = QStringLiteral("imagesVelkor/noise_type_bg_sel.png");
        params.width = typeW;
        params.height = typeH;
        // The click lambda captures type by value, so each button reports its own index.
        params.onClick = [this, type](bool) { mLogic->clickNoise(type); };
        mNoise[type]->setParams(std::move(params));
        mNoise[type]->setGeometry(QRectF(lefts[0], y, typeW, typeH).toRect());
        y += typeH + DS::h(kTypeGap);
    }

    // Fader columns: frequency (sine wave only), then level.
    mFreColumn->setGeometry(QRectF(lefts[1], top, fc, bottom - top).toRect());
    // The frequency controls lie inside their own column widget: laid out in its whole pixels,
    // so the value box at its foot is not rounded a pixel past it.
    _placeFaderColumn(mFreLabel, mFreFader, mFreBox, QRectF(mFreColumn->rect()));
    // The level column starts one fader-column width after the frequency column.
    _placeFaderColumn(mLevelLabel, mLevelFader, mLevelBox, QRectF(lefts[1] + fc, top, fc, bottom - top));
    // Dragging and releasing send the same value to the logic.
    _applyFader(mFreFader, std::clamp(mLogic->getFrePro(), 0.0, 1.0), [this](double x) { mLogic->changeSBFrePro(x); },
                [this](double x) { mLogic->changeSBFrePro(x); });
    _applyFader(mLevelFader, std::clamp(mLogic->getSignalVolumePro(), 0.0, 1.0),
                [this](double x) { mLogic->changeSignalVolumePro(x); },
                [this](double x) { mLogic->changeSignalVolumePro(x); });

    // Destination column: its heading and the tiles.
    const double dw = DS::w(kDestinationWidth);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mDistributionTitle);
    mDistributionTitle->setGeometry(QRectF(lefts[2], top, dw, DS::h(kLabelHeight)).toRect());
    const double tilesTop = top + DS::h(kLabelHeight) + DS::h(6);
    // The tiles take the rest of the column below the title, with a height of at least 0.
    mDistribution->setGeometry(QRectF(lefts[2], tilesTop, dw, std::max(0.0, bottom - tilesTop)).toRect());
    mDistribution->setTextPixelSize(DS::sp(20));
}

void SignalHeadset16Page::_layoutHeadset(double top, double bottom)
{
    const double Wp = mHeadsetBar->width();
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mHeadsetHeading);
    mHeadsetHeading->adjustSize();
    // The heading is centred in the headset panel.
    mHeadsetHeading->setGeometry(QRectF((Wp - mHeadsetHeading->width()) / 2, 0, mHeadsetHeading->width(), DS::h(kHeadingHeight)).toRect());

    const double bw = DS::w(kButtonWidth), bh = DS::h(kButtonHeight);
    const double fc = DS::w(kFaderColumn);
    const double meters = 2 * DS::w(kMeterWidth) + DS::w(kMeterGap);
    const QList<double> lefts = spreadColumns(Wp, {bw, fc, meters});

    // Buttons: monitor source, mute, clear solo.
    struct ButtonLook
    {
        // button is the widget to configure, normal and selected are its image paths, and click is
        // the logic call made on a tap.
        ImageButtonVelkor *button;
        const char *normal;
        const char *selected;
        std::function<void()> click;
    };
    const ButtonLook looks[] = {
        {mPusher, "imagesVelkor/bt_green_bg.png", "imagesVelkor/bt_orange_bg.png", [this] { mLogic->clickHeadsetPusher(); }},
        {mMute, "imagesVelkor/bt_nor_bg.png", "imagesVelkor/bt_red_bg.png", [this] { mLogic->clickHeadsetMute(); }},
        {mClearSolo, "imagesVelkor/bt_nor_bg.png", "", [this] { mLogic->clickClearAllSolo(); }},
    };
    // The first button starts at the same height as the fader's top in _placeFaderColumn.
    double y = top + DS::h(kLabelHeight) + DS::h(6);
    for (const ButtonLook &look : looks) {
        ImageButtonVelkor::Params params;
        params.isSelect = look.button->params().isSelect;
        params.normalImage = QString::fromLatin1(look.normal);
        params.selectImage = QString::fromLatin1(look.selected);
        params.width = bw;
        params.height = bh;
        // click is copied into the lambda because looks is a local array that is gone when the
        // function returns.
        params.onClick = [click = look.click](bool) { click(); };
        look.button->setParams(std::move(params));
        look.button->setGeometry(QRectF(lefts[0], y, bw, bh).toRect());
        y += bh + DS::h(kButtonGap);
    }

    _placeFaderColumn(mHeadsetLevelLabel, mHeadsetFader, mHeadsetBox, QRectF(lefts[1], top, fc, bottom - top));
    // The headphone level follows the drag only; a touch without movement sends nothing.
    _applyFader(mHeadsetFader, std::clamp(mLogic->getHeadsetVolumePro(), 0.0, 1.0),
                [this](double x) { mLogic->changeHeadsetSeekBarPro(x); }, [](double) {});

    // Meters beside the fader's travel.
    const QRect track = mHeadsetFader->geometry();
    const double mw = DS::w(kMeterWidth);
    for (int i = 0; i < 2; ++i)
        mMeters[i]->setGeometry(QRectF(lefts[2] + i * (mw + DS::w(kMeterGap)), track.top() + DS::h(4), mw,
                                       std::max(0.0, track.height() - DS::h(8))).toRect());
    // The headset is rebuilt here so the meter painters use the heights just set.
    _rebuildHeadset();
}

void SignalHeadset16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    // The panels' divider.
    const QRect signal = mSignalBar->geometry();
    // The one-pixel divider fills the column left free between the panels, inset 12 design units
    // at each end.
    p.fillRect(QRectF(signal.right() + 1, signal.top() + DS::h(12), 1, std::max(0.0, signal.height() - DS::h(24))), kPanelLine);

    // Each heading stands between two thin grey lines.
    for (QLabel *heading : {mSignalHeading, mHeadsetHeading}) {
        const QWidget *panel = heading->parentWidget();
        // The heading's geometry is in panel coordinates; translating it by the panel position
        // puts it in page coordinates.
        const QRect g = heading->geometry().translated(panel->pos());
        const double y = g.center().y();
        const double gap = DS::w(kHeadingGap), side = DS::w(kSide);
        // The left rule runs from the panel's side margin to a gap before the heading, with a
        // length of at least 0 if the heading is too wide.
        p.fillRect(QRectF(panel->x() + side, y, std::max(0.0, g.left() - gap - panel->x() - side), 1), kThinLine);
        const double right = panel->geometry().right() - side;
        // The right rule mirrors the left one, from a gap after the heading to the panel's right
        // margin.
        p.fillRect(QRectF(g.right() + gap, y, std::max(0.0, right - g.right() - gap), 1), kThinLine);
    }
}
