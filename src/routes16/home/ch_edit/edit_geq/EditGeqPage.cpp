/*
 * Shows the graphic equaliser editor and draws everything from EditGeqLogic. The top bar holds the
 * switch, the MAIN L / link / R group, reset and the library area, all laid out left to right in
 * design units. Below it, the response graph sits above a horizontally scrolling list of 31 band
 * columns, each with a gain text, a vertical fader and a band label. Scroll-bar moves are reported
 * to the logic as updates; an idle timer or the release of the bar reports the end. The logic
 * answers through mListScrollTo, which _scrollTo drives with a linear animation. _rebuild
 * refreshes the values, and _layout sizes everything and rebuilds the faders for the current
 * scale.
 */
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/ListScrollVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/GeqGraphWidgetVlk.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/oscilloscopeVelkor/DefDataVelkor.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

using DS = DesignSizeVelkor;
using Logic = EditGeqLogic;

namespace {
constexpr double kTopBar = 70;
constexpr double kSide = 20;
constexpr double kGap = 16;
constexpr double kRowHeight = 55;
constexpr double kMainGroup = 220;
constexpr double kResetWidth = 150;
constexpr double kLibButton = 200;
constexpr double kGraphHeight = 200;
constexpr double kScaleWidth = 50;
constexpr double kTailWidth = 400;
constexpr double kGainTextHeight = 40;
constexpr double kBandLabelHeight = 34;
constexpr double kThumbWidth = 40;
constexpr double kThumbHeight = 64;
constexpr double kTrackWidth = 8;
constexpr double kFaderPadding = 10;
const QColor kTrackColor = QColor::fromRgba(0xFF838998);
// _layout spreads these seven marks evenly over the fader travel, from the top mark to the bottom
// mark.
const char *const kScaleTexts[] = {"15", "10", "5", "0", "5", "10", "15"};

QLabel *plainLabel(const VelkorKTextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Plain text keeps translated strings and band names from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    style.applyTo(label);
    return label;
}

void setTextIfChanged(QLabel *label, const QString &text)
{
    // A rebuild sets every label, so unchanged text is skipped instead of being set again.
    if (label->text() != text)
        label->setText(text);
}

// One of the L / link / R segments; a selected segment shows its "_sel" picture.
ImageButtonVelkor *segment(QWidget *child, const QString &image, std::function<void()> onTap, QWidget *parent)
{
    // The base name picks both pictures; for example "geq_vertical_first" gives
    // imagesVelkor/geq/geq_vertical_first.png and geq_vertical_first_sel.png. The button's bool is
    // dropped.
    return new ImageButtonVelkor(child,
                                 {.normalImage = QStringLiteral("imagesVelkor/geq/%1.png").arg(image),
                                  .selectImage = QStringLiteral("imagesVelkor/geq/%1_sel.png").arg(image),
                                  .onClick = [onTap = std::move(onTap)](bool) { onTap(); }},
                                 parent);
}
} // namespace

EditGeqPage::EditGeqPage(QWidget *parent) : QWidget(parent)
{
    // This comes first, since every size below is scaled by DesignSizeVelkor.
    DS::captureWindowOf(this);
    _getTopBar();
    _getBody();
    // The scroll hook is set before the region is bound, so a rebuild or snap that the logic
    // starts can already move the list.
    mLogic->mListScrollTo = [this](double offset, int durationMs) { _scrollTo(offset, durationMs); };
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // The fader knob may still be decoding when the page opens.
    connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this, [this] { _layout(); });
    _rebuild();
    _layout();
}

EditGeqPage::~EditGeqPage()
{
    // The controller may outlive the page for a moment: it must not scroll a list that is gone.
    if (EditGeqLogic *logic = mLogic.get())
        logic->mListScrollTo = nullptr;
}

AdvancedVerticalVelkorSeekBar *EditGeqPage::fader(int band) const
{
    // This returns null for a band outside 0..30.
    return band >= 0 && band < mColumns.size() ? mColumns[band].fader : nullptr;
}

