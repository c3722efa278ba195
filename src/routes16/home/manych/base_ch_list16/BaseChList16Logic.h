#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "widgets/ClockVelkor.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

// Controller behind one layer page of nine channel strips. It keeps no copy of mixer data: every
// query reads the slot's channel fresh from the mixer state, every action writes it there and
// queues the frame. The page's selected slot lives in the mixer state too, so it outlives the
// controller; only the last tap time (for the double tap) is held here.
class BaseChList16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kSlots = 9;
    // Two taps on one strip closer than this open the channel editor.
    static constexpr qint64 kDoubleTapMicros = 300'000;
    static inline const QString levelId = QStringLiteral("level");
    static QString itemId(int slot) { return QStringLiteral("item%1").arg(slot); }

    explicit BaseChList16Logic(int pageIndex);
    ~BaseChList16Logic() override;

    int pageIndex() const { return mPageIndex; }
    int itemSel() const;
    void setItemSel(int slot);
    // The slot's channel id, 255 for an empty slot.
    int chId(int slot) const;

    // Double-tap time source, microseconds (a monotonic clock unless a test sets another).
    void setClock(ClockVelkor::Source clock) { mClock = std::move(clock); }

    // ---- queries ----
    bool getVisibilityItem(int slot) const;
    QString getGainStr(int slot) const;
    double getGainValue(int slot) const;
    bool getLeftLevelVisibility(int slot) const;
    bool getRightVisibility(int slot) const;
    double getLevelLeftProgress(int slot) const;
    double getLevelRightProgress(int slot) const;
    bool getMuteSate(int slot) const;
    bool getMonitorState(int slot) const;
    bool getMonitorVisibility(int slot) const;
    bool getSoundVisible(int slot) const;
    double getSoundValueByPosition(int slot) const;
    QString getIconPath(int slot) const;
    QString getChFixedTitle(int slot) const;
    QString getCustomizeChName(int slot) const;
    QColor getChBottomColor(int slot) const;

    // ---- actions ----
    void clickItem(int slot);
    void clickName(int slot);
    void clickMute(int slot);
    void clickMonitor(int slot);
    void setGainValue(int slot, double value);
    void setSoundValue(int slot, double value);

    // ---- redraws ----
    void updateByPosition(const QList<int> &positions);
    void refreshAllWidget();

    void onReady() override;
    void onSceneData() override { refreshAllWidget(); }
    void onClose() override;

protected:
    void _refreshLevelWidget();

private:
    const int mPageIndex;
    std::optional<EventBusUtilsVelkor::Subscription> mAllSub;
    std::optional<EventBusUtilsVelkor::Subscription> mLevelSub;
    std::optional<qint64> mLastTapTime;
    ClockVelkor::Source mClock = ClockVelkor::steady();
};
