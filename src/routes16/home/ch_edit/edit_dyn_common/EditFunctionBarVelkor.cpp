/*
 * Keeps a horizontal row whose last item is a stretch, and inserts every added widget just before
 * it, so items line up from the left in the order added. addSwitch creates the on/off row and
 * fixes its width to its preferred width; setState fits that width again after each state change.
 * Captions add a spacing before themselves, and drop-downs hand their inner label back through an
 * out-pointer.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/ExtendItemPage16.h"

#include <QHBoxLayout>
#include <QLabel>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kDropDownGrey = 0xFFB0B7BF;
} // namespace

EditFunctionBarVelkor::EditFunctionBarVelkor(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(int(DS::h(70)));
    mRow = new QHBoxLayout(this);
    mRow->setContentsMargins(int(DS::w(8)), 0, int(DS::w(8)), 0);
    mRow->setSpacing(int(DS::w(12)));
    // This stretch stays last; every insertion uses count() - 1.
    mRow->addStretch(1);
}

// Null until addSwitch has run.
QLabel *EditFunctionBarVelkor::stateLabel() const { return mOnOff ? mOnOff->label() : nullptr; }

void EditFunctionBarVelkor::setState(bool on)
{
    if (!mOnOff)
        return;
    mOnOff->setOn(on);
    // The width is fitted again because the on state can change the caption's width.
    mOnOff->setFixedWidth(int(mOnOff->preferredWidth()));
}

void EditFunctionBarVelkor::addWidget(QWidget *w)
{
    w->setParent(this);
    // E.g. with [switch, stretch], count() is 2 and the widget goes to index 1, before the
    // stretch.
    mRow->insertWidget(mRow->count() - 1, w);
}

OnOffSwitchVelkor *EditFunctionBarVelkor::addSwitch(std::function<void()> onTap)
{
    mOnOff = new EditOnOffRowVelkor(
        [onTap = std::move(onTap)](bool) {
            // An empty callback is ignored.
            if (onTap)
                onTap();
        },
        this);
    mOnOff->setColon(QStringLiteral(":"));
    mOnOff->setFixedWidth(int(mOnOff->preferredWidth()));
    addWidget(mOnOff);
    return mOnOff->switchView();
}

QLabel *EditFunctionBarVelkor::addCaption(const QString &key)
{
    auto *label = new QLabel(trVelkor(key) + QStringLiteral("："), this);
    label->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS23().applyTo(label);
    // A 20-unit gap, also placed before the stretch, separates each caption from the item before
    // it.
    mRow->insertSpacing(mRow->count() - 1, int(DS::w(20)));
    addWidget(label);
    return label;
}

ExtendItemPage16 *EditFunctionBarVelkor::addDropDown(std::function<void()> onTap, QLabel **text)
{
    // Created without a parent and handed to the box.
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    VelkorKTextStyle::blackVelkorTS19().applyTo(label);
    auto *box = new ExtendItemPage16(label, QColor::fromRgba(kDropDownGrey), DS::r(8), std::move(onTap), true, this);
    box->setFixedSize(int(DS::w(170)), int(DS::h(50)));
    addWidget(box);
    // text may be null when the caller needs no label.
    if (text)
        *text = label;
    return box;
}
