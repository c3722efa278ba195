/*
 * Builds the automatic mixer page inside the shared settings page frame: title-bar chevrons pick
 * which eight of the sixteen channels are shown, a top bar holds the on/off switch, attack and
 * release sliders with value boxes, and reset and help buttons, and below it eight columns each
 * hold a caption, a weight box, a fader with a meter pair and a channel switch. The widgets are
 * built once; every edit goes to the controller, whose top-bar region makes _rebuildTop reread all
 * values for the selected half, while each meter pair is bound to the level region on its own.
 */
#include "routes16/home/system_set16/auto_mixer/AutoMixer16Page.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixerMeterPairVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixerSwitchVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Sizes are in design units, converted through DS::w, DS::h or DS::r where used.
constexpr double kTopBarHeight = 86;
constexpr double kBoxWidth = 96;
constexpr double kBoxHeight = 40;
constexpr double kSliderWidth = 170;
constexpr double kButtonWidth = 110;
constexpr double kButtonHeight = 52;
constexpr double kSwitchWidth = 72;
constexpr double kSwitchHeight = 38;
constexpr double kChSwitchWidth = 120;
constexpr double kChSwitchHeight = 52;
constexpr double kFaderWidth = 64;
constexpr double kMeterWidth = 26;
const QColor kFaderLine = QColor::fromRgba(0xFF838998);

// Plain text format keeps a translated string from being read as rich text.
QLabel *plainLabel(const QString &text, const VelkorKTextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    return label;
}

BordWhitBoxBarVelkor *valueBox(QWidget *parent)
{
    // Shows text only: the value boxes of this page take no taps.
    return new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                     .size = QSizeF(DS::w(kBoxWidth), DS::h(kBoxHeight))},
                                    parent);
}

// The size is given both in the parameters and as a fixed widget size, so the row layout cannot
// stretch the button.
ImageButtonVelkor *textButton(const QString &text, std::function<void(bool)> onClick, QWidget *parent)
{
    auto *b = new ImageButtonVelkor(text, VelkorKTextStyle::blackVelkorTS19(),
                                    {.normalImage = QStringLiteral("imagesVelkor/bt/dialog_cancel_bt.png"),
                                     .width = DS::w(kButtonWidth),
                                     .height = DS::h(kButtonHeight),
                                     .onClick = std::move(onClick)},
                                    parent);
    b->setFixedSize(int(DS::w(kButtonWidth)), int(DS::h(kButtonHeight)));
    return b;
}

// Auto-fill paints the palette's Window colour behind the widget, which gives the columns their
// alternating shades.
void fillBackground(QWidget *w, QColor color)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
}

} // namespace

AutoMixer16Page::AutoMixer16Page(PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("autoMixerStr"), std::move(onPageSwitchCall), parent)
{
    // Both chevrons only change the selected half; the controller's top-bar update then relabels
    // every column.
    titleBar()->setMarkerColor(Qt::white);
    mLeft = titleBar()->addImageButton(QStringLiteral("imagesVelkor/edit_ch_left.png"), [this] { mLogic->clickSelect(0); });
    mRight = titleBar()->addImageButton(QStringLiteral("imagesVelkor/edit_ch_right.png"), [this] { mLogic->clickSelect(1); });

    // The body holds everything under the title bar; layoutBody places it in the rectangle the
    // base frame hands over.
    mBody = new QWidget(this);
    auto *root = new QVBoxLayout(mBody);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(_getTopBar());
    // The columns take all the height the fixed top bar leaves.
    root->addWidget(_getInfoBar(), 1);

    // Top-bar updates rerun _rebuildTop; the meter pairs are bound to the level region alone, so
    // meter frames do not rebuild the rest of the page.
    mLogic->bindRegion(AutoMixer16Logic::updateTopBar, this, [this] { _rebuildTop(); });
    for (const Column &c : mColumns)
        mLogic->bindRegion(AutoMixer16Logic::updateLevel, c.meters);
    // The first fill runs here by hand so the page shows the stored values before any update
    // arrives.
    _rebuildTop();
    relayout();
}

void AutoMixer16Page::layoutBody(const QRectF &body)
{
    // A call before the constructor creates mBody does nothing.
    if (mBody)
        mBody->setGeometry(body.toRect());
}

