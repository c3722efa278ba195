/*
 * Builds the USB tab's widgets once, binds five region keys to redraw methods, and places every
 * child by hand in _layout on each resize. The controller's refreshes arrive through those keys:
 * updateList redraws the path and the file list, and updateSeekBar redraws the fader and its
 * number. updatePlay and updateTape redraw the two meter panels, and updateBottom redraws the
 * transport area and, through _updateTape, the recorder time. _layout ends by running the redraws,
 * so text elided to a label's width is recomputed at the new size. paintEvent draws the background
 * and the dividers from the same column arithmetic as _layout.
 */
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/multimedia/MultimediaHeadingVelkor.h"
#include "routes16/home/multimedia/MultimediaMetersVelkor.h"
#include "routes16/home/multimedia/MultimediaSideLabelsVelkor.h"
#include "routes16/home/multimedia/usb_multimedia/UsbFileListVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>

using DS = DesignSizeVelkor;

namespace {
// Sizes in design units, scaled through DS at use.
constexpr double kPad = 20;
constexpr double kHeaderHeight = 64;
constexpr double kBack = 52;
constexpr double kHeadingHeight = 52;
constexpr double kMeterWidth = 54;
constexpr double kFaderWidth = 80;
constexpr double kBoxWidth = 90;
constexpr double kBoxHeight = 44;
constexpr double kLabelsHeight = 96;
constexpr double kButton = 70;
constexpr double kTitleLine = 44;
// The colour of the dividers that paintEvent draws between the three columns and above the
// transport.
const QColor kLineColor = QColor::fromRgba(0xFF838998);
// The track colour passed to the volume fader.
const QColor kTrackColor = QColor::fromRgba(0xFF23272E);

// These must spell the strings the logic passes to update(), since regions are refreshed by key.
const QString kList = QStringLiteral("updateList");
const QString kSeekBar = QStringLiteral("updateSeekBar");
const QString kPlay = QStringLiteral("updatePlay");
const QString kTape = QStringLiteral("updateTape");
const QString kBottom = QStringLiteral("updateBottom");

// Plain-text format, so file and track names that look like markup are shown literally.
QLabel *plainLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Cuts the text to the label's current width with a trailing ellipsis, treating a negative width
// as 0. The result depends on geometry, which is why _layout reruns the updates after placing the
// labels.
void setElided(QLabel *label, const QString &text)
{
    label->setToolTip(QString());
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, label->width())));
}
} // namespace

UsbMultimediaPage::UsbMultimediaPage(QWidget *parent) : QWidget(parent)
{
    // The widgets must exist before the bindings below take their pointers and before mMenu is
    // handed to the logic.
    _getMiddleBar();
    _getPlayProgressBar();
    // Lets clickMenu anchor the play-mode menu at this button.
    mLogic->setMenuButton(mMenu);
    mLogic->bindRegion(kList, this, [this] { _updateList(); });
    mLogic->bindRegion(kSeekBar, mVolume, [this] { _updateSeekBar(); });
    mLogic->bindRegion(kPlay, mPlayMeters, [this] { _updatePlay(); });
    mLogic->bindRegion(kTape, mTapeMeters, [this] { _updateTape(); });
    mLogic->bindRegion(kBottom, this, [this] { _updateBottom(); });
    // The progress thumb may still be decoding when the page opens.
    connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this,
            [this] { _updateBottom(); });
    // The first layout also runs every redraw, so the page shows stored data before any event
    // arrives.
    _layout();
}

UsbMultimediaPage::~UsbMultimediaPage() = default;

