#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QList>
#include <QString>
#include <optional>

// Controller of the input patch editor (module 1): for the edited input channel, the source it is
// patched to with that source's analogue gain, +48 V and polarity, the channel's digital gain,
// and their meters. A stereo input shows both halves: the L column addresses the pair's first
// channel and the R column its second, whichever half is bound. Every per-column operation takes
// the column flag (true = L). The patch itself is only read here.
class EditInPatchLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kModule = 1;
    static constexpr int kAnalogSteps = 64;
    static constexpr int kDigitalSteps = 48;
    static constexpr int kDigitalZero = 24;
    static constexpr int kLedCount = 5;
    static constexpr int kNoSource = -1;

    int funModel() const override { return kModule; }
    void initCh(int chId) override;
    void onChChange() override;
    void onReady() override;
    void onClose() override;

    // True while the bound channel is a stereo input (16..21); true before the first binding.
    bool mIsStereo = true;
    // The analogue sources one gain move carries along (see setLAGainPro).
    QList<int> mAGainList;

    // The channel id a column addresses, -1 for the R column of a mono channel or a channel that
    // is no input.
    int columnChId(bool isL) const;
    // The column's source 0..27, or kNoSource for an unpatched channel (255, 28 or any value
    // outside 0..27 as the mixer may report it) and for a column without a channel.
    int source(bool isL) const;

    QString getPtachTitleStr(bool isL) const;
    int getLrLevelPro(bool isL) const;
    bool getPhantomPowerVis(bool isL) const;
    bool getPhantomPowerState(bool isL = true) const;
    void clickPhantomPower(bool isL = true);
    bool getLRPolarityVis() const;
    bool getLRPolarityState(bool isL) const;
    void clickLRPolarity(bool isL);
    double getAnalogGainPro(bool isL) const;
    QString getAnalogGainStr(bool isL) const;
    // Moves the column's analogue gain to `position` (0..1) and every analogue source coupled to
    // it through linked pairs and stereo inputs by the same amount, stopped short where the
    // lowest would pass 0 or the highest 64. Only the column's own source is sent.
    void setLAGainPro(double position, bool isL);
    // Completes mAGainList with every analogue source coupled to one already in it.
    void findAGainList();
    // The step of a move by `delta` that keeps every member of mAGainList within 0..1.
    double calculateStep(double delta) const;

    double getDGainLevelPro(bool isL) const;
    double getDigitalGainePro() const;
    void setDigitalGainPro(double position);
    QString getDigitalGainStr() const;

    // Lit segments of the source meter for a level byte (read as signed).
    static int ledSegments(int levelByte);
    // Digital gain step of a slider position (0..48).
    static int digitalStepFromPro(double position);

private:
    static bool _isAnalog(int source) { return source >= 0 && source < 16; }
    // The source of input channel ch, kNoSource when ch is no input or holds no valid source.
    static int _sourceOfCh(int ch);
    // Whole redraw and the summary tile's event, after every change.
    void _changed();

    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;
};
