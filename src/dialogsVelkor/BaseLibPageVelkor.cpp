#include "dialogsVelkor/BaseLibPageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "modelsVelkor/BaseLibModel.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kBorderColor = 0xFFBDCEEE;
constexpr QRgb kListColor = 0xFFD7DCE0;
constexpr double kRadius = 20;
constexpr double kInset = 12;  // keeps the list clear of the rounded corners

const std::array<const char *, 4> kBottomKeys = {"loadStr", "saveStr", "effResetPresetStr", "exitStr"};

QString rightImage(int index)
{
    if (index == 0)
        return QStringLiteral("imagesVelkor/bt/scene_delete.png");
    if (index == 1)
        return QStringLiteral("imagesVelkor/bt/scene_middle.png");
    return QStringLiteral("imagesVelkor/bt/scene_last.png");
}

ImageButtonVelkor::Params buttonParams(const QString &image, double w, double h, std::function<void(bool)> click)
{
    ImageButtonVelkor::Params params;
    params.normalImage = image;
    params.width = w;
    params.height = h;
    params.pressOpacity = 0.5;
    params.onClick = std::move(click);
    return params;
}
} // namespace

BaseLibPageVelkor::BaseLibPageVelkor(BaseLibLogicVelkor *logic, QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::sw(kPanelFraction), DS::sh(kPanelFraction)), parent), mLogic(logic)
{
    mHeader = new LibItemRowVelkor({}, {.onTap = {}, .onTick = [this] { mLogic->clickAllExportButton(); }}, true, this);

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
    pal.setColor(QPalette::Window, QColor::fromRgba(kListColor));
    mScroll->setPalette(pal);
    mRowsHost->setPalette(pal);

    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    for (ImageButtonVelkor *&b : mRight)
        b = new ImageButtonVelkor(QString(), style, {}, this);
    for (ImageButtonVelkor *&b : mBottom)
        b = new ImageButtonVelkor(QString(), style, {}, this);
    // Found by the window's checks as the way out.
    mBottom[Exit]->setObjectName(QStringLiteral("backButton"));

    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

BaseLibPageVelkor::~BaseLibPageVelkor()
{
    if (mLogic)
        LogicRegistryVelkor::instance().removeInstance(mLogic);
}

bool BaseLibPageVelkor::channelLibrariesOffered() { return velkorDataManger().getHaveEqLib(); }

QWidget *BaseLibPageVelkor::hostOf(QWidget *context) { return context ? context->window() : nullptr; }

ImageButtonVelkor *BaseLibPageVelkor::rightButton(int index) const
{
    return index >= 0 && index < int(mRight.size()) ? mRight[size_t(index)] : nullptr;
}

ImageButtonVelkor *BaseLibPageVelkor::bottomButton(int index) const
{
    return index >= 0 && index < int(mBottom.size()) ? mBottom[size_t(index)] : nullptr;
}

LibItemRowVelkor::View BaseLibPageVelkor::_rowView(int position) const
{
    const BaseLibModel &entry = mLogic->entryAt(position);
    LibItemRowVelkor::View v;
    v.number = QString::number(position + 1);
    v.tickable = position <= BaseLibLogicVelkor::kMaxPosition;
    v.ticked = v.tickable && mLogic->mExportIdList.contains(position);
    v.name = entry.getNameStr();
    v.date = entry.getDateStr().trimmed();
    if (position == mLogic->mSelectIndex)
        v.background = VelkorKColor::itemSelColors();
    else
        v.background = position % 2 == 1 ? VelkorKColor::itemTitleColors() : VelkorKColor::itemTwoColors();
    return v;
}

void BaseLibPageVelkor::_rebuild()
{
    if (!mLogic)
        return;
    LibItemRowVelkor::View head;
    head.number = trVelkor(QStringLiteral("noStr"));
    head.ticked = mLogic->mIsAllExport;
    head.tickCaption = trVelkor(QStringLiteral("selectStr"));
    head.name = trVelkor(QStringLiteral("effLibNameStr"));
    head.date = trVelkor(QStringLiteral("dateStr"));
    head.background = QColor::fromRgba(kListColor);
    mHeader->setView(head);

    // Rows are kept and refreshed in place, so the list keeps its scroll position.
    const int count = mLogic->listSize();
    while (mRows.size() > count)
        delete mRows.takeLast();
    for (int i = 0; i < count; ++i) {
        const LibItemRowVelkor::View view = _rowView(i);
        if (i < mRows.size()) {
            mRows[i]->setView(view);
            continue;
        }
        LibItemRowVelkor::Calls calls;
        calls.onTap = [this, i] { mLogic->clickLibItemSelect(i); };
        calls.onTick = [this, i] { mLogic->clickExportButton(i); };
        auto *row = new LibItemRowVelkor(view, std::move(calls), false, mRowsHost);
        mRowsLayout->insertWidget(i, row);
        mRows.append(row);
    }

    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i]->setText(trVelkor(BaseLibLogicVelkor::mRightTbName.at(qsizetype(i))));
    for (size_t i = 0; i < mBottom.size(); ++i)
        mBottom[i]->setText(trVelkor(QString::fromLatin1(kBottomKeys[i])));
    _layout();
}