void UsbMultimediaPage::_getMiddleBar()
{
    // File browser.
    mBack = new ImageButtonVelkor(nullptr, {}, this);
    mPath = plainLabel(this);
    mListArea = new QScrollArea(this);
    mListArea->setFrameShape(QFrame::NoFrame);
    // The scroll area sizes the list widget to its viewport, and horizontal scrolling is turned
    // off, so only vertical scrolling moves rows.
    mListArea->setWidgetResizable(true);
    mListArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = mListArea->palette();
    pal.setColor(QPalette::Window, VelkorKColor::funBgColor());
    mListArea->setPalette(pal);
    // Created without a parent; setWidget on the scroll area takes ownership of it.
    mList = new UsbFileListVelkor(mLogic.get());
    mListArea->setWidget(mList);

    // Player panel: the volume goes out on every movement, nothing more on release.
    mPlayHeading = new MultimediaHeadingVelkor(this);
    // Starts at the stored volume, so the fader is right before the first seek-bar refresh.
    mVolume = new AdvancedVerticalVelkorSeekBar(
        mLogic->getPlayVolumePro(), ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor, 4,
        [](double) {}, [this](double f) { mLogic->changePlayVolumeSeekBarPro(f); }, [] {},
        QSizeF(DS::w(48), DS::h(77)), {.mPaddingTopBottomValue = DS::h(8)}, this);
    mVolumeBox = new BordWhitBoxBarVelkor({}, this);
    mPlayMeters = new MultimediaMetersVelkor(this);
    mPlayLabels = new MultimediaSideLabelsVelkor(this);

    // Recorder panel.
    mTapeHeading = new MultimediaHeadingVelkor(this);
    mTapeMeters = new MultimediaMetersVelkor(this);
    mDuration = new BordWhitBoxBarVelkor({}, this);
    mTapeLabels = new MultimediaSideLabelsVelkor(this);
}

void UsbMultimediaPage::_getPlayProgressBar()
{
    mTitle = plainLabel(this);
    mTime = plainLabel(this);
    mTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shows the position only: the mixer offers no seeking.
    mProgress = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8),
                               DS::r(14), 0, [](double) {}, {.mIsEnable = false}, this);
    mUpper = new ImageButtonVelkor(nullptr, {}, this);
    mPlay = new ImageButtonVelkor(nullptr, {}, this);
    mNext = new ImageButtonVelkor(nullptr, {}, this);
    mMenu = new ImageButtonVelkor(nullptr, {}, this);
    mTape = new ImageButtonVelkor(nullptr, {}, this);
}

void UsbMultimediaPage::_updateList()
{
    setElided(mPath, mLogic->getCurrentFilePathStr());
    // The list takes its new entry count from the logic and repaints.
    mList->refresh();
}

void UsbMultimediaPage::_updateSeekBar()
{
    // The fader and the number read the same Volume module, so they stay in step after every push.
    mVolume->setValue(mLogic->getPlayVolumePro());
    mVolumeBox->setParams({.text = mLogic->getPlayVolumeSeekBarStr(),
                           .textStyle = VelkorKTextStyle::blackVelkorTS23()});
}

void UsbMultimediaPage::_updatePlay()
{
    // The level getters take true for left and the label getters take true for right, so both
    // calls pass left first, then right.
    mPlayMeters->setLevels(mLogic->getPalyLevelPro(true), mLogic->getPalyLevelPro(false));
    mPlayLabels->setTexts(mLogic->getPlayLRStr(false), mLogic->getPlayLRStr(true));
}

void UsbMultimediaPage::_updateTape()
{
    mTapeMeters->setLevels(mLogic->getTapeLeveLPro(true), mLogic->getTapeLeveLPro(false));
    mTapeLabels->setTexts(mLogic->getTapeLRStr(false), mLogic->getTapeLRStr(true));
    // The larger red style is used while the record state is 1, and the black one otherwise.
    const auto style = mLogic->getTapeState() ? VelkorKTextStyle::redVelkorTS25() : VelkorKTextStyle::blackVelkorTS23();
    mDuration->setParams({.text = mLogic->getTapeDurationStr(), .textStyle = style});
}

