#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class AdvancedVerticalVelkorSeekBar;
class BordWhitBoxBarVelkor;
class ImageButtonVelkor;
class QLabel;

// One send of the send pages, seen from either end: the on button with the other end's name,
// the tap-point button (AFL or PFL, coloured only while the send is on), the level box (a double
// tap sets 0 dB) and the level fader with a red 0 dB mark. It only reports gestures; the host's
// controller decides and the host hands the new state back with setState.
class SendColumnVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kWidth = 112;  // design units

    struct Calls
    {
        std::function<void()> onSwitch;
        std::function<void()> onTapPoint;
        std::function<void()> onDoubleTap;
        std::function<void(double)> onLevel;  // every drag update of the fader
    };

    SendColumnVelkor(QColor background, Calls calls, QWidget *parent = nullptr);

    void setState(const QString &title, bool on, bool afl, const QString &gainText, double gainPro);

    ImageButtonVelkor *onButton() const { return mOn; }
    ImageButtonVelkor *tapButton() const { return mTap; }
    BordWhitBoxBarVelkor *levelBox() const { return mBox; }
    AdvancedVerticalVelkorSeekBar *fader() const { return mFader; }
    QLabel *zeroMark() const { return mZero; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _placeZeroMark();

    ImageButtonVelkor *mOn = nullptr;
    ImageButtonVelkor *mTap = nullptr;
    BordWhitBoxBarVelkor *mBox = nullptr;
    AdvancedVerticalVelkorSeekBar *mFader = nullptr;
    QLabel *mZero = nullptr;
};
