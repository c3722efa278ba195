/*
 * Builds and maintains the effects-rack view that the concrete racks derive from. It has a top bar
 * of bus, mute, volume and preset controls, a grid of effect tiles each with an ON/OFF button, and
 * the selected effect's parameter page below them. A subclass constructor calls _build, which
 * makes the widgets once using the subclass's grid hooks and then ties _refresh to the
 * controller's redraws. _refresh sets every widget from controller and mixer state and swaps the
 * page only on a new selection. An event filter re-cuts the preset name on each resize.
 */
#include "routes16/home/ch_edit/edit_fx_set/FxRackViewVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "routes16/home/ch_edit/edit_fx_set/DropArrowVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/FxRackLogicVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {

constexpr double kTopBarHeight = 64;
constexpr double kButtonHeight = 48;
constexpr double kBusSwitchWidth = 120;
constexpr double kMuteWidth = 110;
constexpr double kVolumeBoxWidth = 80;
// The change-mode row holds more than the page is wide at these sizes: the slider and the preset
// button give way down to their least widths, so nothing in the row overlaps or is cut.
constexpr double kVolumeSliderWidth = 260;
constexpr double kVolumeSliderLeast = 120;
constexpr double kPresetWidth = 260;
constexpr double kPresetLeast = 160;
constexpr double kPresetTextInset = 70; // the margins and the drop arrow beside the name
// Room in the row goes to the slider and the preset button first, up to their full widths; what
// is left centres the volume group.
constexpr int kGrowFirst = 100;
constexpr double kTileHeight = 60;
constexpr double kOnOffWidth = 72;
const QColor kOnFill = QColor::fromRgba(0xFF0075EB);
const QColor kOffFill = QColor::fromRgba(0xFF838998);

QLabel *plainLabel(const VelkorKTextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Plain text, so a bus or preset name is shown as typed and never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    // A label that never had a text asks for the room of one letter, one whose text was emptied
    // for none: the empty preset name must lay out the same on a rack opened on it as on one
    // whose name a recalled state emptied.
    label->setText(QStringLiteral(" "));
    label->setText(QString());
    return label;
}

// A button child: a text and a drop arrow after it.
QWidget *textWithArrow(QLabel *&text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    // Presses on the text or the arrow fall through this row to the button it sits in, so the
    // whole face of the button clicks.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(int(DS::w(12)), 0, int(DS::w(10)), 0);
    h->setSpacing(int(DS::w(6)));
    text = plainLabel(VelkorKTextStyle::blackVelkorTS19(), row);
    h->addWidget(text, 1);
    auto *arrow = new DropArrowVelkor(Qt::black, row);
    arrow->setFixedSize(int(DS::r(20)), int(DS::r(20)));
    h->addWidget(arrow);
    return row;
}

BoxDecorationVelkor onOffDecoration(bool on)
{
    BoxDecorationVelkor d;
    d.color = on ? kOnFill : kOffFill;
    d.radius = DS::r(8);
    return d;
}

} // namespace

// Only stores the controller and the bus-switch image; no widget exists until the subclass calls
// _build.
FxRackViewVelkor::FxRackViewVelkor(FxRackLogicVelkor *logic, QString busSwitchImage, QWidget *parent)
    : QWidget(parent), mLogic(logic), mBusSwitchImage(std::move(busSwitchImage))
{
}

FxRackViewVelkor::~FxRackViewVelkor()
{
    // The page goes first: it may hold a controller of its own.
    delete mPage;
    // mLogic is a QPointer, so it is null here if the controller was already destroyed, and then
    // nothing is removed.
    if (mLogic)
        LogicRegistryVelkor::instance().removeInstance(mLogic);
}

// Runs from the subclass constructor, where the virtual hooks already reach the subclass. The
// empty panel and the body both take stretch 1; _refresh shows only one.
void FxRackViewVelkor::_build()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(_getTopBar());

    mEmpty = new NotSupportedBarVelkor(this);
    root->addWidget(mEmpty, 1);

    mBody = new QWidget(this);
    mBodyLayout = new QVBoxLayout(mBody);
    mBodyLayout->setContentsMargins(0, 0, 0, 0);
    mBodyLayout->setSpacing(int(DS::h(6)));
    mBodyLayout->addWidget(_getFxModeBar());
    root->addWidget(mBody, 1);

    // Each redraw the controller issues reruns _refresh; the direct call after it fills the
    // widgets now rather than at the first redraw.
    mLogic->bindRegion(QString(), this, [this] { _refresh(); });
    _refresh();
}

