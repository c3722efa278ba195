#include "routes16/home/ch_edit/edit_fx_set/edge/EdgeLogic.h"

#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusLogic.h"
#include "velkorManger/DataMangerVelkor.h"

EdgeLogic::EdgeLogic()
    : EffectPageLogicVelkor(ChorusLogic::columnsOf([](int bus) -> ChorusModelVelkor & {
                                return velkorDataManger().mEffectList[std::size_t(bus)].mEdge;
                            },
                                                   QStringLiteral("Hz"), QStringLiteral("effWaveformStr")),
                            {.sendOnFinish = false})
{
}
