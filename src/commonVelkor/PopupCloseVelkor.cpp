/*
 * Leaving a pop-up: each click posts a new BackMainEven on the event bus.
 */
#include "commonVelkor/PopupCloseVelkor.h"

#include "modelsVelkor/even/BackMainEven.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

void PopupCloseVelkor::clickCloseBt()
{
    eventBusVelkor().emitNew<BackMainEven>();
}
