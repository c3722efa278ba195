/*
 * Proves at compile time that the layout tables tile the whole state with no gaps or overlaps. It
 * also finds a module's span by checking the common modules first, then the variant's tail, then
 * the preset table placed after the whole state.
 */
#include "velkorManger/SceneLayoutVelkor.h"

namespace {
constexpr bool contiguous(std::span<const SceneModuleSpan> spans, int start, int end)
{
    int at = start;
    for (const auto &s : spans) {
        if (s.offset != at)
            return false;
        at += s.size;
    }
    // The spans must also end exactly at end: the common layout ends at 8896 + 22 = 8918.
    return at == end;
}
} // namespace

static_assert(contiguous(SceneLayoutVelkor::COMMON_LAYOUT, 0, SceneLayoutVelkor::COMMON_SIZE));
static_assert(contiguous(SceneLayoutVelkor::PERFORMANCE_TAIL, SceneLayoutVelkor::COMMON_SIZE,
                         SceneLayoutVelkor::PERFORMANCE_SIZE));
static_assert(contiguous(SceneLayoutVelkor::CONFERENCE_TAIL, SceneLayoutVelkor::COMMON_SIZE,
                         SceneLayoutVelkor::CONFERENCE_SIZE));

std::span<const SceneModuleSpan> SceneLayoutVelkor::tail(bool isMeet)
{
    if (isMeet)
        return CONFERENCE_TAIL;
    return PERFORMANCE_TAIL;
}

SceneModuleSpan SceneLayoutVelkor::find(int module, bool isMeet)
{
    for (const auto &s : COMMON_LAYOUT)
        if (s.module == module)
            return s;
    for (const auto &s : tail(isMeet))
        if (s.module == module)
            return s;
    if (module == LIB_INDEX_MODULE)
        return {LIB_INDEX_MODULE, wholeSize(isMeet), LIB_INDEX_SIZE};
    // Size 0 at the end of the whole state marks a module the variant lacks, such as 25 on the
    // performance model.
    return {module, wholeSize(isMeet), 0};
}
