#pragma once

#include "routes16/home/system_set16/PatchConfigLogicVelkor.h"

// Controller of the output patch page: which signal feeds each of the 18 outputs (OUT1..OUT8,
// USB1..USB8, REC L, REC R). Sources 0..37 (aux, matrix, main, inputs, USB, player, Bluetooth),
// 38 None. The page redraws as a whole.
class OutputConfigLogic : public PatchConfigLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kSourceCount = 38;
    static constexpr int kNone = 38;
    // Grid positions 0..39: position p shows source p up to 37, 38 is empty space, 39 is None.
    static constexpr int kPositionCount = 40;
    static int sourceAtPosition(int position); // -1 for empty space and outside the grid
    // The outputs' own titles, in list order.
    static const QStringList &outputTitles();

    explicit OutputConfigLogic(QObject *parent = nullptr);

    static bool getMeetingDevice();

protected:
    std::span<int> entries() const override;
    int sourceCount() const override { return kSourceCount; }
    QString sourceTitle(int source) const override;
    int module() const override { return 9; }
    // The mixer takes single output entries with srcIndex 0.
    int singleSrcIndex(int) const override { return 0; }
    std::vector<int> defaultPatch() const override;
    QStringList redrawIds() const override { return {}; }
};
