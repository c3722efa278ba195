/*
 * Puts a right-aligned state label and a switch at the right end of the row. Each setter rebuilds
 * the label from the on or off lookup key plus the colon, then lays the two out again. A tap on
 * the switch goes straight to onChanged, but the label changes only through setOn.
 */
#include "widgets/EditOnOffRowVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
// A platform switch of 51 x 31 units, scaled to 0.9.
constexpr double kSwitchWidth = 46;
constexpr double kSwitchHeight = 28;
constexpr double kGap = 6;
} // namespace

EditOnOffRowVelkor::EditOnOffRowVelkor(std::function<void(bool)> onChanged, QWidget *parent) : QWidget(parent)
{
    mLabel = new QLabel(this);
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mLabel);
    // The switch gets the callback itself; nothing here updates mOn from a tap.
    mSwitch = new OnOffSwitchVelkor(std::move(onChanged), this, kOnColor);
    retranslate();
}

void EditOnOffRowVelkor::setOn(bool on)
{
    mOn = on;
    mSwitch->setOn(on);
    retranslate();
}

void EditOnOffRowVelkor::setColon(const QString &colon)
{
    mColon = colon;
    retranslate();
}

void EditOnOffRowVelkor::retranslate()
{
    mLabel->setText(trVelkor(mOn ? QStringLiteral("onStr") : QStringLiteral("offStr")) + mColon);
    _layout();
}

double EditOnOffRowVelkor::preferredWidth() const
{
    // Room for the wider of the two texts, so the switch does not jump when the state changes.
    const QFontMetricsF fm(VelkorKTextStyle::blackVelkorTS23().font());
    const double text = std::max(fm.horizontalAdvance(trVelkor(QStringLiteral("onStr")) + mColon),
                                 fm.horizontalAdvance(trVelkor(QStringLiteral("offStr")) + mColon));
    // For example, texts 60 and 70 px wide give 70 plus the scaled 6 + 46 units, plus 2 px.
    return text + DS::w(kGap + kSwitchWidth) + 2;
}

void EditOnOffRowVelkor::resizeEvent(QResizeEvent *) { _layout(); }

void EditOnOffRowVelkor::_layout()
{
    const double sw = DS::w(kSwitchWidth);
    const double sh = DS::h(kSwitchHeight);
    // The label takes the width left after the switch and the gap, at least 0, and its right
    // alignment puts the text against the switch; the switch sits at the right edge, centred
    // vertically.
    const double labelWidth = std::max(0.0, width() - sw - DS::w(kGap));
    mLabel->setGeometry(QRectF(0, 0, labelWidth, height()).toRect());
    mSwitch->setGeometry(QRectF(width() - sw, (height() - sh) / 2, sw, sh).toRect());
}
