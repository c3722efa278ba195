#include "dialogsVelkor/signal_choose/SignalChooseVelkorLogic.h"
