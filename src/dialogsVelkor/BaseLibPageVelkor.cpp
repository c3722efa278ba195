/*
 * Lays out and paints a preset library dialog over a BaseLibLogicVelkor controller. The
 * constructor creates the list and buttons without content and binds _rebuild to the controller.
 * _rebuild then fills the header, rows and translated button texts, and _layout places everything
 * from the current size. Row views are read from the controller on demand, and taps and ticks go
 * straight back to it.
 */
#include "dialogsVelkor/BaseLibPageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "modelsVelkor/BaseLibModel.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kBorderColor = 0xFFBDCEEE;
constexpr QRgb kListColor = 0xFFD7DCE0;
constexpr double kRadius = 20;
// Same value as VelkorKColor::itemSelColors().
constexpr double kInset = 12;  // keeps the list clear of the rounded corners
constexpr quint32 kCaptionColor = 0xFF8D95A6;

// Order matches BottomButton and the click array in _layout: Load, Save, Reset Preset, Exit.
const std::array<const char *, 4> kBottomKeys = {"loadStr", "saveStr", "effResetPresetStr", "exitStr"};

QString rightImage(int index)
{
    // Index 0 takes the delete image, 1 the middle one, and any other index the last.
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

// Number is 70 units wide and centred in grey at 19, the tick column 140, the name takes the
// remaining width and the date 250. Rows use black at 23 and the header grey at 19.
ListRowVelkor::Look BaseLibPageVelkor::listLook()
{
    using C = ListRowVelkor::Column;
    return {.columns = {{.width = 70, .align = Qt::AlignHCenter, .rowText = ListRowVelkor::Text{kCaptionColor, 19}},
                        {.kind = C::Tick, .width = 140},
                        {.shares = 1, .align = Qt::AlignLeft},
                        {.width = 250, .align = Qt::AlignLeft}},
            .headerText = {kCaptionColor, 19},
            .rowText = {0xFF000000, 23},
            .tickImage = 40,
            .rowTickSide = 50};
}

// The panel is kPanelFraction of the screen in both directions. Tapping the header's tick toggles
// select-all.
BaseLibPageVelkor::BaseLibPageVelkor(BaseLibLogicVelkor *logic, QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::sw(kPanelFraction), DS::sh(kPanelFraction)), parent), mLogic(logic)
{
    mList = new RowListVelkor(listLook(), QColor::fromRgba(kListColor), 0, {},
                              {.onTick = [this] { mLogic->clickAllExportButton(); }}, this);

    // Buttons are created with no text or params; _rebuild sets their text, _layout their params
    // and geometry.
    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    for (ImageButtonVelkor *&b : mRight)
        b = new ImageButtonVelkor(QString(), style, {}, this);
    for (ImageButtonVelkor *&b : mBottom)
        b = new ImageButtonVelkor(QString(), style, {}, this);
    // Found by the window's checks as the way out.
    mBottom[Exit]->setObjectName(QStringLiteral("backButton"));

    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // Builds once now so the list shows before any controller update.
    _rebuild();
}

BaseLibPageVelkor::~BaseLibPageVelkor()
{
    // mLogic is null if the controller is already gone; otherwise removing it from the registry
    // releases it.
    if (mLogic)
        LogicRegistryVelkor::instance().removeInstance(mLogic);
}

bool BaseLibPageVelkor::channelLibrariesOffered() { return velkorDataManger().getHaveEqLib(); }

// A null context gives a dialog with no parent.
QWidget *BaseLibPageVelkor::hostOf(QWidget *context) { return context ? context->window() : nullptr; }

ImageButtonVelkor *BaseLibPageVelkor::rightButton(int index) const
{
    return index >= 0 && index < int(mRight.size()) ? mRight[size_t(index)] : nullptr;
}

ImageButtonVelkor *BaseLibPageVelkor::bottomButton(int index) const
{
    return index >= 0 && index < int(mBottom.size()) ? mBottom[size_t(index)] : nullptr;
}

ListRowVelkor::View BaseLibPageVelkor::_rowView(int position) const
{
    const BaseLibModel &entry = mLogic->entryAt(position);
    ListRowVelkor::View v;
    // The number is 1-based, the tick column has no text and the date is trimmed of surrounding
    // whitespace.
    v.texts = {QString::number(position + 1), QString(), entry.getNameStr(), entry.getDateStr().trimmed()};
    // Position 256 and later show no tick box, since positions travel as one byte.
    v.tickable = position <= BaseLibLogicVelkor::kMaxPosition;
    v.ticked = v.tickable && mLogic->mExportIdList.contains(position);
    // The selected colour wins; otherwise odd rows use itemTitleColors and even rows
    // itemTwoColors.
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
    ListRowVelkor::View head;
    // Texts are looked up on every rebuild, so a locale change shows at the next update.
    head.texts = {trVelkor(QStringLiteral("noStr")), trVelkor(QStringLiteral("selectStr")),
                  trVelkor(QStringLiteral("effLibNameStr")), trVelkor(QStringLiteral("dateStr"))};
    head.ticked = mLogic->mIsAllExport;
    head.background = QColor::fromRgba(kListColor);
    mList->setHeader(head);
    mList->setRows(mLogic->listSize(), [this](int i) { return _rowView(i); },
                   [this](int i) {
                       return ListRowVelkor::Calls{.onTap = [this, i] { mLogic->clickLibItemSelect(i); },
                                                   .onTick = [this, i] { mLogic->clickExportButton(i); }};
                   });

    for (size_t i = 0; i < mRight.size(); ++i)
        mRight[i]->setText(trVelkor(BaseLibLogicVelkor::mRightTbName.at(qsizetype(i))));
    for (size_t i = 0; i < mBottom.size(); ++i)
        mBottom[i]->setText(trVelkor(QString::fromLatin1(kBottomKeys[i])));
    _layout();
}

void BaseLibPageVelkor::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize before the layout reads the new size.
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
    // The list takes the width left beside the right column, never below 0.
    const double listW = std::max(0.0, W - 2 * inset - rightW);

    mList->place(inset, inset, listW, bodyBottom);

    const double rx = inset + listW;
    // Three right buttons at most kRightButtonHeight high, shrunk so all fit between the inset and
    // the bottom bar.
    const double rh = std::min(DS::h(kRightButtonHeight), (bodyBottom - inset) / double(mRight.size()));
    for (size_t i = 0; i < mRight.size(); ++i) {
        const int index = int(i);
        // Params are set again on every layout because the design sizes follow the window; each
        // click lambda keeps its own index.
        mRight[i]->setParams(buttonParams(rightImage(index), rightW, rh, [this, index](bool) {
            mLogic->clickRightButton(this, index);
        }));
        mRight[i]->setGeometry(QRectF(rx, inset + rh * double(i), rightW, rh).toRect());
    }

    // Four buttons spread evenly along the bottom bar.
    const double bw = DS::w(kBottomButtonWidth), bh = std::min(DS::h(kBottomButtonHeight), bottomH);
    // With W = 1000 and bw = 200, gap = 40 and the buttons start at x = 40, 280, 520 and 760.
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
        // Each button is centred vertically in the bottom bar.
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
    // The half-pixel inset keeps the 1-pixel border inside the widget on pixel centres.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