void UsbMultimediaPage::_updateBottom()
{
    setElided(mTitle, mLogic->getPlayMusicName());
    // The current time followed by the slash-prefixed total from getTotalPro, all in one
    // right-aligned label.
    mTime->setText(mLogic->getCurrentPro() + mLogic->getTotalPro());
    // Rebuilt with the same metrics as in _getPlayProgressBar; only the fraction changes, and the
    // bar stays disabled.
    mProgress->rebuild(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8), DS::r(14),
                       mLogic->getMusicPro(), [](double) {}, {.mIsEnable = false});

    const double b = DS::r(kButton);
    // Rewrites one transport button's image, square size and click action. The select image and
    // selected flag matter only for the record button, and the click's bool argument is ignored.
    const auto set = [&](ImageButtonVelkor *button, const QString &image, std::function<void()> action,
                         const QString &selectImage = {}, bool selected = false) {
        button->setParams({.isSelect = selected,
                           .normalImage = image,
                           .selectImage = selectImage,
                           .width = b,
                           .height = b,
                           .onClick = [a = std::move(action)](bool) { a(); }});
    };
    set(mUpper, QStringLiteral("imagesVelkor/mult_upper.png"), [this] { mLogic->clickUpper(); });
    set(mPlay, mLogic->getPlayAnPauseImage(), [this] { mLogic->clickPlayAndPause(); });
    set(mNext, QStringLiteral("imagesVelkor/mult_next.png"), [this] { mLogic->clickNext(); });
    set(mMenu, mLogic->getMenuImage(), [this] { mLogic->clickMenu(this); });
    set(mTape, QStringLiteral("imagesVelkor/media_record_off.png"), [this] { mLogic->clickTape(); },
        QStringLiteral("imagesVelkor/media_record_on.png"), mLogic->getTapeState());
    // The recorder's time turns red with the record button.
    _updateTape();
}

void UsbMultimediaPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void UsbMultimediaPage::_layout()
{
    const double W = width(), H = height();
    // The transport takes the bottom kTransportHeight, floored at 0 on short pages. The browser
    // gets what the player and recorder columns and two one-pixel dividers leave: with unscaled
    // sizes, W = 1280 gives 1280 − 362 − 241 − 2 = 675.
    const double transportTop = std::max(0.0, H - DS::h(kTransportHeight));
    const double playerW = DS::w(kPlayerWidth), tapeW = DS::w(kRecorderWidth);
    const double browserW = std::max(0.0, W - playerW - tapeW - 2);
    const double pad = DS::w(kPad);
    const double padV = DS::h(12);

    // File browser.
    const double backW = DS::w(kBack), backH = DS::h(kBack);
    const double headerH = DS::h(kHeaderHeight);
    // The back button's params are set on every layout, so its size follows the current scale.
    mBack->setParams({.normalImage = QStringLiteral("imagesVelkor/multimedia_back.png"),
                      .width = backW,
                      .height = backH,
                      .onClick = [this](bool) { mLogic->clickMusicBack(); }});
    // Vertically centred within the header row.
    mBack->setGeometry(QRectF(pad, padV + (headerH - backH) / 2, backW, backH).toRect());
    VelkorKTextStyle::blackVelkorTS23().applyTo(mPath);
    const double pathX = pad + backW + DS::w(14);
    // The path fills the rest of the header to the right of the back button, less the right pad.
    mPath->setGeometry(QRectF(pathX, padV, std::max(0.0, browserW - pathX - pad), headerH).toRect());
    const double listTop = padV + headerH + DS::h(8);
    // The list runs from below the header down to padV above the transport, and both sizes are
    // floored at 0.
    mListArea->setGeometry(
        QRectF(pad, listTop, std::max(0.0, browserW - 2 * pad), std::max(0.0, transportTop - listTop - padV)).toRect());

    // Player panel: fader with its number, meters, then the channel labels at the bottom.
    const double px = browserW + 1;
    // The player column starts right after the browser and its one-pixel divider at px = browserW
    // + 1.
    const double headingH = DS::h(kHeadingHeight);
    mPlayHeading->setText(trVelkor(QStringLiteral("playerStr")));
    mPlayHeading->setGeometry(QRectF(px + pad, padV, playerW - 2 * pad, headingH).toRect());
    const double bodyTop = padV + headingH + DS::h(14);
    const double bodyBottom = transportTop - padV;
    const double boxH = DS::h(kBoxHeight);
    const double faderX = px + pad;
    // The fader gets the body height less the box and an 8-unit gap.
    mVolume->setGeometry(QRectF(faderX, bodyTop, DS::w(kFaderWidth), std::max(0.0, bodyBottom - bodyTop - boxH - DS::h(8))).toRect());
    // Centred under the fader: a 90-wide box under an 80-wide fader sits 5 design units further
    // left, before scaling.
    mVolumeBox->setGeometry(QRectF(faderX + (DS::w(kFaderWidth) - DS::w(kBoxWidth)) / 2, bodyBottom - boxH,
                                   DS::w(kBoxWidth), boxH).toRect());
    const double meterX = faderX + DS::w(kFaderWidth) + DS::w(18);
    mPlayMeters->setGeometry(QRectF(meterX, bodyTop, DS::w(kMeterWidth), bodyBottom - bodyTop).toRect());
    const double labelsX = meterX + DS::w(kMeterWidth) + DS::w(16);
    const double labelsH = DS::h(kLabelsHeight);
    // The labels stretch from after the meters to half a pad short of the player column's right
    // edge.
    mPlayLabels->setGeometry(QRectF(labelsX, bodyBottom - labelsH, px + playerW - pad / 2 - labelsX, labelsH).toRect());

    // Recorder panel: meters at the left; time and sources stacked at the bottom right.
    const double tx = px + playerW + 1;
    // The recorder column starts after the player column and the second divider.
    mTapeHeading->setText(trVelkor(QStringLiteral("recorderStr")));
    mTapeHeading->setGeometry(QRectF(tx + pad, padV, tapeW - 2 * pad, headingH).toRect());
    mTapeMeters->setGeometry(QRectF(tx + pad, bodyTop, DS::w(kMeterWidth), bodyBottom - bodyTop).toRect());
    const double rightX = tx + pad + DS::w(kMeterWidth) + DS::w(16);
    const double rightW = std::max(0.0, tx + tapeW - pad - rightX);
    mTapeLabels->setGeometry(QRectF(rightX, bodyBottom - labelsH, rightW, labelsH).toRect());
    // The time box sits 10 units above the source labels, in the same right-hand strip.
    mDuration->setGeometry(QRectF(rightX, bodyBottom - labelsH - DS::h(10) - boxH, rightW, boxH).toRect());

    // Transport area: title line, progress bar, five buttons evenly spaced.
    const double side = DS::w(40);
    // A running top edge that moves down the transport area: first the title line, then the bar.
    double y = transportTop + DS::h(6);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mTitle);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mTime);
    // The title is capped at the smaller of DS::sw(0.45) and half the page; the time fills the
    // right half less the side margin.
    mTitle->setGeometry(QRectF(side, y, std::min(DS::sw(0.45), W / 2), DS::h(kTitleLine)).toRect());
    mTime->setGeometry(QRectF(W / 2, y, W / 2 - side, DS::h(kTitleLine)).toRect());
    y += DS::h(kTitleLine);
    // The bar keeps its own height, that of its thumb.
    mProgress->setGeometry(QRectF(side, y, std::max(0.0, W - 2 * side), mProgress->height()).toRect());
    y += mProgress->height();
    const double b = DS::r(kButton);
    // The buttons are centred in the space below the bar; if that space is shorter than a button,
    // they sit right under the bar.
    const double by = y + std::max(0.0, (H - y - b) / 2);
    ImageButtonVelkor *const buttons[] = {mUpper, mPlay, mNext, mMenu, mTape};
    for (int i = 0; i < 5; ++i) {
        // Centres at one sixth to five sixths of the width: W = 1200 gives 200, 400, 600, 800 and
        // 1000.
        const double cx = W * (i + 1) / 6.0;
        buttons[i]->setGeometry(QRectF(cx - b / 2, by, b, b).toRect());
    }

    // Redraws after placement, so elided texts use the new widths; _updateBottom also covers the
    // tape panel.
    _updateList();
    _updateSeekBar();
    _updatePlay();
    _updateBottom();
    update();
}

void UsbMultimediaPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    // Recomputes the column edges exactly as _layout does, so both must change together or the
    // lines and widgets drift apart.
    const double transportTop = std::max(0.0, height() - DS::h(kTransportHeight));
    const double browserW = std::max(0.0, width() - DS::w(kPlayerWidth) - DS::w(kRecorderWidth) - 2);
    // Two vertical dividers bound the player column, and one horizontal line tops the transport.
    p.fillRect(QRectF(browserW, 0, 1, transportTop), kLineColor);
    p.fillRect(QRectF(browserW + 1 + DS::w(kPlayerWidth), 0, 1, transportTop), kLineColor);
    p.fillRect(QRectF(0, transportTop, width(), 1), kLineColor);
}
