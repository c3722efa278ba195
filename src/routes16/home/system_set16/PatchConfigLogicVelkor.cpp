/*
 * Carries out the shared patch rules over the destination list that a subclass exposes through
 * entries(). A tap on a destination only moves mSelectIndex. A tap on a source rewrites the
 * selected entry and sends just that entry, while Default and Clear rewrite every entry after a
 * confirm dialog and send the whole list. Every change ends in redraw(), which updates the ids the
 * subclass names. Reads go through heldSource, so any stored value outside 0 .. sourceCount() - 1
 * counts as no source.
 */
#include "routes16/home/system_set16/PatchConfigLogicVelkor.h"

#include "velkorManger/DataMangerVelkor.h"

PatchConfigLogicVelkor::PatchConfigLogicVelkor(QObject *parent) : SetPageLogicVelkor(parent) {}

void PatchConfigLogicVelkor::onBusEvent(const BusEvent &event)
{
    if (redrawsOn(event))
        redraw();
}

// The base redraws on no bus event; a subclass overrides this to add its own, and onBusEvent calls
// redraw() only when it returns true.
bool PatchConfigLogicVelkor::redrawsOn(const BusEvent &event) const
{
    Q_UNUSED(event);
    return false;
}

void PatchConfigLogicVelkor::clickTopBt(int index)
{
    if (index < 0 || index >= destinationCount())
        return;
    mSelectIndex = index;
    redraw();
}

std::optional<int> PatchConfigLogicVelkor::heldSource(int index) const
{
    const std::span<int> list = entries();
    if (index < 0 || index >= int(list.size()))
        return std::nullopt;
    const int value = list[size_t(index)];
    if (value < 0 || value >= sourceCount())
        return std::nullopt;
    return value;
}

QString PatchConfigLogicVelkor::getTopValue(int index) const
{
    const auto held = heldSource(index);
    return held ? sourceTitle(*held) : QString();
}

bool PatchConfigLogicVelkor::getBottomState(int source) const
{
    // With no valid source held, only the None cell lights: with 16 sources and entry 255,
    // getBottomState(16) is true and 0 .. 15 are false.
    const auto held = heldSource(mSelectIndex);
    return held ? *held == source : source == noneSource();
}

void PatchConfigLogicVelkor::clickBottom(int source)
{
    // Accepts 0 .. noneSource() inclusive, because None is a tappable cell even though it is
    // stored as kNoSource.
    if (source < 0 || source > noneSource())
        return;
    const std::span<int> list = entries();
    if (mSelectIndex < 0 || mSelectIndex >= int(list.size()))
        return;
    int &entry = list[size_t(mSelectIndex)];
    // Tapping the held source again clears it: with entry 3, a tap on 3 gives 255, a tap on 5
    // gives 5 and a tap on None gives 255.
    entry = (source == noneSource() || source == entry) ? kNoSource : source;
    sendEntry(mSelectIndex);
    redraw();
}

void PatchConfigLogicVelkor::clickDefaultConfig(QWidget *context)
{
    confirm(context, QStringLiteral("resetDefaultInfoStr"), [this] { runDefaultConfig(); });
}

void PatchConfigLogicVelkor::clickClearConfig(QWidget *context)
{
    confirm(context, QStringLiteral("clearInfoStr"), [this] { runClearConfig(); });
}

void PatchConfigLogicVelkor::runDefaultConfig()
{
    _replaceAll(defaultPatch());
}

void PatchConfigLogicVelkor::runClearConfig()
{
    _replaceAll(std::vector<int>(size_t(destinationCount()), kNoSource));
}

void PatchConfigLogicVelkor::_replaceAll(const std::vector<int> &values)
{
    const std::span<int> list = entries();
    // Entries past the end of values are filled with kNoSource, so a shorter default patch clears
    // the rest; extra values are ignored.
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = i < values.size() ? values[i] : kNoSource;
    sendWhole();
    redraw();
}

void PatchConfigLogicVelkor::sendWhole()
{
    // The whole-list frame always uses srcIndex 0, unlike sendEntry, which addresses one entry
    // through singleSrcIndex and passes its index.
    velkorDataManger().mMessagePack.sendSceneData(0, module(), kNoSource);
}

void PatchConfigLogicVelkor::sendEntry(int index)
{
    velkorDataManger().mMessagePack.sendSceneData(singleSrcIndex(index), module(), index);
}
