#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "modelsVelkor/even/TcpStateEvent.h"

#include <QPointer>

SetPageLogicVelkor::SetPageLogicVelkor(QObject *parent) : BaseLogicVelkor(parent) {}

void SetPageLogicVelkor::onReady()
{
    if (mSubscription)
        return;
    mSubscription = eventBusVelkor().onEventBus(this, [this](const BusEvent &e) {
        // A whole mixer state was loaded (connected, scene recalled): nothing names the modules
        // it changed, so the whole page redraws and never shows values the next tap won't act on.
        if (const auto *tcp = dynamic_cast<const TcpStateEvent *>(&e); tcp && tcp->isConnect)
            update();
        onBusEvent(e);
    });
}

void SetPageLogicVelkor::onClose()
{
    if (mSubscription)
        eventBusVelkor().remove(mSubscription);
    mSubscription = 0;
}

CanCelOkVelkorDialogPage *SetPageLogicVelkor::confirm(QWidget *context, const QString &questionKey, std::function<void()> action)
{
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
