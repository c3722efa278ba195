#pragma once

#include "modelsVelkor/GeqModelSingle.h"
#include "routes16/home/ch_edit/EditBase16Logic.h"

#include <QString>

#include <functional>

class FilterVelkor;
class GeqModelSingle;
class QWidget;

// Controller of the graphic equaliser editor (module 9, AUX1..AUX6 and MAIN L/R): 31 band
// gains, the switch, the reset, the MAIN L/R link, and the 8-band window that couples the
// graph with the scrolling band list. Gain, switch and reset send the equaliser's 63 bytes
// (module 19, offset = GEQ index, channel 0); the link sends its one byte (offset 8) with the
// bound channel.
//
// The band list reports its scrolling here; the snap after a scroll runs on an injectable
// timer and moves the list through mListScrollTo, which the page sets.
class EditGeqLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static constexpr int kModule = 9;
    static constexpr int kGeqBlock = 19;
    static constexpr int kLinkOffset = 8;
    static constexpr int kBands = 31;
    static constexpr int kWindowBands = 8;
    static constexpr int kMaxWindowStart = kBands - kWindowBands; // 23
    static constexpr int kGainSteps = GeqModelSingle::MAX_GAIN;
    static constexpr double kBandColumnDesignWidth = 118;
    static constexpr int kSnapDelayMs = 50;
    static constexpr int kSnapAnimationMs = 300;

    // Runs `call` after delayMs on the event loop; tests replace it to drive time by hand.
    using Defer = std::function<void(int delayMs, std::function<void()> call)>;
    // Moves the band list to a scroll offset (pixels), animated linearly over durationMs (0: at once).
    using ListScrollTo = std::function<void(double offset, int durationMs)>;

    // A scroll notification of the band list: its offset in pixels, and whether scrolling ended.
    struct ScrollNotification
    {
        enum Kind { Update, End };
        Kind kind = Update;
        double offset = 0;
    };

    // Opens the GEQ preset library for a channel; set where the screens register.
    static inline std::function<void(QWidget *context, int chId)> sOpenLibDialog;

    EditGeqLogic();
    ~EditGeqLogic() override;

    int mSelIndex = 0;
    bool mIsSelDragging = false;
    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;
    ListScrollTo mListScrollTo;

    int funModel() const override { return kModule; }
    void onChChange() override;
    void onReady() override;
    void onClose() override;
    void setDefer(Defer defer);

    // The equaliser of the bound channel: 0..5 AUX1..AUX6, 6 MAIN L, 7 MAIN R; -1 when the
    // module does not apply.
    int geqIndex() const;
    // Its response filter set for the graph, or null.
    FilterVelkor *getGeqFilter() const;

    bool getGeqSwitchState() const;
    bool getGeqLinkState() const;
    bool getMainGeqLState() const;
    bool getMainGeqRState() const;
    // MAIN shows the L / link / R buttons.
    bool isMainChannel() const { return mFunctionEnable && (mChId == 24 || mChId == 25); }
    double getGeqGain(int band) const;
    QString getGeqGainStr(int band) const;
    void setGeqGanPro(int band, double p);
    void clickGeqeSwitch();
    void clickGeqReset(QWidget *context);
    void clickGeqLink(QWidget *context);
    // The confirmed reset and link toggle.
    void resetGeq();
    void toggleGeqLink();
    void clickLeft();
    void clickRight();
    void clickLib(QWidget *context);
    QString getCurrentLibName() const;

    // Always handled (true).
    bool listViewNotification(const ScrollNotification &notification);
    void changeSelIndex(int start, bool dragging);

    // Width of a band column in pixels, and the window start of a list offset, held to 0..23.
    static double bandColumnWidth();
    static int windowStartOf(double offset);
    // (g - 150) / 10 with one decimal.
    static QString gainText(int gain);

private:
    GeqModelSingle *_geq() const;
    void _sendGeq();
    void _changeMain(int chId);

    Defer mDefer;
};