QLabel *EditGeqPage::gainLabel(int band) const
{
    return band >= 0 && band < mColumns.size() ? mColumns[band].gain : nullptr;
}

// The interval is how long the offset must rest before a scroll counts as ended.
void EditGeqPage::setScrollIdleMs(int ms) { mScrollIdle->setInterval(ms); }

void EditGeqPage::_getTopBar()
{
    mTitleBar = new EditTitleBarVelkor(trVelkor(QStringLiteral("GEQ")), this);
    // Only geometry is set here and in the lines below; _layout positions these widgets and
    // _rebuild fills them.
    mSwitchRow = new EditOnOffRowVelkor([this](bool) { mLogic->clickGeqeSwitch(); }, mTitleBar);
    mMainGroup = new QWidget(mTitleBar);
    mLeft = segment(plainLabel(VelkorKTextStyle::blackVelkorTS23(), nullptr), QStringLiteral("geq_vertical_first"),
                    [this] { mLogic->clickLeft(); }, mMainGroup);
    auto *linkIcon = new QLabel;
    linkIcon->setAlignment(Qt::AlignCenter);
    // The page is passed as the dialog's parent, so the link confirmation opens over this page.
    mLink = segment(linkIcon, QStringLiteral("geq_vertical_middle"), [this] { mLogic->clickGeqLink(this); },
                    mMainGroup);
    mRight = segment(plainLabel(VelkorKTextStyle::blackVelkorTS23(), nullptr), QStringLiteral("geq_vertical_last"),
                     [this] { mLogic->clickRight(); }, mMainGroup);
    mReset = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(),
                                   {.normalImage = QStringLiteral("imagesVelkor/label_edit_bg.png"),
                                    .onClick = [this](bool) { mLogic->clickGeqReset(this); }},
                                   mTitleBar);
    mLibArea = new EditLibAreaVelkor(QStringLiteral("geqLibraryStr"), [this] { mLogic->clickLib(this); }, mTitleBar);
}

