#include "constansVelkore/VelkorKColor.h"
