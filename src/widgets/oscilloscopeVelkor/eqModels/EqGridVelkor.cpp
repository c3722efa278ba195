/*
 * Snaps a frequency to the nearest point of an ascending grid by binary search.
 */
#include "widgets/oscilloscopeVelkor/eqModels/EqGridVelkor.h"

#include <algorithm>
#include <cmath>

int EqGridVelkor::nearestIndex(std::span<const double> grid, double f, int whenAbove)
{
    if (grid.empty() || std::isnan(f))
        return whenAbove;
    const auto it = std::lower_bound(grid.begin(), grid.end(), f);
    if (it == grid.end())
        return whenAbove;
    const auto i = int(it - grid.begin());
    if (i == 0)
        return 0;
    const double below = f - grid[i - 1];
    const double above = grid[i] - f;
    // The strict < sends ties upward. On the display grid, 21 Hz gives index 1, because 21.2 Hz is
    // 0.2 away and 20 Hz is 1 away.
    return below < above ? i - 1 : i;
}
