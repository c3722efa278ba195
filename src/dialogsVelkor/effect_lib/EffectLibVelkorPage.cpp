#include "dialogsVelkor/effect_lib/EffectLibVelkorPage.h"

EffectLibVelkorPage::EffectLibVelkorPage(QWidget *parent) : BaseLibPageVelkor(takeLogic<EffectLibVelkorLogic>(), parent) {}

EffectLibVelkorPage *EffectLibVelkorPage::openFor(QWidget *context, int offset)
{
    auto *page = new EffectLibVelkorPage(hostOf(context));
    // The registry keeps the page's controller: this sets the offset of the one the page uses.
    takeLogic<EffectLibVelkorLogic>(offset);
    page->open();
    return page;
}