// Lays out one row: bus label, bus switch, mute, a stretch, volume label, box and slider, a
// stretch, then the library label and preset button. Which of these show is left to _refresh.
QWidget *FxRackViewVelkor::_getTopBar()
{
    auto *bar = new QWidget(this);
    bar->setFixedHeight(int(DS::h(kTopBarHeight)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    row->setSpacing(int(DS::w(12)));
    const VelkorKTextStyle label = VelkorKTextStyle::blackVelkorTS23();

    mBusLabel = plainLabel(label, bar);
    row->addWidget(mBusLabel);

    // The switch face is the bus name with a drop arrow; its click asks the controller to change
    // bus.
    mBusSwitch = new ImageButtonVelkor(textWithArrow(mBusSwitchText, bar),
                                       {.normalImage = mBusSwitchImage,
                                        .width = DS::w(kBusSwitchWidth),
                                        .height = DS::h(kButtonHeight),
                                        .onClick = [this](bool) { mLogic->clickChChange(); }},
                                       bar);
    mBusSwitch->setFixedSize(int(DS::w(kBusSwitchWidth)), int(DS::h(kButtonHeight)));
    row->addWidget(mBusSwitch);

    // The select image marks the muted state; _refresh sets the select flag from getFxMute.
    mMute = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS19(),
                                  {.normalImage = QStringLiteral("imagesVelkor/eq_reset_bg.png"),
                                   .selectImage = QStringLiteral("imagesVelkor/eq_reset_bg_red.png"),
                                   .width = DS::w(kMuteWidth),
                                   .height = DS::h(kButtonHeight),
                                   .onClick = [this](bool) { mLogic->clickFxMute(); }},
                                  bar);
    mMute->setFixedSize(int(DS::w(kMuteWidth)), int(DS::h(kButtonHeight)));
    row->addWidget(mMute);
    row->addStretch(1);

    mVolumeLabel = plainLabel(label, bar);
    row->addWidget(mVolumeLabel);
    mVolumeBox = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS19()}, bar);
    mVolumeBox->setFixedSize(int(DS::w(kVolumeBoxWidth)), int(DS::h(kButtonHeight - 8)));
    row->addWidget(mVolumeBox);
    // One gain setter serves as both the slider's main callback and its progress-changed callback.
    // The 0.0 start is replaced by the first _refresh.
    const auto setGain = [this](double x) { mLogic->setFxGain(x); };
    mVolumeSlider = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8),
                                   DS::r(16), 0.0, setGain, {.onProgressChangedCall = setGain}, bar);
    mVolumeSlider->setMinimumWidth(int(DS::w(kVolumeSliderLeast)));
    mVolumeSlider->setMaximumWidth(int(DS::w(kVolumeSliderWidth)));
    // Expanding horizontally lets the layout grow the slider from its least to its full width; the
    // vertical policy stays as the slider set it.
    mVolumeSlider->setSizePolicy(QSizePolicy::Expanding, mVolumeSlider->sizePolicy().verticalPolicy());
    row->addWidget(mVolumeSlider, kGrowFirst);
    row->addStretch(1);

    mLibLabel = plainLabel(label, bar);
    row->addWidget(mLibLabel);
    // No width in the params: the layout sets it between kPresetLeast and kPresetWidth, and the
    // name is elided to fit.
    mPreset = new ImageButtonVelkor(textWithArrow(mPresetText, bar),
                                    {.normalImage = QStringLiteral("imagesVelkor/fx_name_bg.png"),
                                     .height = DS::h(kButtonHeight),
                                     .onClick = [this](bool) { mLogic->clickLib(this); }},
                                    bar);
    mPreset->setFixedHeight(int(DS::h(kButtonHeight)));
    mPreset->setMinimumWidth(int(DS::w(kPresetLeast)));
    mPreset->setMaximumWidth(int(DS::w(kPresetWidth)));
    mPreset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The name is cut to the width the button has been given.
    mPreset->installEventFilter(this);
    row->addWidget(mPreset, kGrowFirst);
    return bar;
}

// The event is still passed on after the name is re-cut, so the button handles its own resize too.
bool FxRackViewVelkor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mPreset && event->type() == QEvent::Resize)
        _showPresetName();
    return QWidget::eventFilter(watched, event);
}

void FxRackViewVelkor::_showPresetName()
{
    // Room for the name is the button width less the inset, never below 0; at a design scale of 1,
    // a 260-wide button leaves 190.
    const int room = std::max(0, mPreset->width() - int(DS::w(kPresetTextInset)));
    // Elides from the full mPresetName each time, never from text already cut, so a wider button
    // brings the whole name back.
    mPresetText->setText(mPresetText->fontMetrics().elidedText(mPresetName, Qt::ElideRight, room));
}

