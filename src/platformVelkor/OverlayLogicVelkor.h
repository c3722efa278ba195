#pragma once

#include "platformVelkor/TimeSourceVelkor.h"

#include <QObject>
#include <QString>

// The busy and message overlay: a busy indicator with a status text, and info, success, error
// and plain messages. It shows one thing at a time: whatever is shown replaces what was showing,
// and dismiss() hides whatever shows. A message hides itself after its duration; the busy
// indicator stays until it is replaced or dismissed. It never takes input (see OverlayViewVelkor).
class OverlayLogicVelkor : public QObject
{
    Q_OBJECT
public:
    enum class Kind { None, Busy, Info, Success, Error, Toast };
    enum class Position { Center, Top };

    struct Item
    {
        Kind kind = Kind::None;
        QString text;
        int durationMs = 0; // 0 for the busy indicator, which stays
        Position position = Position::Center;
    };

    static constexpr int kInfoMs = 2000;
    static constexpr int kSuccessMs = 2000;
    static constexpr int kErrorMs = 2000;
    static constexpr int kToastMs = 2000;

    // With no time source the current one (TimeSourceVelkor::current()) is used at each show.
    explicit OverlayLogicVelkor(TimeSourceVelkor *time = nullptr, QObject *parent = nullptr);
    ~OverlayLogicVelkor() override;

    // The application's overlay.
    static OverlayLogicVelkor &instance();

    void showBusy(const QString &status = {});
    void showInfo(const QString &text, int durationMs = kInfoMs);
    void showSuccess(const QString &text, int durationMs = kSuccessMs);
    void showError(const QString &text, int durationMs = kErrorMs);
    void showToast(const QString &text, int durationMs = kToastMs, Position position = Position::Center);
    void dismiss();

    bool isShowing() const { return mItem.kind != Kind::None; }
    const Item &current() const { return mItem; }

signals:
    void changed();

private:
    void _show(Item item);
    void _stopTimer();

    TimeSourceVelkor *mFixedTime = nullptr;
    TimeSourceVelkor *mTimerSource = nullptr;
    TimeSourceVelkor::TimerId mTimer = 0;
    quint64 mGeneration = 0;
    Item mItem;
};