void BaseLibPageVelkor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    _layout();
}

void BaseLibPageVelkor::_layout()
{
    if (!mLogic)
        return;
    const double W = width(), H = height();
    const double inset = DS::r(kInset);
    const double bottomH = DS::h(kBottomHeight);
    const double rightW = DS::w(kRightWidth);
    const double bodyBottom = H - bottomH;
    const double listW = std::max(0.0, W - 2 * inset - rightW);

    const double headerH = DS::h(LibItemRowVelkor::kRowHeight);
    mHeader->setGeometry(QRectF(inset, inset, listW, headerH).toRect());
    mScroll->setGeometry(QRectF(inset, inset + headerH, listW, std::max(0.0, bodyBottom - inset - headerH)).toRect());

    const double rx = inset + listW;
    const double rh = std::min(DS::h(kRightButtonHeight), (bodyBottom - inset) / double(mRight.size()));
    for (size_t i = 0; i < mRight.size(); ++i) {
        const int index = int(i);
        mRight[i]->setParams(buttonParams(rightImage(index), rightW, rh, [this, index](bool) {
            mLogic->clickRightButton(this, index);
        }));
        mRight[i]->setGeometry(QRectF(rx, inset + rh * double(i), rightW, rh).toRect());
    }

    // Four buttons spread evenly along the bottom bar.
    const double bw = DS::w(kBottomButtonWidth), bh = std::min(DS::h(kBottomButtonHeight), bottomH);
    const double gap = std::max(0.0, (W - 4 * bw) / 5.0);
    const QString image = QStringLiteral("imagesVelkor/bt/load_save_bt.png");
    const std::array<std::function<void(bool)>, 4> calls = {
        [this](bool) { mLogic->clickLoadBt(); },
        [this](bool) { mLogic->clickSaveBt(); },
        [this](bool) { mLogic->clickResetPresetBt(this); },
        [this](bool) { reject(); },
    };
    for (size_t i = 0; i < mBottom.size(); ++i) {
        mBottom[i]->setParams(buttonParams(image, bw, bh, calls[i]));
        const double x = gap + double(i) * (bw + gap);
        mBottom[i]->setGeometry(QRectF(x, bodyBottom + (bottomH - bh) / 2, bw, bh).toRect());
    }
}

void BaseLibPageVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(kBorderColor), 1));
    p.setBrush(Qt::white);
    const double radius = DS::r(kRadius);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (mScroll)
        p.fillRect(mHeader->geometry().united(mScroll->geometry()), QColor::fromRgba(kListColor));
}