// One tile per effect: a name button that selects it and an ON/OFF button that toggles it. Each
// lambda captures its own index i by value.
QWidget *FxRackViewVelkor::_getFxModeBar()
{
    auto *area = new QWidget(mBody);
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    grid->setHorizontalSpacing(int(DS::w(24)));
    grid->setVerticalSpacing(int(DS::h(8)));
    for (int c = 0; c < _gridColumns(); ++c)
        grid->setColumnStretch(c, 1);
    // The tile count is fixed here; _refresh walks mTiles, so a later change in effectCount is not
    // seen.
    mTiles.resize(std::size_t(mLogic->effectCount()));
    for (int i = 0; i < mLogic->effectCount(); ++i) {
        auto *tileBox = new QWidget(area);
        auto *h = new QHBoxLayout(tileBox);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(int(DS::w(6)));
        Tile &t = mTiles[std::size_t(i)];
        t.name = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS19(),
                                       {.normalImage = QStringLiteral("imagesVelkor/noise_type_bg.png"),
                                        .selectImage = QStringLiteral("imagesVelkor/noise_type_bg_sel.png"),
                                        .height = DS::h(kTileHeight),
                                        .onClick = [this, i](bool) { mLogic->clickFxItem(i); }},
                                       tileBox);
        t.name->setFixedHeight(int(DS::h(kTileHeight)));
        t.onOff = new ImageButtonVelkor(QString(), VelkorKTextStyle::whiteVelkorTS19(),
                                        {.width = DS::w(kOnOffWidth),
                                         .height = DS::h(kTileHeight),
                                         .decoration = onOffDecoration(false),
                                         .onClick = [this, i](bool) { mLogic->clickModeTypeSwitch(i); }},
                                        tileBox);
        t.onOff->setFixedSize(int(DS::w(kOnOffWidth)), int(DS::h(kTileHeight)));
        h->addWidget(t.name, 1);
        h->addWidget(t.onOff);
        // _tileCell gives the row in x and the column in y, matching addWidget's (row, column)
        // order.
        const QPoint cell = _tileCell(i);
        grid->addWidget(tileBox, cell.x(), cell.y());
    }
    return area;
}

void FxRackViewVelkor::_refresh()
{
    FxRackLogicVelkor *logic = mLogic.data();
    const bool enabled = logic->mFunctionEnable;
    const bool change = enabled && logic->mIsChangeMode;
    const QString busName = logic->mChId == 22 ? QStringLiteral("FX1") : QStringLiteral("FX2");

    // With effects off or in change mode, the label shows the generic bus title and the switch
    // carries the name; otherwise it shows the bus name itself.
    mBusLabel->setText(!enabled || change ? trVelkor(QStringLiteral("busStr")) : busName);
    mBusSwitch->setVisible(change);
    mBusSwitchText->setText(busName);
    mMute->setVisible(change);
    mMute->setSelect(logic->getFxMute());
    mMute->setText(trVelkor(QStringLiteral("muteStr")));
    (logic->getFxMute() ? VelkorKTextStyle::whiteVelkorTS19() : VelkorKTextStyle::blackVelkorTS19()).applyTo(mMute->child());
    for (QWidget *w : {static_cast<QWidget *>(mVolumeLabel), static_cast<QWidget *>(mVolumeBox),
                       static_cast<QWidget *>(mVolumeSlider)})
        w->setVisible(change);
    mVolumeLabel->setText(trVelkor(QStringLiteral("effVolumeStr")) + QLatin1Char(':'));
    mVolumeBox->setText(logic->getFxGainStr());
    mVolumeSlider->setValue(logic->getFxGainPro());
    mLibLabel->setVisible(enabled);
    mLibLabel->setText(trVelkor(QStringLiteral("effectsLibStr")));
    mPreset->setVisible(enabled);
    mPresetName = logic->getCurrentEffName();
    _showPresetName();

    mEmpty->setVisible(!enabled);
    mBody->setVisible(enabled);
    // The page is dropped while the body is hidden, so the next enabled refresh builds a new one.
    if (!enabled) {
        delete mPage;
        mPageIndex = -1;
        return;
    }
    const QStringList names = ChEdit16Logic::FX_TYPE();
    for (int i = 0; i < int(mTiles.size()); ++i) {
        Tile &t = mTiles[std::size_t(i)];
        t.name->setSelect(i == logic->mSelectIndex);
        // QStringList::value gives an empty name for a tile past the end of FX_TYPE.
        t.name->setText(names.value(i));
        const bool on = logic->getModeTypeSwitch(i);
        // The params are read, the decoration swapped and written back, so the button's other
        // settings stay.
        ImageButtonVelkor::Params p = t.onOff->params();
        p.decoration = onOffDecoration(on);
        t.onOff->setParams(p);
        t.onOff->setText(trVelkor(on ? QStringLiteral("openStr") : QStringLiteral("closeStr")));
    }
    // The page stays while its effect stays selected, so a drag on it is not cut off by a
    // redraw; it is handed the bus again and redraws from the mixer state.
    if (mPage && mPageIndex == logic->mSelectIndex) {
        mPage->initDataCh(logic->mChId);
        return;
    }
    // delete on the QPointer does nothing when no page exists. A null result from _currentPage
    // leaves only the tiles, and the next refresh asks again.
    delete mPage;
    mPageIndex = logic->mSelectIndex;
    mPage = _currentPage(mPageIndex, logic->mChId, mBody);
    if (mPage)
        mBodyLayout->addWidget(mPage, 1);
}
