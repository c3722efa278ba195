/*
 * Builds the equaliser library dialog on the controller taken for chId.
 */
#include "dialogsVelkor/eq_lib/EqLibPage.h"

EqLibPage::EqLibPage(int chId, QWidget *parent) : BaseLibPageVelkor(takeLogic<EqLibLogic>(chId), parent), mChId(chId) {}