void EditGeqPage::_getBody()
{
    mBody = new QWidget(this);
    mNotSupported = new NotSupportedBarVelkor(mBody);
    mControls = new QWidget(mBody);
    // The graph starts from the logic's current filter, window start and switch state; dragging
    // its window goes through changeSelIndex.
    mGraph = new GeqGraphWidgetVlk(
        mLogic->getGeqFilter(), mLogic->mSelIndex,
        [this](int start, bool dragging) { mLogic->changeSelIndex(start, dragging); }, mLogic->getGeqSwitchState(),
        mControls);

    mScale = new QWidget(mControls);
    for (const char *text : kScaleTexts) {
        QLabel *label = plainLabel(VelkorKTextStyle::greyVelkorTS19(), mScale);
        label->setText(QString::fromLatin1(text));
        mScaleLabels.append(label);
    }

    mList = new QScrollArea(mControls);
    mList->setFrameShape(QFrame::NoFrame);
    // Not resizable, so the content keeps the width _layout gives it: all bands plus a tail, wider
    // than the viewport.
    mList->setWidgetResizable(false);
    mList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always shown, so _layout can always subtract its height from the content.
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListScrollVelkor::styleBars(mList);
    // A notch of the wheel moves the graph's window, and with it the list, by one band from the
    // band nearest the list's left edge.
    ListScrollVelkor::wheelScrollsSideways(mList, [this](int notches) {
        // For example, a scroll value of 354 with a width of 118 gives band 3; two notches ask for
        // start 5, and changeSelIndex holds the result to 0..23.
        const int band = qRound(mList->horizontalScrollBar()->value() / Logic::bandColumnWidth());
        mLogic->changeSelIndex(band + notches, false);
    });
    mListContent = new QWidget;
    mListContent->setAutoFillBackground(false);
    for (int band = 0; band < Logic::kBands; ++band) {
        Column c;
        c.box = new QWidget(mListContent);
        c.box->setAutoFillBackground(true);
        QPalette pal = c.box->palette();
        // Even and odd bands get alternating backgrounds.
        pal.setColor(QPalette::Window, band % 2 == 0 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors());
        c.box->setPalette(pal);
        c.gain = plainLabel(VelkorKTextStyle::blackVelkorTS23(), c.box);
        // Each fader starts at the midpoint and writes its own band's gain; _layout rebuilds it at
        // the scaled sizes.
        c.fader = new AdvancedVerticalVelkorSeekBar(
            0.5, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor, kTrackWidth, {},
            [this, band](double p) { mLogic->setGeqGanPro(band, p); }, {}, QSizeF(kThumbWidth, kThumbHeight),
            {.mBgColorValue = QColor(Qt::transparent)}, c.box);
        c.label = plainLabel(VelkorKTextStyle::greyVelkorTS19(), c.box);
        // The text is read from the band table by index, one entry per band 0..30.
        c.label->setText(QString::fromLatin1(DefDataVelkor::VELKOR_GEQ_FRE_INDEX[std::size_t(band)]));
        mColumns.append(c);
    }
    mList->setWidget(mListContent);

    // Qt reports no end of a scroll: it is taken as the release of the scroll bar, or as the
    // offset resting for a moment. The snap's own animation is not a user's scroll.
    mScrollIdle = new QTimer(this);
    mScrollIdle->setSingleShot(true);
    mScrollIdle->setInterval(kScrollIdleMs);
    connect(mScrollIdle, &QTimer::timeout, this, [this] { _scrollEnded(); });
    mSnap = new QVariantAnimation(this);
    mSnap->setEasingCurve(QEasingCurve::Linear);
    connect(mSnap, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { mList->horizontalScrollBar()->setValue(qRound(v.toDouble())); });
    QScrollBar *bar = mList->horizontalScrollBar();
    // The idle timer is not restarted while the snap runs or while the bar is held. Otherwise the
    // snap's own motion would report another end and start another snap.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        mLogic->listViewNotification({Logic::ScrollNotification::Update, double(value)});
        if (mSnap->state() != QAbstractAnimation::Running && !bar->isSliderDown())
            mScrollIdle->start();
    });
    // A release reports the end at once, without waiting for the idle time.
    connect(bar, &QScrollBar::sliderReleased, this, [this] { _scrollEnded(); });
}

bool EditGeqPage::isScrollAtRest() const
{
    // True only when no end report is pending and no snap is running.
    return !mScrollIdle->isActive() && mSnap->state() != QAbstractAnimation::Running;
}

void EditGeqPage::_scrollEnded()
{
    // Stopping the timer keeps a release, followed by a timeout, from reporting the same end
    // twice.
    mScrollIdle->stop();
    mLogic->listViewNotification({Logic::ScrollNotification::End, double(mList->horizontalScrollBar()->value())});
}

void EditGeqPage::_scrollTo(double offset, int durationMs)
{
    QScrollBar *bar = mList->horizontalScrollBar();
    // A running glide is stopped first, so two animations never set the bar at once.
    mSnap->stop();
    // A duration of 0 or less jumps to the rounded offset; for example, 354.4 becomes 354.
    if (durationMs <= 0) {
        bar->setValue(qRound(offset));
        return;
    }
    // The glide starts from wherever the bar is now, even if the user has just moved it.
    mSnap->setStartValue(double(bar->value()));
    mSnap->setEndValue(offset);
    mSnap->setDuration(durationMs);
    mSnap->start();
}

