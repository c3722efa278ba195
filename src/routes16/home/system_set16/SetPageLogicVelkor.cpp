/*
 * Holds the controller's single bus subscription and opens guarded Cancel/OK dialogs.
 */
#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"

#include <QPointer>

SetPageLogicVelkor::SetPageLogicVelkor(QObject *parent) : BaseLogicVelkor(parent) {}

void SetPageLogicVelkor::onReady()
{
    // A second onReady keeps the existing subscription, so each event reaches onBusEvent once.
    if (mSubscription)
        return;
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) { onBusEvent(e); });
}

void SetPageLogicVelkor::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(mSubscription);
    // Reset to 0, so isListening reads false and a later onReady subscribes again.
    mSubscription = 0;
}

CanCelOkVelkorDialogPage *SetPageLogicVelkor::confirm(QWidget *context, const QString &questionKey, std::function<void()> action)
{
    // The guard and the isClosed check make OK do nothing once the controller is deleted or
    // closed.
    QPointer<SetPageLogicVelkor> self(this);
    auto *dialog = new CanCelOkVelkorDialogPage(
        trVelkor(questionKey),
        [self, run = std::move(action)] {
            if (self && !self->isClosed() && run)
                run();
        },
        context);
    dialog->open();
    return dialog;
}
