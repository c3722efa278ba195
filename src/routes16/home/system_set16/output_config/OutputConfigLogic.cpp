/*
 * Supplies the output-specific parts of the shared patch logic: entries from mOutputPatchList,
 * titles from OUTPUT_BOTTOM_TITLE, module 9, and an identity default patch. sourceAtPosition turns
 * a source-grid position into a source, leaving a gap before None.
 */
#include "routes16/home/system_set16/output_config/OutputConfigLogic.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

OutputConfigLogic::OutputConfigLogic(QObject *parent) : PatchConfigLogicVelkor(parent) {}

int OutputConfigLogic::sourceAtPosition(int position)
{
    // Traced: 5 gives 5, 38 gives -1 (the gap), 39 gives kNone (38), and 40 or -1 give -1.
    if (position < 0 || position >= kPositionCount || position == 38)
        return -1;
    return position == 39 ? kNone : position;
}

const QStringList &OutputConfigLogic::outputTitles()
{
    static const QStringList titles = {
        QStringLiteral("OUT1"), QStringLiteral("OUT2"), QStringLiteral("OUT3"), QStringLiteral("OUT4"),
        QStringLiteral("OUT5"), QStringLiteral("OUT6"), QStringLiteral("OUT7"), QStringLiteral("OUT8"),
        QStringLiteral("USB1"), QStringLiteral("USB2"), QStringLiteral("USB3"), QStringLiteral("USB4"),
        QStringLiteral("USB5"), QStringLiteral("USB6"), QStringLiteral("USB7"), QStringLiteral("USB8"),
        QStringLiteral("REC L"), QStringLiteral("REC R"),
    };
    return titles;
}

bool OutputConfigLogic::getMeetingDevice()
{
    // Static, so the page can check the device before it builds either variant.
    return velkorDataManger().getDeviceIsMeet();
}

std::span<int> OutputConfigLogic::entries() const
{
    // A span over the data manager's vector, so writes through it change the shared patch list
    // itself.
    return velkorDataManger().mOutputPatchList;
}

QString OutputConfigLogic::sourceTitle(int source) const
{
    const QStringList &titles = DataConstantVelkor::OUTPUT_BOTTOM_TITLE();
    // A source outside the title list, a negative one for example, gets an empty title.
    return source >= 0 && source < titles.size() ? titles.at(source) : QString();
}

std::vector<int> OutputConfigLogic::defaultPatch() const
{
    // Output i on source i: aux and matrix to OUT1..8, MAIN and IN 1..6 to USB, IN 7/8 to REC.
    std::vector<int> values(velkorDataManger().mOutputPatchList.size());
    // Each entry gets its own index, so entry i patches source i.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int(i);
    return values;
}
