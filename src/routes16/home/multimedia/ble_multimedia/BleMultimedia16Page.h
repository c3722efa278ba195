#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Logic.h"

#include <QWidget>

class ImageButtonVelkor;
class MultimediaHeadingVelkor;
class MultimediaMetersVelkor;
class MultimediaSideLabelsVelkor;
class QLabel;

// The Bluetooth tab: the receiver's name and connection state at the left, its meters and the
// channels it feeds at the right, previous / play-pause / next below. On a conference mixer in
// sound-card mode a notice says the receiver is off and the buttons do nothing.
class BleMultimedia16Page : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kTransportHeight = 106; // design height units

    explicit BleMultimedia16Page(QWidget *parent = nullptr);
    ~BleMultimedia16Page() override;

    BleMultimedia16Logic *logic() const { return mLogic.get(); }
    QLabel *notice() const { return mNotice; }
    QLabel *nameLabel() const { return mName; }
    ImageButtonVelkor *stateButton() const { return mState; }
    ImageButtonVelkor *upperButton() const { return mUpper; }
    ImageButtonVelkor *playButton() const { return mPlay; }
    ImageButtonVelkor *nextButton() const { return mNext; }
    MultimediaMetersVelkor *meters() const { return mMeters; }
    MultimediaSideLabelsVelkor *sideLabels() const { return mLabels; }
    // The name is read only when the page is built, and again when its tab is tapped.
    void reloadName();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _updateInfo();
    void _updatePlay();
    void _layout();

    LogicBindingVelkor<BleMultimedia16Logic> mLogic;
    QLabel *mNotice = nullptr;
    QLabel *mNameTitle = nullptr;
    QLabel *mName = nullptr;
    QLabel *mStateTitle = nullptr;
    ImageButtonVelkor *mState = nullptr;
    MultimediaHeadingVelkor *mHeading = nullptr;
    MultimediaMetersVelkor *mMeters = nullptr;
    MultimediaSideLabelsVelkor *mLabels = nullptr;
    ImageButtonVelkor *mUpper = nullptr;
    ImageButtonVelkor *mPlay = nullptr;
    ImageButtonVelkor *mNext = nullptr;
};
