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
#include <QScrollArea>
#include <QVBoxLayout>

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

QString rightImage(int index)
{
    if (index == 0)
        return QStringLiteral("imagesVelkor/bt/scene_delete.png");
    if (index == 5)
        return QStringLiteral("imagesVelkor/bt/scene_last.png");
    return QStringLiteral("imagesVelkor/bt/scene_middle.png");
}
} // namespace

ScenesVelkorPage::ScenesVelkorPage(QWidget *parent)
    : QWidget(parent), mLogic(LogicRegistryVelkor::instance().findOrPutPermanent<ScenesVelkorLogic>())
{
    mTitleRow = new PopupTitleRowVelkor([] { PopupCloseVelkor::clickCloseBt(); }, this);

    mHeader = new SceneItemRowVelkor({}, {.onTick = [this] { mLogic->clickAllExport(); }}, true, this);

    mScroll = new QScrollArea(this);
    mScroll->setFrameShape(QFrame::NoFrame);
    mScroll->setWidgetResizable(true);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mRowsHost = new QWidget;
    mRowsLayout = new QVBoxLayout(mRowsHost);
    mRowsLayout->setContentsMargins(0, 0, 0, 0);
    mRowsLayout->setSpacing(0);
    mRowsLayout->addStretch(1);
    mScroll->setWidget(mRowsHost);
    QPalette pal = mScroll->palette();
    pal.setColor(QPalette::Window, kPanelColor);
    mScroll->setPalette(pal);
    mRowsHost->setPalette(pal);

    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    mLoad = new ImageButtonVelkor(QString(), style, {}, this);
    mSave = new ImageButtonVelkor(QString(), style, {}, this);
    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i] = new ImageButtonVelkor(QString(), style, {}, this);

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
    return index >= 0 && index < int(mRight.size()) ? mRight[size_t(index)] : nullptr;
}

ImageButtonVelkor *ScenesVelkorPage::closeButton() const { return mTitleRow->closeButton(); }

bool ScenesVelkorPage::onBackRequest()
{
    PopupCloseVelkor::clickCloseBt();
    return false;
}

SceneItemRowVelkor::View ScenesVelkorPage::_rowView(int position) const
{
    const InfoSceneModel &record = velkorDataManger().mSceneModel.mSceneList.at(position);
    SceneItemRowVelkor::View v;
    v.number = QString::number(record.mIndex + 1);
    v.ticked = mLogic->exportList().contains(position);
    v.name = record.getNameStr();
    v.fade = QString::number(record.mFadeTime) + trVelkor(QStringLiteral("secondStr"));
    v.locked = mLogic->getSceneItemLockImage(position);
    v.date = mLogic->getSysButtonBattery() ? QString() : record.getDateStr();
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

    SceneItemRowVelkor::View head;
    head.number = trVelkor(QStringLiteral("noStr"));
    head.ticked = mLogic->isAllExport();
    head.tickCaption = trVelkor(QStringLiteral("selectStr"));
    head.name = trVelkor(QStringLiteral("sceneTitleStr"));
    head.fade = trVelkor(QStringLiteral("fadeTimeStr"));
    head.showLock = false;
    head.lockText = trVelkor(QStringLiteral("lockStr"));
    head.date = mLogic->getSysButtonBattery() ? QString() : trVelkor(QStringLiteral("dateStr"));
    head.background = VelkorKColor::funBgColor();
    mHeader->setView(head);

    // Rows are kept and refreshed in place, so the list keeps its scroll position.
    const int count = int(velkorDataManger().mSceneModel.mSceneList.size());
    while (mRows.size() > count)
        delete mRows.takeLast();
    for (int i = 0; i < count; ++i) {
        const SceneItemRowVelkor::View view = _rowView(i);
        if (i < mRows.size()) {
            mRows[i]->setView(view);
            continue;
        }
        SceneItemRowVelkor::Calls calls;
        calls.onTap = [this, i] { mLogic->clickItem(i); };
        calls.onTick = [this, i] { mLogic->clickExport(i); };
        calls.onLock = [this, i] { mLogic->clickSceneLock(i); };
        auto *row = new SceneItemRowVelkor(view, std::move(calls), false, mRowsHost);
        mRowsLayout->insertWidget(i, row);
        mRows.append(row);
    }

    mLoad->setText(trVelkor(QStringLiteral("loadStr")));
    mSave->setText(trVelkor(QStringLiteral("saveStr")));
    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i]->setText(trVelkor(ScenesVelkorLogic::mRightTbName.at(qsizetype(i))));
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
    const double listW = std::max(0.0, W - 2 * side - DS::w(kRightGap) - rightW);
    const double top = DS::h(kTitleHeight);
    const double bottomTop = H - DS::h(kBottomHeight);
    const double headerH = DS::h(SceneItemRowVelkor::kRowHeight);
    mHeader->setGeometry(QRectF(side, top, listW, headerH).toRect());
    const double listTop = top + headerH + DS::h(kLine);
    mScroll->setGeometry(QRectF(side, listTop, listW, std::max(0.0, bottomTop - listTop)).toRect());

    const bool saveEnabled = mLogic->getSaveEnable();
    const double bw = DS::w(kBottomButtonWidth), bh = DS::h(kBottomButtonHeight);
    const double by = bottomTop + (DS::h(kBottomHeight) - bh) / 2;
    const double centre = side + listW / 2;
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
    mLoad->setParams(button(loadSave, bw, bh, true, [this](bool) { mLogic->clickLoadBt(this); }));
    mLoad->setGeometry(QRectF(centre - DS::w(20) - bw, by, bw, bh).toRect());
    mSave->setParams(button(loadSave, bw, bh, saveEnabled, [this](bool) { mLogic->clickSaveBt(this); }));
    mSave->setGeometry(QRectF(centre + DS::w(20), by, bw, bh).toRect());

    const double columnH = bottomTop - top;
    const double rh = std::min(DS::h(kRightButtonMax), columnH / double(mRight.size()));
    const double rx = W - side - rightW;
    for (size_t i = 0; i < mRight.size(); ++i) {
        const int index = int(i);
        mRight[i]->setParams(button(rightImage(index), rightW, rh, mLogic->getEnable(index),
                                    [this, index](bool) { mLogic->clickRightBt(this, index); }));
        mRight[i]->setGeometry(QRectF(rx, top + rh * double(i), rightW, rh).toRect());
    }
}

void ScenesVelkorPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    if (!mScroll)
        return;
    const QRect header = mHeader->geometry();
    p.fillRect(QRectF(header.left(), header.bottom() + 1, header.width(), DS::h(kLine)), kLineColor);
    p.fillRect(mScroll->geometry(), kPanelColor);
}
