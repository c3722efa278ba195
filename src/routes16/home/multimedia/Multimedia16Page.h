#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/multimedia/Multimedia16Logic.h"

#include <QPointer>
#include <QWidget>

class ImageButtonVelkor;

// Home page 0: the title bar with the USB and Bluetooth tabs and the close button, and below it
// the page of the selected tab. Only the tab shown exists: switching tabs disposes the old page
// (and its controller) and builds the new one afresh.
class Multimedia16Page : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    static constexpr double kTitleHeight = 80; // design height units

    explicit Multimedia16Page(QWidget *parent = nullptr);
    ~Multimedia16Page() override;

    Multimedia16Logic *logic() const { return mLogic.get(); }
    ImageButtonVelkor *usbTab() const { return mUsbTab; }
    ImageButtonVelkor *bleTab() const { return mBleTab; }
    ImageButtonVelkor *closeButton() const { return mClose; }
    QWidget *tabPage() const { return mTabPage; }

    // Back leaves the frame, like the close button.
    bool onBackRequest() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _updateTopBar();
    void _layout();

    LogicBindingVelkor<Multimedia16Logic> mLogic;
    ImageButtonVelkor *mUsbTab = nullptr;
    ImageButtonVelkor *mBleTab = nullptr;
    ImageButtonVelkor *mClose = nullptr;
    QPointer<QWidget> mTabPage;
    bool mTabIsBle = false;
};
