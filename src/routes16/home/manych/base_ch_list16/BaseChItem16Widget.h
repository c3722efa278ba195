#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

class AdvancedVerticalVelkorSeekBar;
class BaseChList16Logic;
class ChLevelMeter16Widget;
class ChTitleSound16Page;
class ImageButtonVelkor;

// One channel strip of a layer page, top to bottom: gain readout, meters beside the fader, solo
// and mute buttons, title row with pan, name and icon. It holds no mixer values: every rebuild
// asks the controller. A tap anywhere on the strip outside its buttons and pan, the fader
// included, selects it (two quick taps open the channel editor); an empty slot shows only its
// frame and takes no taps.
class BaseChItem16Widget : public QWidget
{
    Q_OBJECT
public:
    BaseChItem16Widget(BaseChList16Logic *logic, int slot, QWidget *parent = nullptr);

    int slot() const { return mSlot; }
    // Reads everything again from the controller and repaints.
    void rebuild();
    // The meters only.
    void rebuildLevels();

    bool isSelectedFrame() const { return mSelectedFrame; }
    QString gainText() const { return mGainText; }
    QRectF gainRect() const { return mGainRect; }
    ChLevelMeter16Widget *leftMeter() const { return mLeftMeter; }
    ChLevelMeter16Widget *rightMeter() const { return mRightMeter; }
    AdvancedVerticalVelkorSeekBar *fader() const { return mFader; }
    ImageButtonVelkor *soloButton() const { return mSolo; }
    ImageButtonVelkor *muteButton() const { return mMute; }
    ChTitleSound16Page *titleRow() const { return mTitle; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _layout();
    void _tap();

    QPointer<BaseChList16Logic> mLogic;
    const int mSlot;
    bool mVisible = false;
    bool mSelectedFrame = false;
    bool mPressed = false;
    bool mFaderMoved = false; // the fader's present press has moved it
    QString mGainText;
    QRectF mGainRect;
    QRectF mFaderBox;
    ChLevelMeter16Widget *mLeftMeter = nullptr;
    ChLevelMeter16Widget *mRightMeter = nullptr;
    AdvancedVerticalVelkorSeekBar *mFader = nullptr;
    ImageButtonVelkor *mSolo = nullptr;
    ImageButtonVelkor *mMute = nullptr;
    ChTitleSound16Page *mTitle = nullptr;
};
