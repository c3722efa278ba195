/*
 * Builds the top bar from child widgets: the scene area at the left, the level meters and the
 * channel stepping bar sharing one box, and seven page icons packed against the right edge.
 * _relayout runs at construction, on resize and when the controller fires updateAllUi. It places
 * every piece, resets the button params and then calls _rebuildIcons and _rebuildLevel, which the
 * controller also fires on their own ids. The bar itself paints only its background and the marker
 * under the icon of the shown page.
 */
#include "routes16/home/HomeTopBarVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeTopLevelVelkor.h"
#include "routes16/home/HomeTopScenesVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

const std::array<const char *, HomeTopBarVelkor::kIconCount> HomeTopBarVelkor::kIconImages = {
    "imagesVelkor/icon_multimedia.png", "imagesVelkor/icon_headset.png", "imagesVelkor/icon_mute.png",
    "imagesVelkor/icon_copy.png",       "imagesVelkor/icon_setting.png", "imagesVelkor/icon_wifi.png",
    "imagesVelkor/icon_home.png"};

namespace {
// Design geometry of the bar (1280 wide).
constexpr double kScenesWidth = 170;
// Space between the right end of the level box and the first icon cell.
constexpr double kGap = 40;
constexpr double kCellWidth = 78;
constexpr double kIcon = 63;
constexpr double kIconTop = 9;
constexpr double kMarkerWidth = 40;
constexpr double kMarkerHeight = 6;
constexpr double kBottom = 6;
constexpr double kArrowWidth = 60;
constexpr double kArrowHeight = 50;
constexpr double kNameWidth = 240;
constexpr double kStepGap = 16;
// Used both as the palette's window colour and as the fill in paintEvent, so the two always match.
const QColor kBarColor = QColor::fromRgba(0xFF23272E);
} // namespace

HomeTopBarVelkor::HomeTopBarVelkor(Home16Logic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    // Auto-fill paints the palette's window role behind the children before any of them draws.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBarColor);
    setPalette(pal);
    setAutoFillBackground(true);

    mScenes = new HomeTopScenesVelkor(logic, this);
    mLevel = new HomeTopLevelVelkor(logic, this);

    mStepBar = new QWidget(this);
    mStepLeft = new ImageButtonVelkor(nullptr, {}, mStepBar);
    mStepRight = new ImageButtonVelkor(nullptr, {}, mStepBar);
    mStepName = new BordWhitBoxBarVelkor({}, mStepBar);

    for (int i = 0; i < kIconCount; ++i)
        mIcons[size_t(i)] = new ImageButtonVelkor(nullptr, {}, this);

    // Without a controller the bar still lays out, but no update id reaches it and every click
    // handler below does nothing.
    if (logic) {
        logic->bindRegion(Home16Logic::updateTopScenes, mScenes);
        logic->bindRegion(Home16Logic::updateTopIcon, mScenes);
        logic->bindRegion(Home16Logic::updateTopIcon, this, [this] { _rebuildIcons(); });
        // Meter frames come here: only the bars that moved repaint.
        logic->bindRegionInPlace(Home16Logic::updateTopLevel, mLevel, [this] {
            _rebuildLevel();
            mLevel->refreshMeters();
        });
        logic->bindRegion(Home16Logic::updateAllUi, this, [this] { _relayout(); });
    }
    _relayout();
}

ImageButtonVelkor *HomeTopBarVelkor::iconButton(int page) const
{
    return page >= 0 && page < kIconCount ? mIcons[size_t(page)] : nullptr;
}

QRectF HomeTopBarVelkor::_iconCell(int page) const
{
    // Cells are packed against the right edge. With the design width of 1280 at scale 1, left =
    // 1280 - 7*78 = 734, so page 0 spans 734..812 and page 6 ends at 1280.
    const double left = width() - kIconCount * DS::w(kCellWidth);
    return QRectF(left + page * DS::w(kCellWidth), 0, DS::w(kCellWidth), height());
}

QRectF HomeTopBarVelkor::iconMarkerRect(int page) const
{
    const QRectF cell = _iconCell(page);
    // The marker is centred under its cell and sits kBottom above the bar's bottom edge. For a bar
    // 90 high at scale 1 it spans y 78..84.
    return QRectF(cell.center().x() - DS::w(kMarkerWidth) / 2, height() - DS::h(kBottom + kMarkerHeight),
                  DS::w(kMarkerWidth), DS::h(kMarkerHeight));
}

void HomeTopBarVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _relayout();
}

