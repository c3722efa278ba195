/*
 * Builds and lays out the equaliser editor page: a title bar carrying the library area, then a
 * body that shows either a not-supported bar or the controls. The controls are a parameter row,
 * the curve below it, and a right-hand column of HPF, LPF and reset buttons. All widgets are
 * created once in the constructor, and every tap goes straight to the bound logic object. The page
 * refreshes only through the region callbacks it registers: the body region reruns _rebuildAll,
 * the parameter region reruns _rebuildParame, and the whole-page region rebuilds and lays out
 * again. _layout converts design units through DesignSizeVelkor and places the parameter row from
 * left to right with a running x cursor.
 */
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/EditColumnButtonVelkor.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/SeekBarVlk.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"

#include <QLabel>

using DS = DesignSizeVelkor;
using Logic = EditEqOscilloscopeLogic;

namespace {
// Design geometry (1280 x 800 units) inside the module page.
constexpr double kTopBar = 70;
// Side margin used on both edges: it sets the library area's right gap, the first x of the
// parameter row, and the curve's left edge; it is also subtracted twice from the curve width.
constexpr double kSide = 20;
constexpr double kLibButton = 200;
// Height of the parameter row. The fields and the two type buttons are centred vertically inside
// it.
constexpr double kParamRow = 76;
// Height of the switch row, the letters and the value boxes. A field is taller only when its
// slider needs more room.
constexpr double kFieldHeight = 46;
constexpr double kGap = 12;
constexpr double kSlider = 130;
// Width of the one-letter label placed before each value box.
constexpr double kLetter = 26;
constexpr double kQBox = 96;
constexpr double kFreBox = 104;
constexpr double kGainBox = 96;
// Button sizes in the parameter row. The type icon is scaled to 44 units narrower and 12 units
// lower than the band-type button.
constexpr double kType3Width = 90;
constexpr double kTypeWidth = 120;
constexpr double kTypeHeight = 50;
// Width reserved at the right for the button column. The buttons themselves start 10 units inside
// it.
constexpr double kColumn = 150;
constexpr double kColumnButton = 64;
constexpr double kColumnGap = 24;
constexpr double kBottom = 12;
constexpr double kLabelSize = 16;
constexpr double kThumbRadius = 14; // pixels, as the slider takes it

// Creates a centred plain-text label, so the text is never read as rich text. Callers name it
// "letter" so that _layout can find it again with findChild.
QLabel *letter(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    VelkorKTextStyle::blackVelkorTS23().applyTo(label);
    return label;
}

// Creates a bordered value box in the same black text style; onTap runs when the box is tapped.
BordWhitBoxBarVelkor *valueBox(std::function<void()> onTap, QWidget *parent)
{
    return new BordWhitBoxBarVelkor({.onTap = std::move(onTap), .textStyle = VelkorKTextStyle::blackVelkorTS23()},
                                    parent);
}

} // namespace

// The widgets must exist before the regions are bound, because the callbacks reach mBody,
// mParamRow and the fields. The first _rebuildAll and _layout then fill and place the widgets
// before any resize arrives.
EditEqOscilloscopePage::EditEqOscilloscopePage(QWidget *parent) : QWidget(parent)
{
    DS::captureWindowOf(this);
    _getTopBar();
    _getBody();
    mLogic->bindRegion(Logic::updateEmpty, mBody, [this] { _rebuildAll(); });
    mLogic->bindRegion(Logic::updateEqParame, mParamRow, [this] { _rebuildParame(); });
    // An empty region name binds the whole page. This is the only refresh that also repositions
    // the widgets.
    mLogic->bindRegion(QString(), this, [this] {
        _rebuildAll();
        _layout();
    });
    _rebuildAll();
    _layout();
}

EditEqOscilloscopePage::~EditEqOscilloscopePage() = default;

void EditEqOscilloscopePage::_getTopBar()
{
    mTitleBar = new EditTitleBarVelkor(trVelkor(QStringLiteral("EQ")), this);
    // The library area is a child of the title bar, so it sits on the title row. Its tap passes
    // the page to clickLib.
    mLibArea = new EditLibAreaVelkor(QStringLiteral("eqLibraryStr"), [this] { mLogic->clickLib(this); }, mTitleBar);
}

// mNotSupported and mControls both fill mBody. _rebuildAll keeps exactly one of them visible.
void EditEqOscilloscopePage::_getBody()
{
    mBody = new QWidget(this);
    mNotSupported = new NotSupportedBarVelkor(mBody);
    mControls = new QWidget(mBody);
    _getFunctionBar();

    // The curve callbacks capture the raw logic pointer and forward the band index and the
    // finished flag. The second callback adds true as a third argument.
    auto *logic = mLogic.get();
    mGraph = new OscilloscopeWidget16(
        logic->getAllEqBaseList(), logic->mSelectIndex, logic->getEqSwitchState(), kLabelSize,
        [logic](int index, bool finished) { logic->changeEqChange(index, finished); },
        [logic](int index, bool finished) { logic->changeEqChange(index, finished, true); }, mControls);

    mHighPass = new EditColumnButtonVelkor([this] { mLogic->clickHighPass(); }, mControls);
    mLowPass = new EditColumnButtonVelkor([this] { mLogic->clickLowPass(); }, mControls);
    mReset = new EditColumnButtonVelkor([this] { mLogic->clickEqReset(this); }, mControls);
}

