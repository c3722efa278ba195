#include "routes16/home/system_set16/PatchConfigLogicVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>
#include <QWidget>

PatchConfigLogicVelkor::PatchConfigLogicVelkor(QObject *parent) : BaseLogicVelkor(parent) {}

void PatchConfigLogicVelkor::onReady()
{
    mSub = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        if (redrawsOn(e))
            redraw();
    });
}

void PatchConfigLogicVelkor::onClose()
{
    if (mSub) {
        eventBusVelkor().remove(*mSub);
        mSub.reset();
    }
}

bool PatchConfigLogicVelkor::redrawsOn(const BusEvent &event) const
{
    return dynamic_cast<const SceneDataEvent *>(&event) != nullptr;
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
    const auto held = heldSource(mSelectIndex);
    return held ? *held == source : source == noneSource();
}

void PatchConfigLogicVelkor::clickBottom(int source)
{
    if (source < 0 || source > noneSource())
        return;
    const std::span<int> list = entries();
    if (mSelectIndex < 0 || mSelectIndex >= int(list.size()))
        return;
    int &entry = list[size_t(mSelectIndex)];
    entry = (source == noneSource() || source == entry) ? kNoSource : source;
    sendEntry(mSelectIndex);
    redraw();
}

void PatchConfigLogicVelkor::clickDefaultConfig(QWidget *context)
{
    _confirm(context, QStringLiteral("resetDefaultInfoStr"), &PatchConfigLogicVelkor::runDefaultConfig);
}

void PatchConfigLogicVelkor::clickClearConfig(QWidget *context)
{
    _confirm(context, QStringLiteral("clearInfoStr"), &PatchConfigLogicVelkor::runClearConfig);
}

void PatchConfigLogicVelkor::_confirm(QWidget *context, const QString &key, void (PatchConfigLogicVelkor::*action)())
{
    // The page may go (and take its controller with it) while the question is open.
    QPointer<PatchConfigLogicVelkor> self(this);
    auto *dialog = new CanCelOkVelkorDialogPage(trVelkor(key), [self, action] {
        if (self && !self->isClosed())
            (self.data()->*action)();
    }, context);
    dialog->open();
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
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = i < values.size() ? values[i] : kNoSource;
    sendWhole();
    redraw();
}

void PatchConfigLogicVelkor::sendWhole()
{
    velkorDataManger().mMessagePack.sendSceneData(0, module(), kNoSource);
}

void PatchConfigLogicVelkor::sendEntry(int index)
{
    velkorDataManger().mMessagePack.sendSceneData(singleSrcIndex(index), module(), index);
}
