#include "routes16/home/copy_ch/CopyChPage.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

#include <algorithm>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Design geometry of the body.
constexpr double kSide = 40;
constexpr double kPanelTop = 10;
constexpr double kBottom = 20;
constexpr double kPad = 30;
constexpr double kLineHeight = 50;
constexpr int kColumns = 8;
constexpr double kTargetWidth = 128;
constexpr double kTargetHeight = 64;
constexpr double kTargetGap = 16;
constexpr double kSectionGap = 30;
constexpr double kOptionWidth = 250;
constexpr double kOptionHeight = 50;
constexpr double kTick = 34;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 64;
constexpr double kButtonGap = 60;
constexpr double kRadius = 10;
} // namespace

CopyChPage::CopyChPage(QWidget *parent) : QWidget(parent)
{
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

CopyChPage::~CopyChPage() = default;

QList<ImageButtonVelkor *> CopyChPage::targetButtons() const
{
    return mTargets;
}

QList<ChooseTextButtonPage *> CopyChPage::optionBoxes() const
{
    return mOptions;
}

QRectF CopyChPage::_panelRect() const
{
    const double top = DS::h(PopupTitleRowVelkor::kHeight + kPanelTop);
    return QRectF(DS::w(kSide), top, std::max(0.0, width() - 2 * DS::w(kSide)),
                  std::max(0.0, height() - top - DS::h(kBottom)));
}

void CopyChPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _rebuild();
}

void CopyChPage::_rebuild()
{
    mTitleRow->setTitle(trVelkor(QStringLiteral("channelCopyStr")));
    mTitleRow->setGeometry(QRectF(0, 0, width(), DS::h(PopupTitleRowVelkor::kHeight)).toRect());

    // The whole body is made anew: its content depends on the selection and the options.
    delete mBody.data();
    mNotice = mSourceLine = mHeading = nullptr;
    mTargets.clear();
    mOptions.clear();
    mOk = mCancel = nullptr;
    const QRectF panel = _panelRect();
    mBody = new QWidget(this);
    mBody->setGeometry(panel.toRect());
    const double W = panel.width(), H = panel.height();

    if (!mLogic->isCopy()) {
        mNotice = new QLabel(trVelkor(QStringLiteral("noEnableFunStr")), mBody);
        mNotice->setTextFormat(Qt::PlainText);
        mNotice->setAlignment(Qt::AlignCenter);
        mNotice->setWordWrap(true);
        VelkorKTextStyle::blackVelkorTS23().applyTo(mNotice);
        mNotice->setGeometry(QRectF(0, 0, W, H).toRect());
        mBody->show();
        return;
    }

    const double pad = DS::w(kPad);
    double y = DS::h(kPad) / 2;
    mSourceLine = new QLabel(trVelkor(QStringLiteral("copyStr")) + QLatin1Char(' ') + mLogic->getCopySourceTitle() +
                                 QLatin1Char(' ') + trVelkor(QStringLiteral("toStr")) + QStringLiteral("："),
                             mBody);
    mSourceLine->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::make(0xFF23272E, 26).applyTo(mSourceLine);
    mSourceLine->setGeometry(QRectF(pad, y, W - 2 * pad, DS::h(kLineHeight)).toRect());
    y += DS::h(kLineHeight) + DS::h(kTargetGap);

    const auto &items = mLogic->dItemData();
    const double tw = DS::w(kTargetWidth), th = DS::h(kTargetHeight);
    const double gx = DS::w(kTargetGap), gy = DS::h(kTargetGap);
    for (int i = 0; i < items.size(); ++i) {
        const bool ticked = mLogic->selectList().contains(items.at(i).second);
        auto *button = new ImageButtonVelkor(items.at(i).first, VelkorKTextStyle::blackVelkorTS23(),
                                             {.normalImage = ticked ? QStringLiteral("imagesVelkor/bt_sel_bg.png")
                                                                    : QStringLiteral("imagesVelkor/bt_nor_bg.png"),
                                              .width = tw,
                                              .height = th,
                                              .onClick = [this, i](bool) { mLogic->clickItem(i); }},
                                             mBody);
        button->setGeometry(QRectF(pad + (i % kColumns) * (tw + gx), y + (i / kColumns) * (th + gy), tw, th).toRect());
        mTargets.append(button);
    }
    const int rows = (int(items.size()) + kColumns - 1) / kColumns;
    y += rows * th + std::max(0, rows - 1) * gy + DS::h(kSectionGap);

    const QStringList names = mLogic->getFunName();
    if (!names.isEmpty()) {
        mHeading = new QLabel(trVelkor(QStringLiteral("extendParamStr")), mBody);
        mHeading->setTextFormat(Qt::PlainText);
        VelkorKTextStyle::greyVelkorTS23().applyTo(mHeading);
        mHeading->setGeometry(QRectF(pad, y, W - 2 * pad, DS::h(kLineHeight)).toRect());
        y += DS::h(kLineHeight);
        for (int i = 0; i < names.size(); ++i) {
            auto *box = new ChooseTextButtonPage({.width = DS::w(kOptionWidth),
                                                  .height = DS::h(kOptionHeight),
                                                  .imageHeight = DS::r(kTick),
                                                  .imageWidth = DS::r(kTick),
                                                  .text = names.at(i),
                                                  .isSelect = mLogic->getFunState(i),
                                                  .textStyle = VelkorKTextStyle::blackVelkorTS23(),
                                                  .onTap = [this, i] { mLogic->clickFun(i); }},
                                                 mBody);
            box->setGeometry(
                QRectF(pad + i * DS::w(kOptionWidth), y, DS::w(kOptionWidth), DS::h(kOptionHeight)).toRect());
            mOptions.append(box);
        }
    }

    const double bw = DS::w(kButtonWidth), bh = DS::h(kButtonHeight);
    const double by = H - DS::h(kPad) - bh;
    const double bx = (W - 2 * bw - DS::w(kButtonGap)) / 2;
    mOk = new ImageButtonVelkor(trVelkor(QStringLiteral("okStr")), VelkorKTextStyle::blackVelkorTS23(),
                                {.normalImage = QStringLiteral("imagesVelkor/confirm_bg.png"),
                                 .width = bw,
                                 .height = bh,
                                 .onClick = [this](bool) { mLogic->clickConfirm(); }},
                                mBody);
    mOk->setGeometry(QRectF(bx, by, bw, bh).toRect());
    mCancel = new ImageButtonVelkor(trVelkor(QStringLiteral("cancelStr")), VelkorKTextStyle::blackVelkorTS23(),
                                    {.normalImage = QStringLiteral("imagesVelkor/connect_bg.png"),
                                     .width = bw,
                                     .height = bh,
                                     .onClick = [this](bool) { mLogic->clickCloseBt(); }},
                                    mBody);
    mCancel->setGeometry(QRectF(bx + bw + DS::w(kButtonGap), by, bw, bh).toRect());
    mBody->show();
}

void CopyChPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFF4F6F8));
    p.drawRoundedRect(_panelRect(), DS::r(kRadius), DS::r(kRadius));
}