// Each field is a plain QWidget holding its letter and its value box; only the Q field also holds
// a slider. The value-box taps pass 0, 1 and 2 (Q, F, G) to clickParame.
void EditEqOscilloscopePage::_getFunctionBar()
{
    mParamRow = new QWidget(mControls);
    mSwitchRow = new EditOnOffRowVelkor([this](bool) { mLogic->clickTotalSwitch(); }, mParamRow);

    mQField = new QWidget(mParamRow);
    // Both slider callbacks forward the position to seekBarEqQ.
    mQSlider = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), 3, 6, kThumbRadius, 0,
                              [this](double p) { mLogic->seekBarEqQ(p); },
                              {.onProgressChangedCall = [this](double p) { mLogic->seekBarEqQ(p); }}, mQField);
    letter(QStringLiteral("Q"), mQField)->setObjectName(QStringLiteral("letter"));
    mQBox = valueBox([this] { mLogic->clickParame(0); }, mQField);

    mFreField = new QWidget(mParamRow);
    letter(QStringLiteral("F"), mFreField)->setObjectName(QStringLiteral("letter"));
    mFreBox = valueBox([this] { mLogic->clickParame(1); }, mFreField);

    mGainField = new QWidget(mParamRow);
    letter(QStringLiteral("G"), mGainField)->setObjectName(QStringLiteral("letter"));
    mGainBox = valueBox([this] { mLogic->clickParame(2); }, mGainField);

    mType3 = new EditColumnButtonVelkor([this] { mLogic->clickEqType3(); }, mParamRow,
                                        QStringLiteral("imagesVelkor/eq_reset_bg_blue.png"));

    // The icon is created without a parent and given to ExtendItemPage16 as its content.
    mTypeIcon = new QLabel;
    mTypeIcon->setAlignment(Qt::AlignCenter);
    mTypeButton = new ExtendItemPage16(
        mTypeIcon, Qt::white, DS::r(8), [this] { mLogic->clickEqTypeExtend(mTypeButton); }, true, mParamRow);
    // The logic keeps the type button in mEqTypeGK, and clickEqTypeExtend also receives it.
    mLogic->mEqTypeGK = mTypeButton;
}

// Visibility and the library name are updated even when the module is disabled. The early return
// then leaves the hidden curve and buttons at their old values.
void EditEqOscilloscopePage::_rebuildAll()
{
    Logic *logic = mLogic.get();
    const bool enabled = logic->mFunctionEnable;
    mNotSupported->setVisible(!enabled);
    mControls->setVisible(enabled);
    // The library area shows only when the module is enabled and the data manager reports an EQ
    // library.
    mLibArea->setVisible(enabled && velkorDataManger().getHaveEqLib());
    mLibArea->setName(logic->getCurrentLibName());
    mLibArea->retranslate();
    if (!enabled)
        return;
    mGraph->setBands(logic->getAllEqBaseList(), logic->mSelectIndex, logic->getEqSwitchState());
    mHighPass->setState(QStringLiteral("hpfStr"), logic->getHighPassState(), logic->getHighPassEnable());
    mLowPass->setState(QStringLiteral("lpfStr"), logic->getLowPassState(), logic->getLowPassEnable());
    // The reset button is always shown enabled and never active.
    mReset->setState(QStringLiteral("eqResetStr"), false, true);
    // Ends with the parameter refresh so the parameter row follows every whole rebuild.
    _rebuildParame();
}

void EditEqOscilloscopePage::_rebuildParame()
{
    Logic *logic = mLogic.get();
    mSwitchRow->setOn(logic->getEqSwitchState());
    // Hidden fields keep their place, so the fields after them do not move.
    mQField->setVisible(logic->getQVisibility());
    mQSlider->setValue(logic->getEqQPro());
    mQBox->setText(logic->getEqQStr());
    mFreBox->setText(logic->getEqFreStr());
    // The gain field is hidden in the same way. The F field is never hidden here.
    mGainField->setVisible(logic->getGainVisibility());
    mGainBox->setText(logic->getParameGainStr());
    mType3->setVisible(logic->getEqType3Visibility());
    mType3->setState(logic->getEqType3State() ? QStringLiteral("openStr") : QStringLiteral("closeStr"),
                     logic->getEqType3State());
    mTypeButton->setVisible(logic->getEqTypeVisibility());
    mTypeButton->setEnable(logic->getEqTypeEnable());
    // For example, a 120 × 50 type button gets a 76 × 38 design-unit icon, with both sizes scaled
    // by DS.
    const QSize iconSize = QSizeF(DS::w(kTypeWidth - 44), DS::h(kTypeHeight - 12)).toSize();
    const QString icon = logic->getEqTypeParam();
    // An empty icon name clears the pixmap. Otherwise the cached image is scaled to fit, keeping
    // its aspect ratio.
    mTypeIcon->setPixmap(icon.isEmpty() ? QPixmap()
                                        : ImageUtils16::cachedPixmap(icon).scaled(iconSize, Qt::KeepAspectRatio,
                                                                                  Qt::SmoothTransformation));
}