void EditGeqPage::_rebuild()
{
    Logic *logic = mLogic.get();
    const bool enabled = logic->mFunctionEnable;
    mTitleBar->setTitle(trVelkor(QStringLiteral("GEQ")));
    for (QWidget *w : {static_cast<QWidget *>(mSwitchRow), mMainGroup, static_cast<QWidget *>(mReset)})
        w->setVisible(enabled);
    // The library area needs both the module and the data manager's equaliser library.
    mLibArea->setVisible(enabled && velkorDataManger().getHaveEqLib());
    mNotSupported->setVisible(!enabled);
    mControls->setVisible(enabled);
    // A disabled module shows only the not-supported bar; no equaliser state is read.
    if (!enabled)
        return;

    mSwitchRow->setOn(logic->getGeqSwitchState());
    // The L / link / R buttons are MAIN's only; the group keeps its place on the aux buses.
    const bool main = logic->isMainChannel();
    for (ImageButtonVelkor *b : {mLeft, mLink, mRight})
        b->setVisible(main);
    setTextIfChanged(qobject_cast<QLabel *>(mLeft->child()), trVelkor(QStringLiteral("leftStr")));
    setTextIfChanged(qobject_cast<QLabel *>(mRight->child()), trVelkor(QStringLiteral("rightStr")));
    // These selections come from the logic, so the link lights both sides.
    mLeft->setSelect(logic->getMainGeqLState());
    mLink->setSelect(logic->getGeqLinkState());
    mRight->setSelect(logic->getMainGeqRState());
    mReset->setText(trVelkor(QStringLiteral("GEQ")) + QLatin1Char(' ') + trVelkor(QStringLiteral("resetStr")));
    mLibArea->setName(logic->getCurrentLibName());
    mLibArea->retranslate();

    // The graph follows the same window start as the list, which keeps the two in step after a
    // rebuild.
    mGraph->setFilter(logic->getGeqFilter(), logic->getGeqSwitchState());
    mGraph->setWindowStart(logic->mSelIndex);
    for (int band = 0; band < mColumns.size(); ++band) {
        const Column &c = mColumns[band];
        setTextIfChanged(c.gain, logic->getGeqGainStr(band));
        // Each fader gets the logic's 0..1 position, which is 0.5 when the band has no equaliser.
        c.fader->setValue(logic->getGeqGain(band));
    }
}

void EditGeqPage::resizeEvent(QResizeEvent *) { _layout(); }

