#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the two effects racks share (module 8 of the channel editor, FX1 = 22 and FX2 = 23): the
// selected effect, change mode with the bus switch, the bus's mute and volume, the preset
// library button, and the redraws on channel changes and on mixer pushes. The performance and
// conference racks add their effects' on bytes and preset name.
class FxRackLogicVelkor : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kFunModel = 8;
    static constexpr int kEffectModule = 24;

    int funModel() const override { return kFunModel; }

    int mSelectIndex = 0;
    // Change mode (the channel editor's effect button): the top bar offers the bus switch, mute
    // and volume, and every binding records the bus as the current FX bus.
    bool mIsChangeMode = false;

    void initCh(int chId) override;
    void onReady() override;
    void onClose() override;
    void onChChange() override;

    void clickFxItem(int i);
    void clickModeTypeSwitch(int i);
    void clickChChange();

    bool getFxMute() const;
    void clickFxMute();
    double getFxGainPro() const;
    QString getFxGainStr() const;
    void setFxGain(double x);

    virtual int effectCount() const = 0;
    // Whether effect i of this rack's bus is on (its on byte holds 1).
    virtual bool getModeTypeSwitch(int i) const = 0;
    virtual QString getCurrentEffName() const = 0;
    // The bus (0 FX1, 1 FX2) of mChId; -1 for any other channel.
    int bus() const;

    // The preset library button: opens the effect library dialog for this bus (offset 0 FX1, 1
    // FX2) over context. The dialog plugs itself in here; without it the button does nothing.
    using LibraryOpener = std::function<void(QWidget *context, int offset)>;
    static void setLibraryOpener(LibraryOpener opener);
    void clickLib(QWidget *context);

protected:
    // Writes effect i's new on byte (0 or 1) with whatever the rack couples to it.
    virtual void _writeSwitch(int i, int value) = 0;

private:
    std::optional<EventBusUtilsVelkor::Subscription> mSubscription;
};
