/*
 * Holds a page's column descriptions and per-column open flags, and maps UI events to reads and
 * writes of integers in the shared mixer state. Every accessor first checks the index, the
 * column's kind and the bus, and returns 0, empty text or false when a check fails. Until
 * initDataCh sets channel 22 or 23, bus() is -1, so nothing is read or written. A write goes
 * through the column's field for the current bus; _send then transmits the block and calls update.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kEffectModule = 24;
constexpr int kFirstFxCh = 22;
} // namespace

EffectPageLogicVelkor::EffectPageLogicVelkor(std::vector<EffectColumnVelkor> columns, Form form)
    : mTypeShowList(columns.size(), false), mColumns(std::move(columns)), mForm(form)
{
}

EffectModelVelkor &EffectPageLogicVelkor::performanceBlock(int bus)
{
    return velkorDataManger().mEffectList[std::size_t(bus)];
}

EffectMeetingModel &EffectPageLogicVelkor::conferenceBlock(int bus)
{
    return velkorDataManger().mEffectMeetingList[std::size_t(bus)];
}

int EffectPageLogicVelkor::bus() const
{
    const int b = mChId - kFirstFxCh;
    // e.g. channel 22 gives 0, 23 gives 1, and channel 5 gives -17, which becomes -1.
    return b == 0 || b == 1 ? b : -1;
}

bool EffectPageLogicVelkor::isListColumn(int index) const
{
    return _validColumn(index) && column(index).kind == EffectColumnVelkor::List;
}

bool EffectPageLogicVelkor::_isSlider(int index) const
{
    return _validColumn(index) && column(index).kind == EffectColumnVelkor::Slider;
}

void EffectPageLogicVelkor::initDataCh(int ch)
{
    mChId = ch;
    update();
}

void EffectPageLogicVelkor::clickItemBar(int index)
{
    if (!_validColumn(index))
        return;
    mSelectIndex = index;
    if (mForm.tapClosesAllLists || !isListColumn(index))
        std::fill(mTypeShowList.begin(), mTypeShowList.end(), false);
    update();
}

void EffectPageLogicVelkor::clickTypeShowHide(int index)
{
    if (!isListColumn(index))
        return;
    // The toggle is read before the fill clears every flag, so the column's own list flips while
    // any other open list closes.
    const bool open = !mTypeShowList[std::size_t(index)];
    std::fill(mTypeShowList.begin(), mTypeShowList.end(), false);
    mTypeShowList[std::size_t(index)] = open;
    mSelectIndex = index;
    update();
}

void EffectPageLogicVelkor::clickSingleType(int index, int value)
{
    // The list check comes first, so column(index) is reached only for a valid index.
    if (!isListColumn(index) || value < 0 || value >= column(index).choiceKeys.size() || bus() < 0) {
        LogUtils16::e(QStringLiteral("effect page: no choice %1 in column %2").arg(value).arg(index));
        return;
    }
    column(index).field(bus()) = value;
    mTypeShowList[std::size_t(index)] = false;
    _send();
}

int EffectPageLogicVelkor::storedFromPro(const EffectColumnVelkor &c, double x)
{
    // e.g. with scale 100, step 150 and offset 0, if valueOf returns 50, the stored value is 50 ×
    // 150 + 0 = 7500.
    return SliderStepVelkor::valueOf(x, c.scale) * c.step + c.offset;
}

double EffectPageLogicVelkor::proFromStored(const EffectColumnVelkor &c, int v)
{
    // This inverts storedFromPro: 7500 gives (7500 − 0) / 150 / 100 = 0.5, once shownStored has
    // moved an out-of-range value to the nearer end.
    return double(shownStored(c, v) - c.offset) / c.step / c.scale;
}

int EffectPageLogicVelkor::shownStored(const EffectColumnVelkor &c, int v)
{
    return SliderStepVelkor::shownValue(v, c.scale * c.step, c.offset);
}

void EffectPageLogicVelkor::setSeekBarPro(int index, double x)
{
    if (!_isSlider(index) || bus() < 0)
        return;
    const EffectColumnVelkor &c = column(index);
    // The value is clamped to 0..0xFFFF before it is written, so no movement stores a negative or
    // over-wide value.
    c.field(bus()) = std::clamp(storedFromPro(c, x), 0, 0xFFFF);
    _send();
}

void EffectPageLogicVelkor::finishSeekBarPro(int index, double x)
{
    if (!mForm.sendOnFinish || !_isSlider(index) || bus() < 0)
        return;
    // A release reports where the slider was last built: the stored value's position, drawn at
    // the nearer end when the value lies outside the column's range. That position reported back
    // keeps the stored value; the block is sent again as it stands.
    if (x == getSeekBarPro(index))
        _send();
    else
        setSeekBarPro(index, x);
}

double EffectPageLogicVelkor::getSeekBarPro(int index) const
{
    if (!_isSlider(index) || bus() < 0)
        return 0;
    return proFromStored(column(index), column(index).field(bus()));
}

QString EffectPageLogicVelkor::getSeekBarStr(int index) const
{
    if (!_isSlider(index) || bus() < 0)
        return {};
    return column(index).text(shownStored(column(index), column(index).field(bus())));
}

QString EffectPageLogicVelkor::getTypeStr(int index) const
{
    if (!isListColumn(index) || bus() < 0)
        return {};
    const int v = column(index).field(bus());
    const QStringList &keys = column(index).choiceKeys;
    return v >= 0 && v < keys.size() ? trVelkor(keys.at(v)) : QString();
}

bool EffectPageLogicVelkor::getTypeState(int index, int value) const
{
    return isListColumn(index) && bus() >= 0 && column(index).field(bus()) == value;
}

QStringList EffectPageLogicVelkor::mTitle() const
{
    QStringList titles;
    for (const EffectColumnVelkor &c : mColumns)
        titles << trVelkor(c.titleKey);
    return titles;
}

QStringList EffectPageLogicVelkor::mType(int index) const
{
    QStringList texts;
    if (isListColumn(index))
        for (const QString &key : column(index).choiceKeys)
            texts << trVelkor(key);
    return texts;
}

std::function<QString(int)> EffectPageLogicVelkor::plainText(const QString &unit)
{
    // e.g. plainText(" Hz") turns 20 into "20 Hz".
    return [unit](int v) { return QString::number(v) + unit; };
}

std::function<QString(int)> EffectPageLogicVelkor::scaledText(int centre, int divisor, int decimals, const QString &unit)
{
    // e.g. scaledText(12, 2, 1, " dB") turns 15 into (15 − 12) / 2, shown as "1.5 dB".
    return [=](int v) { return QString::number(double(v - centre) / divisor, 'f', decimals) + unit; };
}

void EffectPageLogicVelkor::_send()
{
    // Every caller has already checked that bus() is 0 or 1, so the offset sent is always a valid
    // bus.
    velkorDataManger().mMessagePack.sendSceneData(0, kEffectModule, bus());
    update();
}
