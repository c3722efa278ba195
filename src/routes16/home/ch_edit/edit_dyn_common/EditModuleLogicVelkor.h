#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"

#include <QString>
#include <optional>

class BusEvent;

// What the label, dynamics and delay editors share on top of the editor base: the subscription
// to every event taken in the ready hook (cancelled after the base close hook), the redraw on a
// pushed change or a loaded state and, for pages with meters, on every meter frame; and the
// commit of a block addressed by the channel (link copy, then send with channel 0 and the
// channel as offset, then redraw).
class EditModuleLogicVelkor : public EditBase16Logic
{
    Q_OBJECT
public:
    // A meter frame refreshes only the regions bound to this id (the meter panels, in place).
    static inline const QString meterId = QStringLiteral("meters");

    void onChChange() override { update(); }
    void onSceneData() override { onMixerChange(false); }
    void onReady() override;
    void onClose() override;

    // A level byte of a meter frame (read as a signed 8-bit number, dB = byte + 24) as a meter
    // position on the editors' scale.
    static double meterPro(int levelByte);
    static int signedLevel(int levelByte);

protected:
    explicit EditModuleLogicVelkor(bool followsMeters) : mFollowsMeters(followsMeters) {}

    // Called for a pushed change, a loaded state or (with meters) a meter frame; the default
    // redraws the whole view, or only the meters for a meter frame.
    virtual void onMixerChange(bool meterFrame);

    // DataMangerVelkor::checkChLink for the bound channel, then the block of `module` for it.
    void linkAndSend(int module);
    // linkAndSend, then a whole redraw.
    void commitBlock(int module);
    void fireLeftBarChange();

    // The name of the bound channel's current preset: row `row` of the current-preset table
    // holds its position in `list`; 255, or a position beyond the list, gives "".
    template <class List>
    QString presetName(int row, const List &list) const
    {
        const int v = _presetPosition(row);
        return v >= 0 && v < list.size() ? list.at(v).getNameStr() : QString();
    }

    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;

private:
    int _presetPosition(int row) const;

    bool mFollowsMeters;
};
