/*
 * Controller of the EQ editor. The state lives in the data manager's per-channel EQ and crossover
 * lists, reached only through the _hasChannel guard. Getters derive the visibility, texts and
 * slider positions of the selected entry. Each click or drag handler changes the model, sends the
 * block, copies to the linked partner, redraws and emits LeftBarChangeEven. A bus subscription
 * taken on ready redraws on TcpStateEvent; it is removed on close and again in the destructor.
 */
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopeLogic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/ExtendItemVelkorDialog.h"
#include "modelsVelkor/even/LeftBarChangeEven.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
DataMangerVelkor &dm() { return velkorDataManger(); }

constexpr int kBandCount = EqModelVelkor::BAND_COUNT;
// Value of the current-preset table meaning no preset is loaded.
constexpr int kNoPreset = 255;

// Shape pictures by band type. Types 1 and 2 follow the response engine, which draws type 1
// as a low shelf and type 2 as a high shelf.
constexpr std::array<const char *, 4> kTypeIcons = {
    "imagesVelkor/eq_type.png",
    "imagesVelkor/eq_type_low_seq.png",
    "imagesVelkor/eq_type_high_seq.png",
    "imagesVelkor/eq_type_low_pass.png",
};
} // namespace

EditEqOscilloscopeLogic::EditEqOscilloscopeLogic() = default;

EditEqOscilloscopeLogic::~EditEqOscilloscopeLogic()
{
    // The destructor also removes the subscription in case the page is destroyed without onClose.
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
}

void EditEqOscilloscopeLogic::onChChange()
{
    // The selection returns to band 0, which every channel kind has, before redrawing.
    mSelectIndex = 0;
    update();
}

void EditEqOscilloscopeLogic::onReady()
{
    EditBase16Logic::onReady();
    // Pushed blocks, and whole states loaded (connected, scene recalled); never under a drag.
    mEventSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // Only TcpStateEvent redraws here, and not while a graph handle is being dragged.
        if (!mIsDrag && dynamic_cast<const TcpStateEvent *>(&e))
            update();
    });
}

void EditEqOscilloscopeLogic::onClose()
{
    EditBase16Logic::onClose();
    if (mEventSubscription)
        eventBusVelkor().remove(*mEventSubscription);
    mEventSubscription.reset();
}

// --- The bound channel's blocks ---

bool EditEqOscilloscopeLogic::_hasChannel() const
{
    // When the guard fails, every accessor below returns null and every handler does nothing.
    return mFunctionEnable && mChId >= 0 && mChId < DataMangerVelkor::MIX_CH_COUNT;
}

EqModelVelkor *EditEqOscilloscopeLogic::_eq() const
{
    return _hasChannel() ? &dm().mEqList[std::size_t(mChId)] : nullptr;
}

XoverModelVelkor *EditEqOscilloscopeLogic::_xover(int which) const
{
    return _hasChannel() ? &dm().mXoverList[std::size_t(mChId)][std::size_t(which)] : nullptr;
}

EqModelSingle *EditEqOscilloscopeLogic::_selectedBand() const
{
    EqModelVelkor *eq = _eq();
    if (!eq || mSelectIndex < 0 || mSelectIndex >= kBandCount)
        return nullptr;
    return &eq->mBandList[std::size_t(mSelectIndex)];
}

std::vector<EqBaseModel *> EditEqOscilloscopeLogic::getAllEqBaseList() const
{
    std::vector<EqBaseModel *> list;
    EqModelVelkor *eq = _eq();
    if (!eq)
        return list;
    // Channel kinds outside 1..5 get an empty list. Kind 2 gets the four bands, kind 1 adds the
    // high-pass (5 entries), and kinds 3..5 add both filters (6 entries).
    if (mChType < 1 || mChType > 5)
        return list;
    for (auto &band : eq->mBandList)
        list.push_back(&band);
    if (mChType == 2)
        return list;
    list.push_back(_xover(0));
    if (mChType >= 3)
        list.push_back(_xover(1));
    return list;
}

