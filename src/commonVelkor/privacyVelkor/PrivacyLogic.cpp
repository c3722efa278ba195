#include "commonVelkor/privacyVelkor/PrivacyLogic.h"