void HomeTopBarVelkor::_relayout()
{
    const double h = height();
    const double scenesW = DS::w(kScenesWidth);
    const double iconsLeft = width() - kIconCount * DS::w(kCellWidth);
    // Clamped at zero, so a bar too narrow for the scenes, the gap and the icons gives an empty
    // level box rather than a negative width. At 1280 and scale 1: 734 - 40 - 170 = 524.
    const double levelW = std::max(0.0, iconsLeft - DS::w(kGap) - scenesW);
    mScenes->setGeometry(QRectF(0, 0, scenesW, h).toRect());
    const QRect levelBox = QRectF(scenesW, 0, levelW, h).toRect();
    mLevel->setGeometry(levelBox);
    // The step bar shares the level box; _rebuildLevel makes only one of the two visible.
    mStepBar->setGeometry(levelBox);

    const double aw = DS::w(kArrowWidth), ah = DS::h(kArrowHeight);
    const double nw = DS::w(kNameWidth);
    const double rowW = 2 * aw + nw + 2 * DS::w(kStepGap);
    // Centres the arrow, name and arrow row in the box, in mStepBar's coordinates. At scale 1,
    // rowW = 2*60 + 240 + 2*16 = 392, so in a 524-wide box x starts at 66.
    double x = (levelW - rowW) / 2;
    const double y = (h - ah) / 2;
    // Params are set again on every relayout so the sizes follow the current scale. mLogic is a
    // QPointer, so a click after the controller is gone reads null and does nothing.
    mStepLeft->setParams({.normalImage = QStringLiteral("imagesVelkor/edit_ch_left.png"),
                          .width = aw,
                          .height = ah,
                          .onClick = [this](bool) {
                              if (mLogic)
                                  mLogic->editChChange(false);
                          }});
    mStepLeft->setGeometry(QRectF(x, y, aw, ah).toRect());
    x += aw + DS::w(kStepGap);
    // The title is read here at layout time; while editing, _rebuildLevel sets it again on each
    // level update.
    mStepName->setParams({.text = mLogic ? mLogic->getEditChTitle() : QString(),
                          .textStyle = VelkorKTextStyle::blackVelkorTS23(),
                          .size = QSizeF(nw, ah)});
    mStepName->setGeometry(QRectF(x, y, nw, ah).toRect());
    x += nw + DS::w(kStepGap);
    mStepRight->setParams({.normalImage = QStringLiteral("imagesVelkor/edit_ch_right.png"),
                           .width = aw,
                           .height = ah,
                           .onClick = [this](bool) {
                               if (mLogic)
                                   mLogic->editChChange();
                           }});
    mStepRight->setGeometry(QRectF(x, y, aw, ah).toRect());

    for (int i = 0; i < kIconCount; ++i) {
        const QRectF cell = _iconCell(i);
        const double iw = DS::w(kIcon), ih = DS::h(kIcon);
        // Each icon is centred horizontally in its cell at kIconTop from the top. The cell keeps
        // the full bar height for the marker below.
        mIcons[size_t(i)]->setGeometry(QRectF(cell.center().x() - iw / 2, DS::h(kIconTop), iw, ih).toRect());
    }
    _rebuildIcons();
    _rebuildLevel();
    mScenes->update();
    mLevel->update();
}

void HomeTopBarVelkor::_rebuildIcons()
{
    // The connection flag is read on every rebuild; while connected, the connect page shows
    // kConnectedIcon in place of its table image.
    const bool connected = velkorDataManger().mIsConnect;
    for (int i = 0; i < kIconCount; ++i) {
        // Built from a default Params each time, so onLongClick is left empty for every icon
        // except the connect page while it is disconnected.
        ImageButtonVelkor::Params params;
        params.normalImage = QString::fromLatin1(kIconImages[size_t(i)]);
        if (i == Home16Logic::kConnectPage && connected)
            params.normalImage = QString::fromLatin1(kConnectedIcon);
        params.width = DS::w(kIcon);
        params.height = DS::h(kIcon);
        params.onClick = [this, i](bool) {
            if (mLogic)
                mLogic->clickPageIndexBt(i);
        };
        // The variant toggle: only while no mixer is connected; otherwise a hold is a tap.
        if (i == Home16Logic::kConnectPage && !connected)
            params.onLongClick = [this] {
                if (mLogic)
                    mLogic->clickChangeMeetingSinging();
            };
        mIcons[size_t(i)]->setParams(std::move(params));
    }
    // Repaints the bar itself, whose marker follows the controller's page index.
    update();
}

void HomeTopBarVelkor::_rebuildLevel()
{
    // The channel-editor flag decides which of the meters and the step bar is shown.
    const bool editing = velkorDataManger().mIsChEditShow;
    mLevel->setVisible(!editing);
    mStepBar->setVisible(editing);
    if (editing && mLogic)
        mStepName->setText(mLogic->getEditChTitle());
}

void HomeTopBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBarColor);
    if (!mLogic)
        return;
    // Only the seven icon pages have a marker here; indices 7 and 8 of the nine home pages draw
    // none.
    const int page = mLogic->pageIndex();
    if (page < 0 || page >= kIconCount)
        return;
    // A missing image gives a null pixmap, and then no marker is drawn.
    const QPixmap pm = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_indicator.png"));
    if (!pm.isNull())
        p.drawPixmap(iconMarkerRect(page), pm, QRectF(pm.rect()));
}
