#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/main/Main16Logic.h"

#include <QPointer>
#include <QWidget>
#include <array>

class ImageButtonVelkor;

// Page 6 of the home frame: a left bar of six layer buttons beside the one inner page shown
// (a layer page, or the channel editor, which takes the full width and hides the bar).
class Main16Page : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    static constexpr double kLeftBarWidth = 130; // design pixels

    explicit Main16Page(QWidget *parent = nullptr);
    ~Main16Page() override;

    Main16Logic *logic() const { return mLogic.get(); }
    QWidget *innerPage() const { return mInner; }
    QWidget *leftBar() const { return mLeftBar; }
    ImageButtonVelkor *layerButton(int position) const;

    bool onBackRequest() override { return mLogic->onBackRequest(); }

    static QWidget *createInnerPage(int position, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Makes the inner page shown the controller's position, on the next turn of the event loop.
    void _queueInnerSync();
    void _syncInner();
    void _rebuildLeftBar();
    void _layout();

    LogicBindingVelkor<Main16Logic> mLogic;
    QWidget *mLeftBar = nullptr;
    std::array<ImageButtonVelkor *, Main16Logic::kLayerCount> mButtons{};
    QPointer<QWidget> mInner;
    quint64 mSwitches = 0;
    quint64 mShownSwitch = 0;
    bool mSyncQueued = false;
};
