#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/PatchPageVelkor.h"
#include "routes16/home/system_set16/output_config/OutputConfigLogic.h"

#include <functional>

// Settings page: which signal feeds each of the 18 outputs. On the conference model it shows its
// conference variant in its place. The page redraws as a whole.
class OutputConfigPage : public PatchPageVelkor
{
    Q_OBJECT
public:
    static constexpr int kPlacesPerRow = 10;

    explicit OutputConfigPage(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    OutputConfigLogic *logic() const { return mLogic.get(); }

    // The rows both variants draw from `logic`: the two rows of output tiles and the four rows of
    // the source grid; `lockedOutput` and `lockedSource` say what is locked (nothing when empty).
    static QList<PatchBoardVelkor::Row> topRows(OutputConfigLogic *logic, const std::function<bool(int output)> &lockedOutput = {});
    static QList<PatchBoardVelkor::Row> sourceRows(OutputConfigLogic *logic, const std::function<bool(int source)> &lockedSource = {});

private:
    LogicBindingVelkor<OutputConfigLogic> mLogic;
};
