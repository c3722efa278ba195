/*
 * Builds the noise gate library dialog on the controller taken for chId.
 */
#include "dialogsVelkor/noise_gate_lib/NoiseGateLibPage.h"

NoiseGateLibPage::NoiseGateLibPage(int chId, QWidget *parent) : BaseLibPageVelkor(takeLogic<NoiseGateLibLogic>(chId), parent), mChId(chId) {}
