#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QString>
#include <optional>

class MixerModelVelkor;

// Controller of the bus send editor (module 7): the edited channel's row of the send matrix, one
// cell per destination bus (FX1, FX2, AUX1..AUX6, MAIN, MATRX1, MATRX2 in that order), each with
// its on switch, tap point and level. Every change is written into the row, made consistent by
// the link synchronisation and sent as the whole row.
class EditBusSendLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kModule = 7;
    static constexpr int kDestCount = 11;

    int funModel() const override { return kModule; }
    void onChChange() override;
    void onReady() override;
    void onClose() override;

    // Whether destination `index` (0..10) is offered to a channel of kind `kind`: an input all
    // eleven, a stereo input or FX return AUX1..MATRX2, an aux MAIN and the matrices, MAIN the
    // matrices; other kinds none.
    static bool isDestinationShown(int kind, int index);
    // Send-matrix column of destination `index`, -1 outside 0..10.
    static int destinationColumn(int index);
    static QString destinationTitle(int index);
    bool isShown(int index) const { return isDestinationShown(mChType, index); }

    bool getBusSwitch(int index) const;
    bool getBusSourceImage(int index) const;
    double getBusGain(int index) const;
    QString getBusGainStr(int index) const;
    void setBusGanPro(int index, double position);
    void doubleClickGain(int index);
    void clickBusSource(int index);
    void clickBusSwitch(int index);

private:
    // The cell of destination `index` in the bound row; null for a destination this channel does
    // not offer, or a channel without a row.
    MixerModelVelkor *_cell(int index) const;
    void _setLevel(int index, int level);
    void _commit();

    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;
};
