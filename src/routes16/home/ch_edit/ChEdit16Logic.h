#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class EqBaseModel;

// Controller of the channel editor frame: the edited channel, the selected module (one value for
// all channels, kept in the mixer state), the module controller bound to the channel, the
// effects view, the right strip's meters and the getters of the summary column's tiles. Every
// getter reads the mixer state afresh and copes with any value the mixer may have sent.
class ChEdit16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 13;
    static inline const QString updateLeftTabBar = QStringLiteral("updateLeftTabBar");
    static inline const QString updateRightTabBar = QStringLiteral("updateRightTabBar");
    // The summary column's meters alone: a meter frame carries nothing else the tiles show.
    static inline const QString updateLeftTabBarMeters = QStringLiteral("updateLeftTabBarMeters");

    ChEdit16Logic();

    int mChId = 0;
    int mChType = -1;
    int mChIndex = -1;
    std::optional<EventBusUtilsVelkor::Subscription> mEventSubscription;
    std::optional<EventBusUtilsVelkor::Subscription> mChChangeSubscription;
    // The page the page view shows (the frame's page controller).
    int mPageIndex = 0;
    bool mIsShowTabBar = true;

    void onReady() override;
    void onClose() override;
    // The summary column's tiles and the right strip follow the channels' state in place.
    void onSceneData() override { update({updateLeftTabBar, updateRightTabBar}); }

    void initChData(int chId);
    void setLogicCh(int module);
    void clickLeftTabBar(int module, bool isStorage = true);
    void clickEffectShowBt();
    void clickNameChangeLR();

    bool functionEnable(int module) const;
    // The module controller bound last (nullptr when the module has none registered).
    EditBase16Logic *boundLogic() const { return mBoundLogic; }

    // ---- right strip ----
    double getLRLevelPro(bool left) const;
    double getSoloLevelPro(bool left) const;

    // ---- effect types (also read by the effects racks) ----
    static QStringList FX_TYPE();
    bool getModeTypeSwitch(int type) const;
    bool getModeTypeSwitchMeeting(int type) const;

    // ---- summary column ----
    // The tiles present for the channel, top to bottom, without the label tile.
    std::vector<int> tileModules() const;
    struct TileDecoration
    {
        bool selected = false;
        double topRadius = 2;
        double bottomRadius = 2;
    };
    TileDecoration getLeftTabBarDecoration(int module) const;
    // A divider follows every tile but the feedback suppressor's.
    static bool hasDividerAfter(int module) { return module != 12; }

    // Input patch tile.
    int inputPatchSource() const;
    QString getInputPatchStr() const;
    bool isAGainBGain() const;
    double getInputPatchGainPro() const;
    QString getInputPatchGainStr() const;
    bool getPhantomPowerVis() const;
    bool getPhantomPowerState() const;
    bool getPolarityState() const;

    // Feedback suppressor tile.
    bool getFbaSwitch() const;

    // Parametric equaliser tile: the bands stay owned by the mixer state.
    bool getEqEnable() const;
    std::vector<EqBaseModel *> getAllEqBaseList() const;

    // Graphic equaliser tile; -1 when the channel has none.
    int getGeqIndex() const;
    std::array<int, 31> getGeqGainList() const;
    bool getGeqEnable() const;

    // Badge tiles.
    bool getNoiseGateEnable() const;
    QString getNoiseGateThresholdStr() const;
    double getNoiseGateRangPro() const;
    bool getCompressorEnable() const;
    QString getCompressorThresholdStr() const;
    double getCompressorThresholdPro() const;
    double getCompressorInputLevelPro() const;
    double getCompressorGRLevelPro() const;
    bool getAutoGainEnable() const;
    QString getAutoGainThresholdStr() const;
    double getAutoGainThresholdPro() const;
    double getAutoGainInputLevelPro() const;
    double getAutoGainGRLevelPro() const;
    bool getDelayEnable() const;
    bool getDelaySecondLineVis() const;
    QString getDelayValueStr(bool left) const;

    // Bus sends tile: rows 0..10 of the bus order ("F1", "F2", "A1".."A6", "M", "M1", "M2").
    static constexpr int kBusRows = 11;
    std::vector<int> busSendRows() const;
    static QString busSendName(int row);
    double getBusSendPro(int row) const;
    enum class BusImage { Normal, Green, Orange };
    BusImage getBusSendImage(int row) const;

    // Effects tile: the type cells of the current model and whether each is on.
    int fxCellCount() const;
    bool fxCellOn(int type) const;

    // Groups tile.
    bool getMuteGroupState(int group) const;
    bool getDcaGroupState(int dca) const;
    bool getDcaGroupVisibitilty() const;

    // Label tile.
    QColor getLabelColor() const;
    QString getCustomizeChName() const;
    QString getChTitleStr() const;
    QString getLabelIconPath() const;
    bool getSoundVisibiliy() const;
    double getSoundValueByPosition() const;

signals:
    // The page view is to show this page now (also after a channel switch to the same page).
    void pageChanged(int page);

private:
    void _onEvent(const BusEvent &event);
    int _dynSlot() const;

    QPointer<EditBase16Logic> mBoundLogic;
    // The bound controller while no page holds it (groups module, module without a page).
    QPointer<EditBase16Logic> mOrphanLogic;
};
