/*
 * Supplies the input-patch details to the shared patch logic: the entries (the data manager's
 * input patch list), the source titles and the default patch. It also maps source numbers to grid
 * positions, leaving a three-place gap after source 25.
 */
#include "routes16/home/system_set16/input_config/InputConfig16Logic.h"

#include "velkorManger/DataMangerVelkor.h"

InputConfig16Logic::InputConfig16Logic(QObject *parent) : PatchConfigLogicVelkor(parent) {}

int InputConfig16Logic::sourceAtPosition(int position)
{
    if (position < 0 || position >= kPositionCount)
        return -1;
    // Positions 29..31 show sources 26..28; for example, 30 gives 27. Positions 26..28 give -1.
    if (position <= 25)
        return position;
    if (position >= 29)
        return position - 3;
    return -1;
}

int InputConfig16Logic::positionOfSource(int source)
{
    if (source < 0 || source > kNone)
        return -1;
    // The reverse mapping: source 26 goes to position 29, and 28 (None) goes to 31.
    return source <= 25 ? source : source + 3;
}

std::span<int> InputConfig16Logic::entries() const
{
    return velkorDataManger().mInputPatchList;
}

QString InputConfig16Logic::sourceTitle(int source) const
{
    const QStringList titles = DataMangerVelkor::INPUT_PATCH_TITLES();
    return source >= 0 && source < titles.size() ? titles.at(source) : QString();
}

std::vector<int> InputConfig16Logic::defaultPatch() const
{
    // CH n on IN n; the stereo inputs get no source.
    std::vector<int> values(DataMangerVelkor::INPUT_CH_COUNT, kNoSource);
    // Only the mono channels get a source; every other slot keeps kNoSource.
    for (int i = 0; i < DataMangerVelkor::MONO_CH_COUNT; ++i)
        values[size_t(i)] = i;
    return values;
}
