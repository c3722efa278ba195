#pragma once

#include <QWidget>
#include <functional>

class BordWhitBoxBarVelkor;
class InkCustomWidget;
class QLabel;
class SeekBarVlk;
class SoundSingle16Widget;

// One side (L or R) of the input patch page: the patched source's name, its signal lights,
// +48 V and polarity, and for an analogue input its gain with the gain slider. It only reports
// gestures; the page hands the controller's answers back with setState.
class InPatchColumnVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kWidth = 300;  // design units

    struct Calls
    {
        std::function<void()> onPhantom;
        std::function<void()> onPolarity;
        std::function<void(double)> onGain;  // every progress report and the finish of the slider
    };
    struct State
    {
        QString title;
        int lit = 0;
        bool phantomShown = false;
        bool phantomOn = false;
        bool polarityShown = true;
        bool polarityOn = false;
        bool gainShown = false;
        QString gainText;
        double gainPro = 0;
    };

    explicit InPatchColumnVelkor(Calls calls, QWidget *parent = nullptr);
    void setState(const State &state);

    QLabel *titleLabel() const { return mTitle; }
    SoundSingle16Widget *meter() const { return mMeter; }
    InkCustomWidget *phantomButton() const { return mPhantom; }
    InkCustomWidget *polarityButton() const { return mPolarity; }
    QWidget *gainRow() const { return mGainRow; }
    BordWhitBoxBarVelkor *gainBox() const { return mGainBox; }
    SeekBarVlk *gainSlider() const { return mGainSlider; }

private:
    QLabel *mTitle = nullptr;
    SoundSingle16Widget *mMeter = nullptr;
    InkCustomWidget *mPhantom = nullptr;
    InkCustomWidget *mPolarity = nullptr;
    QWidget *mGainRow = nullptr;
    QLabel *mGainLabel = nullptr;
    BordWhitBoxBarVelkor *mGainBox = nullptr;
    SeekBarVlk *mGainSlider = nullptr;
};
