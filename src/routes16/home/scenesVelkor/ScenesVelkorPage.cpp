/*
 * Builds the scene page from widgets: a title row with a close button, a row list of the mixer's
 * stored scenes, Load and Save under the list, and six buttons in a right-hand column. The page
 * keeps no scene state of its own. Each row is drawn from the data manager's scene list and from
 * the controller's selection, export ticks and lock flags, and every tap is passed on to that
 * controller. _rebuild runs once when the page is built and again whenever the controller calls
 * the callback given to bindRegion; it refreshes the header, rows and captions and then lays
 * everything out. A resize re-runs only the layout.
 */
#include "routes16/home/scenesVelkor/ScenesVelkorPage.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Design geometry of the page (1280 wide, below the top bar).
constexpr double kTitleHeight = 70;
constexpr double kSide = 30;
constexpr double kRightWidth = 200;
constexpr double kRightGap = 24;
constexpr double kRightButtonMax = 86;
constexpr double kBottomHeight = 96;
constexpr double kBottomButtonWidth = 200;
constexpr double kBottomButtonHeight = 64;
constexpr double kLine = 2;
const QColor kLineColor = QColor::fromRgba(0xFF23272E);
const QColor kPanelColor = QColor::fromRgba(0xFFF4F6F8);

constexpr quint32 kCaptionColor = 0xFF8D95A6;

// Index 0 (Delete, the top button) and index 5 (Export, the bottom button) each have their own
// image; the four buttons between them share the middle image.
QString rightImage(int index)
{
    if (index == 0)
        return QStringLiteral("imagesVelkor/bt/scene_delete.png");
    if (index == 5)
        return QStringLiteral("imagesVelkor/bt/scene_last.png");
    return QStringLiteral("imagesVelkor/bt/scene_middle.png");
}
} // namespace

ListRowVelkor::Look ScenesVelkorPage::listLook()
{
    using C = ListRowVelkor::Column;
    // The order of these entries must follow the Column enum. Only the tick column and the lock
    // column use the Tick and Button kinds, and those are the ones whose taps reach onTick and
    // onButton in _rebuild.
    return {.columns = {{.width = 70, .align = Qt::AlignHCenter},
                        {.kind = C::Tick, .width = 140},
                        {.shares = 3, .align = Qt::AlignLeft},
                        {.width = 100, .align = Qt::AlignHCenter},
                        {.kind = C::Button, .width = 100, .align = Qt::AlignHCenter},
                        {.shares = 2, .align = Qt::AlignHCenter}},
            // Header captions a size smaller, so "Fade Time" fits its 100-unit column.
            .headerText = {kCaptionColor, 20},
            .rowText = {0xFF000000, 23},
            .tickImage = 32,
            .buttonImage = 40};
}

QString ScenesVelkorPage::lockImage(bool locked)
{
    return locked ? QStringLiteral("imagesVelkor/bt/scene_lock.png") : QStringLiteral("imagesVelkor/bt/scene_unlock.png");
}

ScenesVelkorPage::ScenesVelkorPage(QWidget *parent)
    : QWidget(parent), mLogic(LogicRegistryVelkor::instance().findOrPutPermanent<ScenesVelkorLogic>())
{
    // Closing from the title row takes the same path as the back request in onBackRequest.
    mTitleRow = new PopupTitleRowVelkor([] { PopupCloseVelkor::clickCloseBt(); }, this);

    // The header's tick box toggles every row at once through clickAllExport; each row's own tick
    // is wired per index in _rebuild.
    mList = new RowListVelkor(listLook(), kPanelColor, kLine, kLineColor, {.onTick = [this] { mLogic->clickAllExport(); }},
                              this);

    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    // The buttons start with no text and empty params: _rebuild sets their captions, and _layout
    // sets images, sizes, enable states and click handlers.
    mLoad = new ImageButtonVelkor(QString(), style, {}, this);
    mSave = new ImageButtonVelkor(QString(), style, {}, this);
    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i] = new ImageButtonVelkor(QString(), style, {}, this);

    // The direct call below fills the page straight away, without waiting for the controller to
    // call back.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

