#include "routes16/home/multimedia/Multimedia16Logic.h"

#include "modelsVelkor/even/BackMainEven.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

void Multimedia16Logic::clickTopBar(int index)
{
    mSelectIndex = index;
    update({QStringLiteral("updateTopBar")});
}

void Multimedia16Logic::clickCloseBt()
{
    eventBusVelkor().emitNew<BackMainEven>();
}
