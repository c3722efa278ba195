/*
 * Builds the feedback suppressor page: a title, then a body showing either a not-supported bar or
 * the controls. The controls are an on/off row on top, the notch curve filling the left area, and
 * a right column of Clear plus three speed buttons. Taps call the logic directly. The
 * "updateEmpty" region reruns _rebuild, and the whole-page region rebuilds and lays out again.
 */
#include "routes16/home/ch_edit/edit_fba/EditFbaPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/EditColumnButtonVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/oscilloscopeVelkor/fba/OscilloscopeFbaWidget16.h"

using DS = DesignSizeVelkor;

namespace {
// Design-unit geometry, scaled through DesignSizeVelkor in _layout.
constexpr double kTopBar = 70;
constexpr double kSide = 20;
constexpr double kSwitchRow = 76;
constexpr double kSwitchHeight = 46;
constexpr double kColumn = 150;
constexpr double kColumnButton = 64;
constexpr double kColumnGap = 24;
constexpr double kBottom = 12;
constexpr double kLabelSize = 15;

// Text keys indexed by speed value; the array size is tied to kSpeedCount.
const char *const kSpeedKeys[EditFbaLogic::kSpeedCount] = {"slowStr", "middleStr", "fastStr"};
} // namespace

EditFbaPage::EditFbaPage(QWidget *parent) : QWidget(parent)
{
    DS::captureWindowOf(this);
    mTitleBar = new EditTitleBarVelkor(trVelkor(QStringLiteral("autoNotchStr")), this);
    mBody = new QWidget(this);
    mNotSupported = new NotSupportedBarVelkor(mBody);
    mControls = new QWidget(mBody);
    mSwitchRow = new EditOnOffRowVelkor([this](bool) { mLogic->clickFbaSwitch(); }, mControls);
    mGraph = new OscilloscopeFbaWidget16(mLogic->getAllEqBaseList(), mLogic->getFbaState(), kLabelSize, mControls);
    mClear = new EditColumnButtonVelkor([this] { mLogic->clickClearBt(); }, mControls);
    // v is captured by value, so each button passes its own speed.
    for (int v = 0; v < EditFbaLogic::kSpeedCount; ++v)
        mSpeed[std::size_t(v)] = new EditColumnButtonVelkor([this, v] { mLogic->clickFbaSpeed(v); }, mControls);

    mLogic->bindRegion(QStringLiteral("updateEmpty"), mBody, [this] { _rebuild(); });
    mLogic->bindRegion(QString(), this, [this] {
        _rebuild();
        _layout();
    });
    // The first rebuild and layout fill and place the widgets before any resize arrives.
    _rebuild();
    _layout();
}

EditFbaPage::~EditFbaPage() = default;

EditColumnButtonVelkor *EditFbaPage::speedButton(int speed) const
{
    // An out-of-range speed gives nullptr instead of indexing past the array.
    return speed >= 0 && speed < EditFbaLogic::kSpeedCount ? mSpeed[std::size_t(speed)] : nullptr;
}

void EditFbaPage::_rebuild()
{
    EditFbaLogic *logic = mLogic.get();
    // The title is translated again on each rebuild.
    mTitleBar->setTitle(trVelkor(QStringLiteral("autoNotchStr")));
    mNotSupported->setVisible(!logic->mFunctionEnable);
    mControls->setVisible(logic->mFunctionEnable);
    // When disabled, the hidden controls keep their old values.
    if (!logic->mFunctionEnable)
        return;
    mSwitchRow->setOn(logic->getFbaState());
    mGraph->setNotches(logic->getAllEqBaseList(), logic->getFbaState());
    // Clear is always shown as not active.
    mClear->setState(QStringLiteral("clearStr"), false);
    for (int v = 0; v < EditFbaLogic::kSpeedCount; ++v)
        mSpeed[std::size_t(v)]->setState(QString::fromLatin1(kSpeedKeys[v]), logic->getFbaSpeedState(v));
}

void EditFbaPage::resizeEvent(QResizeEvent *) { _layout(); }

void EditFbaPage::_layout()
{
    const double W = width();
    const double top = DS::h(kTopBar);
    mTitleBar->setGeometry(QRectF(0, 0, W, top).toRect());
    // The body height is clamped at zero when the window is shorter than the title bar.
    mBody->setGeometry(QRectF(0, top, W, std::max(0.0, height() - top)).toRect());
    mNotSupported->setGeometry(mBody->rect());
    mControls->setGeometry(mBody->rect());
    const double bw = mBody->width();
    const double bh = mBody->height();
    const double rowH = DS::h(kSwitchRow);
    const double sh = DS::h(kSwitchHeight);
    mSwitchRow->setGeometry(QRectF(DS::w(kSide), (rowH - sh) / 2, mSwitchRow->preferredWidth(), sh).toRect());
    const double column = DS::w(kColumn);
    mGraph->setGeometry(QRectF(DS::w(kSide), rowH, std::max(0.0, bw - 2 * DS::w(kSide) - column),
                               std::max(0.0, bh - rowH - DS::h(kBottom)))
                            .toRect());
    // The buttons start 10 units to the right of the curve's end and finish kSide from the right
    // edge.
    const double bx = bw - DS::w(kSide) - column + DS::w(10);
    const double buttonH = DS::h(kColumnButton);
    double by = rowH;
    // Stacked top to bottom; in design units their tops are 76, 164, 252 and 340.
    for (EditColumnButtonVelkor *b : {mClear, mSpeed[0], mSpeed[1], mSpeed[2]}) {
        b->setGeometry(QRectF(bx, by, column - DS::w(10), buttonH).toRect());
        by += buttonH + DS::h(kColumnGap);
    }
}
