#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <functional>

class BusEvent;
class CanCelOkVelkorDialogPage;
class QWidget;

// Base controller of the settings pages: once ready it listens to every event on the bus and
// hands each to onBusEvent (which redraws what the event touched); the subscription ends when the
// controller closes, so a page no longer shown gets nothing. Mixer-state data, a whole state
// loaded included, redraws the page as it does every controller (onSceneData).
class SetPageLogicVelkor : public BaseLogicVelkor
{
    Q_OBJECT
public:
    explicit SetPageLogicVelkor(QObject *parent = nullptr);

    void onReady() override;
    void onClose() override;
    bool isListening() const { return mSubscription != 0; }

    // Asks the question (a translation key) with Cancel and OK over `context`; only OK runs the
    // action, after the dialog has closed. Nothing runs when the controller is gone by then.
    // Returns the open dialog.
    CanCelOkVelkorDialogPage *confirm(QWidget *context, const QString &questionKey, std::function<void()> action);

protected:
    virtual void onBusEvent(const BusEvent &event) { Q_UNUSED(event); }

private:
    EventBusUtilsVelkor::Subscription mSubscription = 0;
};
