#pragma once

#include "routes16/home/ch_edit/EditBase16Logic.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class EqBaseModel;
class EqModelSingle;
class EqModelVelkor;
class XoverModelVelkor;
class QWidget;

// Controller of the parametric equaliser editor (module 3): the channel's four bands and its
// high-pass / low-pass filters. Every change is written into the mixer state, sent as the
// channel's EQ block (module 20) or filter pair (module 21), addressed by the channel in the
// offset, and copied to a linked partner in the model.
//
// Band list positions (also mSelectIndex and the graph's indexes): 0..3 the bands L, LM, HM, H,
// 4 the high-pass and 5 the low-pass filter, as far as the channel's kind has them.
//
// While the graph is dragged (mIsDrag) pushed mixer state does not redraw the page: the pointer
// wins; the next push after the drag does.
class EditEqOscilloscopeLogic : public EditBase16Logic
{
    Q_OBJECT
public:
    static inline const QString updateEmpty = QStringLiteral("updateEmpty");
    static inline const QString updateEqParame = QStringLiteral("updateEqParame");

    static constexpr int kModule = 3;
    static constexpr int kEqBlock = 20;
    static constexpr int kXoverBlock = 21;
    static constexpr int kHighPassIndex = 4;
    static constexpr int kLowPassIndex = 5;
    static constexpr int kQSteps = 31;
    // The gain a band can be given, in tenths of a dB + 200: -18..+18 dB.
    static constexpr int kGainMin = 20;
    static constexpr int kGainSpan = 360;
    static constexpr int kLowPassType = 3;

    // Opens the EQ preset library for a channel; set where the screens register.
    static inline std::function<void(QWidget *context, int chId)> sOpenLibDialog;

    EditEqOscilloscopeLogic();
    ~EditEqOscilloscopeLogic() override;

    int mSelectIndex = 0;
    bool mIsDrag = false;
    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;
    // The band-type button, under which the type list opens; set by the page.
    QPointer<QWidget> mEqTypeGK;

    int funModel() const override { return kModule; }
    void onChChange() override;
    void onReady() override;
    // Pushed blocks and loaded states redraw, never under a drag: the pointer wins.
    void onSceneData() override
    {
        if (!mIsDrag)
            update();
    }
    void onClose() override;

    // Fresh list of the bound channel's bands and filters, pointing into the mixer state.
    std::vector<EqBaseModel *> getAllEqBaseList() const;
    QString getCurrentLibName() const;
    void clickLib(QWidget *context);

    bool getEqSwitchState() const;
    void clickTotalSwitch();

    bool getEqType3Visibility() const;
    bool getEqType3State() const;
    void clickEqType3();

    bool getGainVisibility() const;
    QString getParameGainStr() const;
    QString getEqFreStr() const;
    bool getQVisibility() const;
    QString getEqQStr() const;
    double getEqQPro() const;
    void seekBarEqQ(double p);
    void clickParame(int which);

    // The type button: shown for bands 0..3, active on bands 0 and 3.
    bool getEqTypeVisibility() const;
    bool getEqTypeEnable() const;
    // Picture of the selected band's type; empty for a type outside 0..3.
    QString getEqTypeParam() const;
    // Types the list offers for the selected band, in type order.
    QList<int> getEqTypeOffers() const;
    void clickEqTypeExtend(QWidget *context);
    // A row of the type list was picked.
    void pickEqType(int type);

    bool getHighPassState() const;
    bool getHighPassEnable() const;
    void clickHighPass();
    bool getLowPassState() const;
    bool getLowPassEnable() const;
    void clickLowPass();

    void clickEqReset(QWidget *context);
    // The reset after its confirmation.
    void resetEq();

    // Report of the graph: a handle was touched or moved (finished false), or the gesture ended.
    void changeEqChange(int index, bool finished, bool isHLPF = false);

    // Texts of the parameter row.
    static QString freText(double hz);
    static QString qText(int q);
    // Gain in tenths of a dB + 200.
    static QString gainText(double gain);
    // Picture of a band type, following the shape the response engine draws for it.
    static QString typeIcon(int type);

private:
    bool _hasChannel() const;
    EqModelVelkor *_eq() const;
    // The selected band 0..3, or null when a filter (or nothing) is selected.
    EqModelSingle *_selectedBand() const;
    XoverModelVelkor *_xover(int which) const;
    // Send the block, copy to the partner (the order the action table gives).
    void _sendEqThenLink();
    void _linkThenSendEq();
    void _sendXoverThenLink();
    void _send(int module);
    static void _leftBarChange();
};