// All widgets are Qt children of the page and are destroyed with it.
AutoMixer16Page::~AutoMixer16Page() = default;

QWidget *AutoMixer16Page::_getTopBar()
{
    auto *bar = new QWidget(mBody);
    bar->setFixedHeight(int(DS::h(kTopBarHeight)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(int(DS::w(24)), 0, int(DS::w(24)), 0);
    row->setSpacing(int(DS::w(10)));

    const VelkorKTextStyle label = VelkorKTextStyle::blackVelkorTS19();
    mOnLabel = plainLabel(QString(), label, bar);
    // The reported state is ignored: the controller toggles the stored byte, and its redraw then
    // sets the switch from the block.
    mSwitch = new AutoMixerSwitchVelkor([this](bool) { mLogic->clickAutoMixerSwitch(); }, bar);
    mSwitch->setFixedSize(int(DS::w(kSwitchWidth)), int(DS::h(kSwitchHeight)));
    row->addWidget(mOnLabel);
    row->addWidget(mSwitch);
    row->addSpacing(int(DS::w(24)));

    // One thumb image serves both sliders.
    const QImage thumb = ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb();
    // Each slider sends live moves and the finish of a drag to separate controller calls; the
    // fixed width keeps both sliders equal.
    auto slider = [&](std::function<void(double)> set, std::function<void(double)> finish) {
        auto *s = new SeekBarVlk(thumb, DS::r(4), DS::h(8), DS::r(16), 0.0, finish,
                                 {.onProgressChangedCall = set}, bar);
        s->setFixedWidth(int(DS::w(kSliderWidth)));
        return s;
    };
    mAttackBox = valueBox(bar);
    mAttackSlider = slider([this](double p) { mLogic->setStartPro(p); }, [this](double p) { mLogic->finishStartPro(p); });
    mReleaseBox = valueBox(bar);
    mReleaseSlider =
        slider([this](double p) { mLogic->setReleasePro(p); }, [this](double p) { mLogic->finishReleasePro(p); });
    row->addWidget(plainLabel(trVelkor(QStringLiteral("attackStr")) + QLatin1Char(':'), label, bar));
    row->addWidget(mAttackBox);
    row->addWidget(mAttackSlider);
    row->addSpacing(int(DS::w(16)));
    row->addWidget(plainLabel(trVelkor(QStringLiteral("releaseStr")) + QLatin1Char(':'), label, bar));
    row->addWidget(mReleaseBox);
    row->addWidget(mReleaseSlider);
    // The stretch pushes reset and help to the right end of the row.
    row->addStretch(1);

    // Both dialogs open over this page; the returned dialog pointers are not kept.
    mReset = textButton(trVelkor(QStringLiteral("resetStr")), [this](bool) { mLogic->clickResetBt(this); }, bar);
    mHelp = textButton(trVelkor(QStringLiteral("helpStr")), [this](bool) { mLogic->clickHelpBt(this); }, bar);
    row->addWidget(mReset);
    row->addWidget(mHelp);
    return bar;
}

QWidget *AutoMixer16Page::_getInfoBar()
{
    auto *area = new QWidget(mBody);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // One blue thumb image is shared by all eight faders.
    const QImage thumb = ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue();
    // Columns are built once for positions 0..7; which channel each shows depends on the selected
    // half, read at each redraw.
    for (int c = 0; c < AutoMixer16Logic::kChPerHalf; ++c) {
        Column &col = mColumns[std::size_t(c)];
        // Even columns take one shade and odd ones the other; the meter pair gets its column's
        // shade.
        const QColor shade = c % 2 == 0 ? VelkorKColor::itemTitleColors() : VelkorKColor::itemTwoColors();
        col.host = new QWidget(area);
        fillBackground(col.host, shade);
        auto *v = new QVBoxLayout(col.host);
        v->setContentsMargins(0, int(DS::h(10)), 0, int(DS::h(12)));
        v->setSpacing(int(DS::h(8)));

        col.caption = plainLabel(QString(), VelkorKTextStyle::blackVelkorTS23(), col.host);
        col.caption->setAlignment(Qt::AlignCenter);
        col.weight = valueBox(col.host);
        v->addWidget(col.caption);
        v->addWidget(col.weight, 0, Qt::AlignHCenter);

        auto *faderRow = new QHBoxLayout;
        faderRow->setSpacing(int(DS::w(4)));
        // The lambdas capture the column, not a channel, and ask the controller for the channel at
        // call time, so the same fader serves channel 0 or 8 by the selected half.
        const auto setWeight = [this, c](double x) { mLogic->setChGainValue(mLogic->chIndexOfColumn(c), x); };
        const auto finishWeight = [this, c](double x) { mLogic->finishChGainValue(mLogic->chIndexOfColumn(c), x); };
        col.fader = new AdvancedVerticalVelkorSeekBar(
            0.0, thumb, kFaderLine, DS::w(10), finishWeight, setWeight, [] {}, QSizeF(DS::r(44), DS::r(64)),
            {.mBgColorValue = QColor(Qt::transparent), .mPaddingTopBottomValue = DS::h(5)}, col.host);
        col.fader->setFixedWidth(int(DS::w(kFaderWidth)));
        // The meter readers resolve their channel the same way, at each paint.
        col.meters = new AutoMixerMeterPairVelkor(
            [this, c] { return mLogic->getTopLevelProgress(mLogic->chIndexOfColumn(c)); },
            [this, c] { return mLogic->getBottomLevelProgress(mLogic->chIndexOfColumn(c)); }, shade, col.host);
        col.meters->setFixedWidth(int(DS::w(kMeterWidth)));
        // Stretch on both sides centres the fader and meters in the column.
        faderRow->addStretch(1);
        faderRow->addWidget(col.fader);
        faderRow->addWidget(col.meters);
        faderRow->addStretch(1);
        v->addLayout(faderRow, 1);

        // Created with no text or images; _rebuildTop fills in the images, state, text and click
        // handler.
        col.chSwitch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS19(),
                                             {.width = DS::w(kChSwitchWidth), .height = DS::h(kChSwitchHeight)},
                                             col.host);
        col.chSwitch->setFixedSize(int(DS::w(kChSwitchWidth)), int(DS::h(kChSwitchHeight)));
        v->addWidget(col.chSwitch, 0, Qt::AlignHCenter);
        // Stretch 1 gives every column an equal share of the width.
        row->addWidget(col.host, 1);
    }
    return area;
}

void AutoMixer16Page::_rebuildTop()
{
    AutoMixer16Logic *logic = mLogic.get();
    const bool on = logic->getAutoMixerSwitchState();
    // The label shows the on or off word followed by a colon.
    mOnLabel->setText(trVelkor(on ? QStringLiteral("onStr") : QStringLiteral("offStr")) + QLatin1Char(':'));
    mSwitch->setValue(on);
    mAttackBox->setText(logic->getStartStr());
    mReleaseBox->setText(logic->getReleaseString());
    mAttackSlider->setValue(logic->getStartPro());
    mReleaseSlider->setValue(logic->getReleasePro());

    // With the second half selected, column 0 shows IN9 with the weight, fader and switch of
    // channel index 8.
    for (int c = 0; c < AutoMixer16Logic::kChPerHalf; ++c) {
        Column &col = mColumns[std::size_t(c)];
        const int ch = logic->chIndexOfColumn(c);
        col.caption->setText(QStringLiteral("IN%1").arg(ch + 1));
        col.weight->setText(QString::number(logic->getChGain(ch)));
        col.fader->setValue(logic->getChGainPro(ch));
        const bool enabled = logic->getChSwitchByIndex(ch);
        // Starting from the button's current parameters keeps its size; the click handler is
        // replaced each time with the channel of this redraw.
        ImageButtonVelkor::Params params = col.chSwitch->params();
        params.isSelect = enabled;
        params.normalImage = QStringLiteral("imagesVelkor/bt/dialog_cancel_bt.png");
        params.selectImage = QStringLiteral("imagesVelkor/eq_reset_bg_blue.png");
        params.onClick = [this, ch](bool) { mLogic->clickChSwitchBt(ch); };
        col.chSwitch->setParams(params);
        col.chSwitch->setText(trVelkor(enabled ? QStringLiteral("openStr") : QStringLiteral("closeStr")));
        (enabled ? VelkorKTextStyle::whiteVelkorTS19() : VelkorKTextStyle::blackVelkorTS19()).applyTo(col.chSwitch->child());
        // The meter pair is repainted too, since its channel may have changed with the half.
        col.meters->update();
    }
}