void EditGeqPage::_layout()
{
    const double W = width();
    // The top bar is laid out left to right from the title's end, in design units scaled by
    // DesignSizeVelkor.
    const double top = DS::h(kTopBar);
    mTitleBar->setGeometry(QRectF(0, 0, W, top).toRect());
    const double rowH = DS::h(kRowHeight);
    const double rowY = (top - rowH) / 2;
    double x = mTitleBar->titleEnd() + DS::w(kGap * 2);
    const double switchWidth = mSwitchRow->preferredWidth();
    mSwitchRow->setGeometry(QRectF(x, rowY, switchWidth, rowH).toRect());
    x += switchWidth + DS::w(kGap);
    mMainGroup->setGeometry(QRectF(x, rowY, DS::w(kMainGroup), rowH).toRect());
    // The right segment takes what is left after two thirds, so the three segments fill the group
    // exactly.
    const double seg = DS::w(kMainGroup) / 3;
    mLeft->setGeometry(QRectF(0, 0, seg, rowH).toRect());
    mLink->setGeometry(QRectF(seg, 0, seg, rowH).toRect());
    mRight->setGeometry(QRectF(2 * seg, 0, DS::w(kMainGroup) - 2 * seg, rowH).toRect());
    // The link icon is scaled to 60% of the row height and keeps its aspect ratio.
    const QSize iconSize = QSizeF(rowH * 0.6, rowH * 0.6).toSize();
    qobject_cast<QLabel *>(mLink->child())
        ->setPixmap(ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_link.png"))
                        .scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    x += DS::w(kMainGroup + kGap);
    mReset->setGeometry(QRectF(x, rowY, DS::w(kResetWidth), rowH).toRect());
    x += DS::w(kResetWidth + kGap);
    // The library area is right-aligned and takes its preferred width, but never more than the
    // space left after reset, and never less than 0.
    const double libWidth = std::max(0.0, std::min(mLibArea->preferredWidth(kLibButton), W - DS::w(kSide) - x));
    mLibArea->setGeometry(QRectF(W - DS::w(kSide) - libWidth, 0, libWidth, top).toRect());

    mBody->setGeometry(QRectF(0, top, W, std::max(0.0, height() - top)).toRect());
    mNotSupported->setGeometry(mBody->rect());
    mControls->setGeometry(mBody->rect());
    const double bw = mBody->width();
    const double bh = mBody->height();
    const double graphH = DS::h(kGraphHeight);
    mGraph->setGeometry(QRectF(0, 0, bw, graphH).toRect());

    // The list starts 8 design units below the graph, to the right of the scale column.
    const double listTop = graphH + DS::h(8);
    const double listH = std::max(0.0, bh - listTop);
    const double scaleW = DS::w(kScaleWidth);
    mList->setGeometry(QRectF(scaleW, listTop, std::max(0.0, bw - scaleW), listH).toRect());
    const double barH = mList->horizontalScrollBar()->sizeHint().height();
    const double contentH = std::max(0.0, listH - barH);
    const double colW = Logic::bandColumnWidth();
    // This is 31 columns plus a tail of kTailWidth; for example, at a width of 118 per column that
    // is 3658 plus the tail.
    mListContent->resize(QSizeF(colW * Logic::kBands + DS::w(kTailWidth), contentH).toSize());

    // Fader travel between the gain text and the band label; the scale marks follow it.
    const double gainH = DS::h(kGainTextHeight);
    const double labelH = DS::h(kBandLabelHeight);
    // The fader takes whatever height is left between the gain text and the band label; it is
    // never negative.
    const double faderH = std::max(0.0, contentH - gainH - labelH);
    for (int band = 0; band < mColumns.size(); ++band) {
        const Column &c = mColumns[band];
        c.box->setGeometry(QRectF(band * colW, 0, colW, contentH).toRect());
        c.gain->setGeometry(QRectF(0, 0, colW, gainH).toRect());
        // Faders are rebuilt on each layout with the current scaled sizes, keeping their value.
        c.fader->rebuild(c.fader->value(), ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor,
                         DS::w(kTrackWidth), {}, [this, band](double p) { mLogic->setGeqGanPro(band, p); }, {},
                         QSizeF(DS::w(kThumbWidth), DS::h(kThumbHeight)),
                         {.mBgColorValue = QColor(Qt::transparent), .mPaddingTopBottomValue = DS::h(kFaderPadding)});
        c.fader->setGeometry(QRectF(0, gainH, colW, faderH).toRect());
        c.label->setGeometry(QRectF(0, gainH + faderH, colW, labelH).toRect());
    }
    mScale->setGeometry(QRectF(0, listTop, scaleW, contentH).toRect());
    // Travel runs from the thumb's centre at the top to its centre at the bottom. For example, a
    // travel of 300 puts the seven marks 50 apart.
    const double travelTop = gainH + DS::h(kFaderPadding) + DS::h(kThumbHeight) / 2;
    const double travel = std::max(0.0, faderH - 2 * DS::h(kFaderPadding) - DS::h(kThumbHeight));
    const double markH = DS::h(24);
    for (int i = 0; i < mScaleLabels.size(); ++i) {
        const double y = travelTop + travel * i / (mScaleLabels.size() - 1);
        mScaleLabels[i]->setGeometry(QRectF(0, y - markH / 2, scaleW, markH).toRect());
    }
    // A new column width (the window was resized) moves every band: the list goes back to the
    // graph's window start, so the two agree.
    if (colW != mLaidColumnWidth) {
        mLaidColumnWidth = colW;
        _scrollTo(mLogic->mSelIndex * colW, 0);
    }
}