QString EditEqOscilloscopeLogic::getCurrentLibName() const
{
    // This check uses CH_COUNT, while the block accessors use MIX_CH_COUNT through _hasChannel.
    if (mChId < 0 || mChId >= DataMangerVelkor::CH_COUNT)
        return {};
    // Row 0 of the current-preset table holds the EQ preset position for each channel.
    const int position = dm().mLibIndexList[0][std::size_t(mChId)];
    if (position == kNoPreset || position < 0 || position >= dm().mEqLibList.size())
        return {};
    return dm().mEqLibList.at(position).getNameStr();
}

void EditEqOscilloscopeLogic::clickLib(QWidget *context)
{
    // Nothing happens until sOpenLibDialog has been registered.
    if (_hasChannel() && sOpenLibDialog)
        sOpenLibDialog(context, mChId);
}

// --- Switch ---

bool EditEqOscilloscopeLogic::getEqSwitchState() const
{
    const EqModelVelkor *eq = _eq();
    return eq && eq->mOn == 1;
}

void EditEqOscilloscopeLogic::clickTotalSwitch()
{
    EqModelVelkor *eq = _eq();
    if (!eq)
        return;
    // The master switch is mirrored into every band: on clears each band's bypass, and off sets
    // it.
    eq->mOn = eq->mOn == 1 ? 0 : 1;
    for (auto &band : eq->mBandList)
        band.mBypass = eq->mOn == 1 ? 0 : 1;
    _sendEqThenLink();
    update();
    _leftBarChange();
}

// --- Parameter row ---

bool EditEqOscilloscopeLogic::getEqType3Visibility() const
{
    const EqModelSingle *band = _selectedBand();
    return band && band->mType == kLowPassType;
}

bool EditEqOscilloscopeLogic::getEqType3State() const
{
    const EqModelSingle *band = _selectedBand();
    return band && band->mType3On == 1;
}

void EditEqOscilloscopeLogic::clickEqType3()
{
    EqModelSingle *band = _selectedBand();
    if (!band)
        return;
    band->mType3On = band->mType3On == 1 ? 0 : 1;
    _linkThenSendEq();
    update();
}

bool EditEqOscilloscopeLogic::getGainVisibility() const
{
    const EqModelSingle *band = _selectedBand();
    // Types 0..2 show a gain; the low-pass type 3 has none.
    return band && band->mType >= 0 && band->mType <= 2;
}

QString EditEqOscilloscopeLogic::getParameGainStr() const
{
    const EqModelSingle *band = _selectedBand();
    return band ? gainText(SliderStepVelkor::shownValue(int(band->gain()), kGainSpan, kGainMin)) : QString();
}

QString EditEqOscilloscopeLogic::getEqFreStr() const
{
    // The full list is used, so a selected filter (index 4 or 5) also shows its frequency.
    const std::vector<EqBaseModel *> list = getAllEqBaseList();
    if (mSelectIndex < 0 || mSelectIndex >= int(list.size()))
        return freText(-1);
    const int last = int(EqBaseModel::mFreValueListVlk.size()) - 1;
    // The stored frequency is mapped through shownValue with the table's last index before it is
    // used as an index into mFreValueListVlk.
    const int index = SliderStepVelkor::shownValue(list[std::size_t(mSelectIndex)]->fre(), last);
    return freText(EqBaseModel::mFreValueListVlk[std::size_t(index)]);
}

bool EditEqOscilloscopeLogic::getQVisibility() const
{
    const EqModelSingle *band = _selectedBand();
    return band && band->mType == 0;
}

QString EditEqOscilloscopeLogic::getEqQStr() const
{
    const EqModelSingle *band = _selectedBand();
    // Without a selected band, -1 makes qText return "---".
    return qText(band ? SliderStepVelkor::shownValue(band->mQ, kQSteps) : -1);
}

double EditEqOscilloscopeLogic::getEqQPro() const
{
    const EqModelSingle *band = _selectedBand();
    return band ? SliderStepVelkor::positionOf(band->mQ, kQSteps) : 0;
}

void EditEqOscilloscopeLogic::seekBarEqQ(double p)
{
    EqModelSingle *band = _selectedBand();
    // A non-finite slider position is ignored, so nothing is written or sent.
    if (!band || !std::isfinite(p))
        return;
    band->mQ = SliderStepVelkor::valueOf(p, kQSteps);
    _sendEqThenLink();
    // Only the parameter regions are redrawn, not the whole page.
    update({updateEqParame});
    _leftBarChange();
}