// Any size change lays the page out again.
void EditEqOscilloscopePage::resizeEvent(QResizeEvent *) { _layout(); }

void EditEqOscilloscopePage::_layout()
{
    const double W = width();
    const double H = height();
    const double top = DS::h(kTopBar);
    mTitleBar->setGeometry(QRectF(0, 0, W, top).toRect());
    // The library area takes its preferred width for kLibButton and is right-aligned kSide from
    // the page edge.
    const double libWidth = mLibArea->preferredWidth(kLibButton);
    mLibArea->setGeometry(QRectF(W - DS::w(kSide) - libWidth, 0, libWidth, top).toRect());

    // The body height is clamped at zero when the window is shorter than the title bar.
    mBody->setGeometry(QRectF(0, top, W, std::max(0.0, H - top)).toRect());
    mNotSupported->setGeometry(mBody->rect());
    mControls->setGeometry(mBody->rect());
    const double bw = mBody->width();
    const double bh = mBody->height();

    // Parameter row, left to right.
    const double rowH = DS::h(kParamRow);
    mParamRow->setGeometry(QRectF(0, 0, bw, rowH).toRect());
    const double fh = DS::h(kFieldHeight);
    // Centres a field in the row. If DS::h returned the design values, fy would be (76 − 46) / 2 =
    // 15.
    const double fy = (rowH - fh) / 2;
    double x = DS::w(kSide);
    const double switchWidth = mSwitchRow->preferredWidth();
    mSwitchRow->setGeometry(QRectF(x, fy, switchWidth, fh).toRect());
    x += switchWidth + DS::w(kGap);

    // Places one field at the running x and advances it. In design units the widths are: Q = 130 +
    // 6 + 26 + 96 = 258, F = 26 + 104 = 130, G = 26 + 96 = 122.
    auto placeField = [&](QWidget *field, QWidget *lead, double leadWidth, BordWhitBoxBarVelkor *box, double boxW) {
        const double lw = leadWidth > 0 ? DS::w(leadWidth) + DS::w(6) : 0;
        const double width = lw + DS::w(kLetter) + DS::w(boxW);
        // The slider keeps its own height, that of its thumb: the field is at least that high.
        const double fieldH = lead ? std::max(fh, double(lead->height())) : fh;
        // Centres the letter and the box vertically when the slider makes the field taller than
        // fh.
        const double inset = (fieldH - fh) / 2;
        field->setGeometry(QRectF(x, (rowH - fieldH) / 2, width, fieldH).toRect());
        if (lead)
            lead->setGeometry(QRectF(0, (fieldH - lead->height()) / 2, DS::w(leadWidth), lead->height()).toRect());
        // The letter is found by the object name given in _getFunctionBar.
        if (auto *l = field->findChild<QLabel *>(QStringLiteral("letter")))
            l->setGeometry(QRectF(lw, inset, DS::w(kLetter), fh).toRect());
        box->setGeometry(QRectF(lw + DS::w(kLetter), inset, DS::w(boxW), fh).toRect());
        // x advances whether or not the field is visible, which keeps later fields in place.
        x += width + DS::w(kGap);
    };
    placeField(mQField, mQSlider, kSlider, mQBox, kQBox);
    placeField(mFreField, nullptr, 0, mFreBox, kFreBox);
    placeField(mGainField, nullptr, 0, mGainBox, kGainBox);
    const double th = DS::h(kTypeHeight);
    mType3->setGeometry(QRectF(x, (rowH - th) / 2, DS::w(kType3Width), th).toRect());
    // The band-type button follows the type-3 button's slot even while type 3 is hidden.
    x += DS::w(kType3Width + kGap);
    mTypeButton->setGeometry(QRectF(x, (rowH - th) / 2, DS::w(kTypeWidth), th).toRect());

    // Curve and the right column.
    const double column = DS::w(kColumn);
    const double graphTop = rowH;
    // The curve width is the body width minus both margins and the column, clamped at zero.
    const double graphW = std::max(0.0, bw - 2 * DS::w(kSide) - column);
    mGraph->setGeometry(
        QRectF(DS::w(kSide), graphTop, graphW, std::max(0.0, bh - graphTop - DS::h(kBottom))).toRect());
    // The curve ends at bw − kSide − column, so the buttons start 10 units to its right. At width
    // column − 10, they end kSide from the right edge.
    const double bx = bw - DS::w(kSide) - column + DS::w(10);
    const double bh2 = DS::h(kColumnButton);
    double by = graphTop;
    // The buttons are stacked from the curve's top; in design units their tops are 76, 164 and
    // 252.
    for (EditColumnButtonVelkor *b : {mHighPass, mLowPass, mReset}) {
        b->setGeometry(QRectF(bx, by, column - DS::w(10), bh2).toRect());
        by += bh2 + DS::h(kColumnGap);
    }
    // Reruns the parameter refresh so the type icon, whose size comes from DS::w and DS::h, is
    // scaled again after a resize.
    _rebuildParame();
}
