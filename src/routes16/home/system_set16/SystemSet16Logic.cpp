/*
 * Maps the frame's page indexes to page kinds for each model variant and moves the shown page
 * index. The page list is built afresh on each call: four fixed kinds, the automatic mixer only
 * for the conference model, then the two layers and preferences, so index 0 always stays the grid.
 * onReady subscribes once to the event bus and resets to the grid when the model flag flips;
 * onClose drops that subscription.
 */
#include "routes16/home/system_set16/SystemSet16Logic.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

QList<SystemSet16Logic::Kind> SystemSet16Logic::pageKinds(bool isMeet)
{
    QList<Kind> kinds{Kind::InputConfig, Kind::OutputConfig, Kind::DcaGroup, Kind::MuteGroupConfig};
    if (isMeet)
        kinds.append(Kind::AutoMixer);
    kinds.append({Kind::Layer1, Kind::Layer2, Kind::Preference});
    return kinds;
}

std::optional<SystemSet16Logic::Kind> SystemSet16Logic::kindAt(int index, bool isMeet)
{
    const QList<Kind> kinds = pageKinds(isMeet);
    // Index 1 is the first kind: index 5 is AutoMixer when isMeet and Layer1 otherwise, and index
    // 8 exists only for the conference model, whose list has eight entries.
    if (index < 1 || index > kinds.size())
        return std::nullopt;
    return kinds.at(index - 1);
}

QString SystemSet16Logic::titleOf(Kind kind)
{
    switch (kind) {
    case Kind::InputConfig: return trVelkor(QStringLiteral("inputAStr"));
    case Kind::OutputConfig: return trVelkor(QStringLiteral("outputAStr"));
    case Kind::DcaGroup: return trVelkor(QStringLiteral("dcaGroupAStr"));
    case Kind::MuteGroupConfig: return trVelkor(QStringLiteral("muteGroyupAStr"));
    case Kind::AutoMixer: return trVelkor(QStringLiteral("autoMixerStr"));
    case Kind::Layer1: return trVelkor(QStringLiteral("customLayoutAStr")) + QLatin1Char('1');
    case Kind::Layer2: return trVelkor(QStringLiteral("customLayoutAStr")) + QLatin1Char('2');
    case Kind::Preference: return trVelkor(QStringLiteral("preferenceAStr"));
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

void SystemSet16Logic::onReady()
{
    // The flag is recorded on every call, so a second onReady refreshes it without subscribing
    // twice.
    mIsMeet = velkorDataManger().getDeviceIsMeet();
    if (mSubscription)
        return;
    // The model byte comes with the system block; whatever event follows it, the frame sees
    // the change there and rebuilds once.
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &) {
        const bool isMeet = velkorDataManger().getDeviceIsMeet();
        if (isMeet == mIsMeet)
            return;
        mIsMeet = isMeet;
        resetToGrid();
        update({updatePage});
    });
}

void SystemSet16Logic::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(mSubscription);
    mSubscription = 0;
}

void SystemSet16Logic::clickPagePosition(int position)
{
    const bool isMeet = velkorDataManger().getDeviceIsMeet();
    const auto kind = kindAt(position, isMeet);
    // Index 0 passes because kindAt gives no kind for it; an index past the variant's pages, or a
    // kind with no registered factory, is logged and dropped.
    if (position < 0 || position >= pageCount(isMeet) || (kind && !SystemSetPagesVelkor::hasPage(*kind))) {
        LogUtils16::w(QStringLiteral("settings frame: no page %1").arg(position));
        return;
    }
    mPageIndex = position;
    update({updatePage});
}