// The argument is unused; any parameter tap just redraws the parameter row.
void EditEqOscilloscopeLogic::clickParame(int /*which*/) { update({updateEqParame}); }

// --- Band type ---

bool EditEqOscilloscopeLogic::getEqTypeVisibility() const { return _selectedBand() != nullptr; }

bool EditEqOscilloscopeLogic::getEqTypeEnable() const
{
    // The type can be changed only on the first (L) and last (H) band.
    return _selectedBand() && (mSelectIndex == 0 || mSelectIndex == kBandCount - 1);
}

QString EditEqOscilloscopeLogic::getEqTypeParam() const
{
    const EqModelSingle *band = _selectedBand();
    return band ? typeIcon(band->mType) : QString();
}

QList<int> EditEqOscilloscopeLogic::getEqTypeOffers() const
{
    if (!getEqTypeEnable())
        return {};
    // Only the H band of an input channel offers the low-pass.
    if (mSelectIndex == kBandCount - 1 && mChType == 1)
        return {0, 1, 2, 3};
    return {0, 1, 2};
}

void EditEqOscilloscopeLogic::clickEqTypeExtend(QWidget *context)
{
    const QList<int> offers = getEqTypeOffers();
    // Without a context widget, the list opens under the page's type button, if that button is
    // set.
    QWidget *trigger = context ? context : mEqTypeGK.data();
    if (offers.isEmpty() || !trigger)
        return;
    QStringList images;
    for (int type : offers)
        images.append(typeIcon(type));
    // The band is non-null here: a non-empty offer list requires getEqTypeEnable, which requires a
    // selected band.
    const int current = _selectedBand()->mType;
    // The selection callback goes through a QPointer, so a pick after this logic is destroyed does
    // nothing.
    QPointer<EditEqOscilloscopeLogic> self(this);
    ExtendItemVelkorDialog::openBelow(trigger, {.mImageList = images,
                                                .mOnSelect =
                                                    [self](int i) {
                                                        if (self)
                                                            self->pickEqType(i);
                                                    },
                                                .mSelectIndex = offers.contains(current) ? current : -1,
                                                .mCount = int(offers.size())});
}

void EditEqOscilloscopeLogic::pickEqType(int type)
{
    EqModelSingle *band = _selectedBand();
    // The offers are checked again at pick time, so a type no longer valid for the selected band
    // is rejected.
    if (!band || !getEqTypeOffers().contains(type))
        return;
    band->mType = type;
    _sendEqThenLink();
    update();
    _leftBarChange();
}

// --- Filters ---

bool EditEqOscilloscopeLogic::getHighPassState() const
{
    const XoverModelVelkor *hpf = _xover(0);
    return hpf && hpf->mState == 1;
}

bool EditEqOscilloscopeLogic::getHighPassEnable() const
{
    // Only channel kinds 1, 3 and 5 have a switchable high-pass.
    return _hasChannel() && (mChType == 1 || mChType == 3 || mChType == 5);
}

void EditEqOscilloscopeLogic::clickHighPass()
{
    if (!getHighPassEnable())
        return;
    XoverModelVelkor *hpf = _xover(0);
    // hpf is non-null because getHighPassEnable already required _hasChannel.
    hpf->mState = hpf->mState == 1 ? 0 : 1;
    _sendXoverThenLink();
    update();
    _leftBarChange();
}

bool EditEqOscilloscopeLogic::getLowPassState() const
{
    const XoverModelVelkor *lpf = _xover(1);
    // Outside kinds 3..5 the low-pass reads off, whatever is stored.
    return lpf && mChType >= 3 && mChType <= 5 && lpf->mState == 1;
}

bool EditEqOscilloscopeLogic::getLowPassEnable() const { return _hasChannel() && mChType >= 3 && mChType <= 5; }

void EditEqOscilloscopeLogic::clickLowPass()
{
    if (!getLowPassEnable())
        return;
    XoverModelVelkor *lpf = _xover(1);
    lpf->mState = lpf->mState == 1 ? 0 : 1;
    _sendXoverThenLink();
    update();
    _leftBarChange();
}

// --- Reset ---

