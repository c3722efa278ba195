#pragma once

#include "routes16/home/system_set16/PatchConfigLogicVelkor.h"

// Controller of the input patch page: which source feeds each of the 22 input channels
// (CH1..CH16, STIN 1L..STIN 3R). Sources 0..27 (IN1..IN16, USB 1..8, PB L/R, BT L/R), 28 None.
class InputConfig16Logic : public PatchConfigLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kSourceCount = 28;
    static constexpr int kNone = 28;
    // Grid positions 0..31: positions up to 25 show their own source, 29..31 show 26..28, and
    // 26..28 are empty space.
    static constexpr int kPositionCount = 32;
    static int sourceAtPosition(int position);  // -1 for empty space and outside the grid
    static int positionOfSource(int source);    // -1 outside 0..28

    explicit InputConfig16Logic(QObject *parent = nullptr);

    static QString updateTopBar() { return QStringLiteral("updateTopBar"); }
    static QString updateBottomBar() { return QStringLiteral("updateBottomBar"); }

protected:
    std::span<int> entries() const override;
    int sourceCount() const override { return kSourceCount; }
    QString sourceTitle(int source) const override;
    int module() const override { return 8; }
    int singleSrcIndex(int index) const override { return index; }
    std::vector<int> defaultPatch() const override;
    QStringList redrawIds() const override { return {updateTopBar(), updateBottomBar()}; }
};
