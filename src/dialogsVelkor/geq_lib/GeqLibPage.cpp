/*
 * Builds the graphic equaliser library dialog on the controller taken for chId.
 */
#include "dialogsVelkor/geq_lib/GeqLibPage.h"

GeqLibPage::GeqLibPage(int chId, QWidget *parent) : BaseLibPageVelkor(takeLogic<GeqLibLogic>(chId), parent), mChId(chId) {}
