/*
 * Returns each palette colour as a new QColor made from a fixed ARGB value on every call, so no
 * colour state is kept between calls.
 */
#include "constansVelkore/VelkorKColor.h"

QColor VelkorKColor::itemTitleColors() { return QColor::fromRgba(0xFFD7DCE0); }
QColor VelkorKColor::itemSelColors() { return QColor::fromRgba(0xFFBDCEEE); }
QColor VelkorKColor::itemTwoColors() { return QColor::fromRgba(0xFFE1E8EE); }
QColor VelkorKColor::funBgColor() { return QColor::fromRgba(0xFFCBD1D6); }
QColor VelkorKColor::progressGreenColor() { return QColor::fromRgba(0xFF00C742); }
QColor VelkorKColor::progressOrangeColor() { return QColor::fromRgba(0xFFE67A2E); }
// The same value as entry 9 of the channel label colour list.
QColor VelkorKColor::selBorderColor() { return QColor::fromRgba(0xFF08C7C7); }
QColor VelkorKColor::scrollHandleColor() { return QColor::fromRgba(0xFF838998); }