ScenesVelkorPage::~ScenesVelkorPage()
{
    // The registry keeps a permanent controller; asking is what every page does on its way out.
    if (mLogic)
        LogicRegistryVelkor::instance().removeInstance(mLogic);
}

ImageButtonVelkor *ScenesVelkorPage::rightButton(int index) const
{
    // An index outside 0..5, for example 6, gives nullptr instead of reading past the array.
    return index >= 0 && index < int(mRight.size()) ? mRight[size_t(index)] : nullptr;
}

ImageButtonVelkor *ScenesVelkorPage::closeButton() const { return mTitleRow->closeButton(); }

// Back closes the popup exactly as the close button does.
bool ScenesVelkorPage::onBackRequest()
{
    PopupCloseVelkor::clickCloseBt();
    return false;
}

ListRowVelkor::View ScenesVelkorPage::_rowView(int position) const
{
    // position comes from setRows, which is given this same list's size, so it stays within
    // 0..size-1 as long as the list has not been replaced.
    const InfoSceneModel &record = velkorDataManger().mSceneModel.mSceneList.at(position);
    ListRowVelkor::View v;
    // The number shown is 1-based (mIndex 0 shows "1"). The fade time gets the translated seconds
    // suffix. The date is blanked under the same getSysButtonBattery condition as its header
    // caption.
    v.texts = {QString::number(record.mIndex + 1),
               QString(),
               record.getNameStr(),
               QString::number(record.mFadeTime) + trVelkor(QStringLiteral("secondStr")),
               QString(),
               mLogic->getSysButtonBattery() ? QString() : record.getDateStr()};
    // The tick is derived from the controller's export list, which holds row positions, not scene
    // indices.
    v.ticked = mLogic->exportList().contains(position);
    v.buttonImage = lockImage(mLogic->getSceneItemLockImage(position));
    // The selected row's colour wins over the stripes; unselected rows 0, 2, 4 take itemTwoColors
    // and rows 1, 3, 5 take itemTitleColors.
    if (position == mLogic->selectIndex())
        v.background = VelkorKColor::itemSelColors();
    else
        v.background = position % 2 == 0 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors();
    return v;
}

void ScenesVelkorPage::_rebuild()
{
    if (!mLogic)
        return;
    mTitleRow->setTitle(trVelkor(QStringLiteral("sceneStr")));

    ListRowVelkor::View head;
    head.texts = {trVelkor(QStringLiteral("noStr")),
                  trVelkor(QStringLiteral("selectStr")),
                  trVelkor(QStringLiteral("sceneTitleStr")),
                  trVelkor(QStringLiteral("fadeTimeStr")),
                  trVelkor(QStringLiteral("lockStr")),
                  mLogic->getSysButtonBattery() ? QString() : trVelkor(QStringLiteral("dateStr"))};
    // The header tick mirrors isAllExport rather than counting the ticked rows.
    head.ticked = mLogic->isAllExport();
    head.background = VelkorKColor::funBgColor();
    mList->setHeader(head);
    // setRows is given the row count, a view builder and a builder of calls per position. Each
    // callback captures its own i, so clickItem, clickExport and clickSceneLock receive that row's
    // position.
    mList->setRows(
        int(velkorDataManger().mSceneModel.mSceneList.size()), [this](int i) { return _rowView(i); },
        [this](int i) {
            return ListRowVelkor::Calls{.onTap = [this, i] { mLogic->clickItem(i); },
                                        .onTick = [this, i] { mLogic->clickExport(i); },
                                        .onButton = [this, i] { mLogic->clickSceneLock(i); }};
        });

    mLoad->setText(trVelkor(QStringLiteral("loadStr")));
    mSave->setText(trVelkor(QStringLiteral("saveStr")));
    // The captions come from mRightTbName in index order, which matches rightImage and the
    // RightButton enum.
    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i]->setText(trVelkor(ScenesVelkorLogic::mRightTbName.at(qsizetype(i))));
    // The layout is redone after every rebuild so that getEnable and getSaveEnable are read again
    // after each change in the controller.
    _layout();
}

void ScenesVelkorPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void ScenesVelkorPage::_layout()
{
    if (!mLogic)
        return;
    const double W = width(), H = height();
    mTitleRow->setGeometry(QRectF(0, 0, W, DS::h(kTitleHeight)).toRect());

    // The list panel on the left, the button column on the right.
    const double side = DS::w(kSide);
    const double rightW = DS::w(kRightWidth);
    // In design units with a width of 1280, the list is 1280 − 2·30 − 24 − 200 = 996 wide;
    // std::max stops it from going negative on a very narrow page.
    const double listW = std::max(0.0, W - 2 * side - DS::w(kRightGap) - rightW);
    const double top = DS::h(kTitleHeight);
    const double bottomTop = H - DS::h(kBottomHeight);
    mList->place(side, top, listW, bottomTop);

    const bool saveEnabled = mLogic->getSaveEnable();
    const double bw = DS::w(kBottomButtonWidth), bh = DS::h(kBottomButtonHeight);
    // This centres the bottom buttons in the bottom strip: (96 − 64) / 2 = 16 units below
    // bottomTop.
    const double by = bottomTop + (DS::h(kBottomHeight) - bh) / 2;
    // Load sits 20 units left of the list's centre and Save 20 units right of it, so they are 40
    // apart and centred under the list, not under the whole page.
    const double centre = side + listW / 2;
    // Every button built here shares the same press opacity, 0.5; only the image, size, enable
    // state and click handler differ.
    const auto button = [](const QString &image, double w, double h, bool enabled, std::function<void(bool)> click) {
        ImageButtonVelkor::Params params;
        params.isEnable = enabled;
        params.normalImage = image;
        params.width = w;
        params.height = h;
        params.pressOpacity = 0.5;
        params.onClick = std::move(click);
        return params;
    };
    const QString loadSave = QStringLiteral("imagesVelkor/bt/load_save_bt.png");
    // Load is always enabled, while Save follows getSaveEnable. Both pass the page as the context
    // for any dialogs.
    mLoad->setParams(button(loadSave, bw, bh, true, [this](bool) { mLogic->clickLoadBt(this); }));
    mLoad->setGeometry(QRectF(centre - DS::w(20) - bw, by, bw, bh).toRect());
    mSave->setParams(button(loadSave, bw, bh, saveEnabled, [this](bool) { mLogic->clickSaveBt(this); }));
    mSave->setGeometry(QRectF(centre + DS::w(20), by, bw, bh).toRect());

    const double columnH = bottomTop - top;
    // The six buttons share the column height but are capped at 86 units each. For example, a
    // 480-unit column gives 80 each, while a 600-unit column gives 86 each and leaves the space
    // below them empty.
    const double rh = std::min(DS::h(kRightButtonMax), columnH / double(mRight.size()));
    const double rx = W - side - rightW;
    for (size_t i = 0; i < mRight.size(); ++i) {
        const int index = int(i);
        // Each button's enable state comes from getEnable with the same index that the click
        // passes to clickRightBt.
        mRight[i]->setParams(button(rightImage(index), rightW, rh, mLogic->getEnable(index),
                                    [this, index](bool) { mLogic->clickRightBt(this, index); }));
        mRight[i]->setGeometry(QRectF(rx, top + rh * double(i), rightW, rh).toRect());
    }
}

void ScenesVelkorPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the background is painted here; every visible part of the page is a child widget.
    p.fillRect(rect(), VelkorKColor::funBgColor());
}
