/*
 * Edits the edited channel's delay block, with a left and a right side (column true is left).
 * Stored sample counts are shown as milliseconds at 48 samples per ms, and as metres and feet at
 * 340 m/s. While linked, a change sets both sides. Each change commits kModule.
 */
#include "routes16/home/ch_edit/edit_delay/EditDelayLogic.h"

#include "modelsVelkor/DelayModelVelkor.h"
#include "utilsVelkor/DecimalTextVelkor.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

namespace {

// Example: 4800 samples give 100 ms, 34 m and "111.5" feet.
double msOf(int samples) { return samples / 48.0; }
double metresOf(int samples) { return (msOf(samples) * 340) / 1000; }

} // namespace

DelayModelVelkor &EditDelayLogic::_block() const
{
    // Channels the module does not apply to show the not-supported panel; a setter reached
    // there writes the spare and sends nothing.
    static DelayModelVelkor spare;
    // Out-of-range channels get a spare reset to defaults on each call, so writes there never
    // reach the data list.
    if (!mFunctionEnable || mChId < 0 || mChId >= DataMangerVelkor::MIX_CH_COUNT) {
        spare = DelayModelVelkor();
        return spare;
    }
    return velkorDataManger().mDelayList[std::size_t(mChId)];
}

int EditDelayLogic::_samples(bool column) const
{
    return SliderStepVelkor::shownValue(column ? _block().mLeft : _block().mRight, kMaxSamples);
}

double EditDelayLogic::getLeftPro(bool column) const
{
    return SliderStepVelkor::positionOf(_samples(column), kMaxSamples);
}

void EditDelayLogic::setLeftPro(double position, bool column)
{
    DelayModelVelkor &b = _block();
    const int n = SliderStepVelkor::valueOf(position, kMaxSamples);
    // While linked, both sides take the new value so they stay equal.
    if (getLinkState()) {
        b.mLeft = n;
        b.mRight = n;
    } else if (column) {
        b.mLeft = n;
    } else {
        b.mRight = n;
    }
    commitBlock(kModule);
    fireLeftBarChange();
}

QString EditDelayLogic::msText(int samples) { return DecimalTextVelkor::fixed(msOf(samples), 2); }
QString EditDelayLogic::metreText(int samples) { return DecimalTextVelkor::fixed(metresOf(samples), 1); }
QString EditDelayLogic::feetText(int samples) { return DecimalTextVelkor::fixed(metresOf(samples) / 0.3048, 1); }

QString EditDelayLogic::getDelayValueStr(bool column) const { return msText(_samples(column)); }
QString EditDelayLogic::getRiceStr(bool column) const { return metreText(_samples(column)); }
QString EditDelayLogic::getFeetStr(bool column) const { return feetText(_samples(column)); }

bool EditDelayLogic::getLinkState() const { return _block().mLink == 1; }
bool EditDelayLogic::getDelaySwitch() const { return _block().mOn == 1; }

void EditDelayLogic::clickLink()
{
    DelayModelVelkor &b = _block();
    const bool linking = b.mLink != 1;
    // Linking first copies left to right so both sides match. Unlinking keeps both values, and the
    // left bar is told only when linking.
    if (linking)
        b.mRight = b.mLeft;
    b.mLink = linking ? 1 : 0;
    commitBlock(kModule);
    if (linking)
        fireLeftBarChange();
}

void EditDelayLogic::clickDelaySwitch()
{
    DelayModelVelkor &b = _block();
    // Any value other than 1 turns the delay on; 1 turns it off.
    b.mOn = b.mOn == 1 ? 0 : 1;
    commitBlock(kModule);
    fireLeftBarChange();
}
