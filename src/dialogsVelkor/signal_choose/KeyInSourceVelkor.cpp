/*
 * Converts between picker cells and key-in sources through one table of ranges, each pairing a
 * kind with its first cell and its cell count.
 */
#include "dialogsVelkor/signal_choose/KeyInSourceVelkor.h"

namespace {

struct KindRange
{
    int kind;
    int firstCell;
    int count;
};

// In cell order, as the picker lists them.
constexpr KindRange kRanges[] = {
    {KeyInSourceVelkor::kKindInput, 0, 16},
    {KeyInSourceVelkor::kKindFx, 16, 2},
    {KeyInSourceVelkor::kKindAux, 18, 6},
};

} // namespace

KeyInSourceVelkor::Source KeyInSourceVelkor::sourceOfCell(int cell)
{
    for (const KindRange &r : kRanges)
        if (cell >= r.firstCell && cell < r.firstCell + r.count)
            return {r.kind, cell - r.firstCell};
    // Cell 24 (None), any later cell and any negative cell fall outside every range and give kind
    // 0, index 0.
    return {};
}

int KeyInSourceVelkor::cellOfSource(int kind, int index, bool active)
{
    if (!active)
        return kNoneIndex;
    for (const KindRange &r : kRanges)
        if (kind == r.kind)
            return index >= 0 && index < r.count ? r.firstCell + index : kNoneIndex;
    return kNoneIndex;
}
