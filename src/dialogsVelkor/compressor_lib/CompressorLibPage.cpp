/*
 * Builds the compressor library dialog on the controller taken for chId.
 */
#include "dialogsVelkor/compressor_lib/CompressorLibPage.h"

CompressorLibPage::CompressorLibPage(int chId, QWidget *parent) : BaseLibPageVelkor(takeLogic<CompressorLibLogic>(chId), parent), mChId(chId) {}
