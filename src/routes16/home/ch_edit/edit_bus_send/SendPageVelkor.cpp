#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"
#include "routes16/home/ch_edit/edit_in_patch/EditPageTitleVelkor.h"

#include <QStackedLayout>
#include <QVBoxLayout>

SendPageVelkor::SendPageVelkor(QString titleKey, Access access, QWidget *parent)
    : QWidget(parent), mTitleKey(std::move(titleKey)), mAccess(std::move(access))
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    mTitle = new EditPageTitleVelkor(this);
    root->addWidget(mTitle);

    auto *bodyHost = new QWidget(this);
    mBody = new QStackedLayout(bodyHost);
    mEmpty = new NotSupportedBarVelkor(bodyHost);
    mRow = new SendColumnsRowVelkor(bodyHost);
    for (int i = 0; i < mAccess.count; ++i) {
        const QColor shade = i % 2 == 1 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors();
        mRow->addColumn(new SendColumnVelkor(shade,
                                             {.onSwitch = [this, i] { mAccess.onSwitch(i); },
                                              .onTapPoint = [this, i] { mAccess.onTapPoint(i); },
                                              .onDoubleTap = [this, i] { mAccess.onDoubleTap(i); },
                                              .onLevel = [this, i](double p) { mAccess.onLevel(i, p); }}));
    }
    mColumns = mRow->columns();
    mBody->addWidget(mEmpty);
    mBody->addWidget(mRow);
    root->addWidget(bodyHost, 1);
}

void SendPageVelkor::refresh()
{
    mTitle->setText(trVelkor(mTitleKey));
    if (!mAccess.enabled()) {
        mBody->setCurrentWidget(mEmpty);
        return;
    }
    mBody->setCurrentWidget(mRow);
    for (int i = 0; i < mColumns.size(); ++i) {
        SendColumnVelkor *c = mColumns.at(i);
        const bool shown = mAccess.shown(i);
        c->setVisible(shown);
        if (shown)
            c->setState(mAccess.title(i), mAccess.on(i), mAccess.afl(i), mAccess.gainText(i), mAccess.gainPro(i));
    }
}