void EditEqOscilloscopeLogic::clickEqReset(QWidget *context)
{
    // The confirmation needs a context widget as its parent; without one, no dialog opens.
    if (!_hasChannel() || !context)
        return;
    QPointer<EditEqOscilloscopeLogic> self(this);
    auto *dialog = new CanCelOkVelkorDialogPage(
        trVelkor(QStringLiteral("confirmResetEqStr")),
        [self] {
            if (self)
                self->resetEq();
        },
        context);
    // The dialog deletes itself when closed. Its callback checks the QPointer, so it is ignored if
    // the logic is already gone.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void EditEqOscilloscopeLogic::resetEq()
{
    if (!_hasChannel())
        return;
    // The channel's EQ is reinitialised in the model, then copied to the partner and sent.
    dm().initEqDataVelkor(mChId);
    _linkThenSendEq();
    update();
}

// --- The graph ---

void EditEqOscilloscopeLogic::changeEqChange(int index, bool finished, bool isHLPF)
{
    if (!_hasChannel())
        return;
    // mIsDrag stays true from the first report until the finished one, suppressing pushed redraws
    // meanwhile.
    mIsDrag = !finished;
    const std::vector<EqBaseModel *> bands = getAllEqBaseList();
    // An index outside the list leaves the selection unchanged but still sends the block.
    if (index >= 0 && index < int(bands.size())) {
        mSelectIndex = index;
        // A band of a type the mixer reported outside the tables is not edited here: nothing
        // is sent for it.
        if (bands[std::size_t(index)]->type() == EqBaseModel::TypeNone) {
            update({updateEqParame});
            return;
        }
    }
    // isHLPF picks block 21 (filters) instead of block 20 (bands).
    if (isHLPF)
        _sendXoverThenLink();
    else
        _sendEqThenLink();
    update({updateEqParame});
    _leftBarChange();
}

// --- Texts ---

QString EditEqOscilloscopeLogic::freText(double hz)
{
    // Zero, negative or non-finite values show "---"; 440 gives "440.0" and 2500 gives "2.5K".
    if (!std::isfinite(hz) || hz <= 0)
        return QStringLiteral("---");
    // Qt's fixed notation rounds an exact half of the double upward (1250 Hz reads 1.3K).
    if (hz >= 1000)
        return QString::number(hz / 1000, 'f', 1) + QLatin1Char('K');
    return QString::number(hz, 'f', 1);
}

QString EditEqOscilloscopeLogic::qText(int q)
{
    if (q < 0 || q >= int(EqBaseModel::mEqValueList.size()))
        return QStringLiteral("---");
    // Indexes outside mEqValueList show "---"; valid ones print the table value in its shortest
    // form.
    return QString::number(EqBaseModel::mEqValueList[std::size_t(q)], 'g', QLocale::FloatingPointShortest);
}

QString EditEqOscilloscopeLogic::gainText(double gain)
{
    if (!std::isfinite(gain))
        return QStringLiteral("---");
    // gain - 200 is a whole number of tenths, so the division is exact (no "-0.0").
    return QString::number((gain - 200) / 10.0, 'f', 1);
}

QString EditEqOscilloscopeLogic::typeIcon(int type)
{
    // Types outside the four icons give an empty string.
    if (type < 0 || type >= int(kTypeIcons.size()))
        return {};
    return QString::fromLatin1(kTypeIcons[std::size_t(type)]);
}

// --- Sending ---

void EditEqOscilloscopeLogic::_send(int module) { dm().mMessagePack.sendSceneData(0, module, mChId); }

void EditEqOscilloscopeLogic::_sendEqThenLink()
{
    // Every send uses channel 0 and puts the bound channel in the offset argument.
    _send(kEqBlock);
    dm().checkChLink(mChId);
}

void EditEqOscilloscopeLogic::_linkThenSendEq()
{
    dm().checkChLink(mChId);
    _send(kEqBlock);
}

void EditEqOscilloscopeLogic::_sendXoverThenLink()
{
    _send(kXoverBlock);
    dm().checkChLink(mChId);
}

// Every committed change emits this event, so its listeners can refresh.
void EditEqOscilloscopeLogic::_leftBarChange() { eventBusVelkor().emitNew<LeftBarChangeEven>(); }
