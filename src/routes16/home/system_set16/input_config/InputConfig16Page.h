#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/PatchPageVelkor.h"
#include "routes16/home/system_set16/input_config/InputConfig16Logic.h"

#include <functional>

// Settings page: which source feeds each of the 22 input channels. On the conference model it
// shows its conference variant in its place.
class InputConfig16Page : public PatchPageVelkor
{
    Q_OBJECT
public:
    static constexpr int kCellsPerRow = 11;
    static constexpr int kSourcesPerRow = 8;

    explicit InputConfig16Page(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    InputConfig16Logic *logic() const { return mLogic.get(); }

    // The rows both variants draw from `logic`: the two rows of input cells and the four rows of
    // the source grid; `locked` says which grid positions are locked (none when empty).
    static QList<PatchBoardVelkor::Row> topRows(InputConfig16Logic *logic);
    static QList<PatchBoardVelkor::Row> sourceRows(InputConfig16Logic *logic, const std::function<bool(int position)> &locked = {});

private:
    LogicBindingVelkor<InputConfig16Logic> mLogic;
};
