/*
 * Builds the conference output patch page by reusing OutputConfigPage's row builders with the
 * meeting lock predicates, and adds the sound card pair as the board's middle row.
 */
#include "routes16/home/system_set16/output_config_meeting/OutputConfigMeetingPage.h"

#include "routes16/home/system_set16/output_config/OutputConfigPage.h"

#include <QPointer>

OutputConfigMeetingPage::OutputConfigMeetingPage(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("outputPatchStr"), std::move(onPageSwitchCall), parent)
{
    OutputConfigMeetingLogic *logic = mLogic.get();
    // The sound card click handler checks this guard, so a click after the logic is destroyed does
    // nothing.
    QPointer<OutputConfigMeetingLogic> guard(logic);
    drawBoard(logic, QStringLiteral("outputPatchSignalStr"),
              {.top = [logic] { return OutputConfigPage::topRows(logic, &OutputConfigMeetingLogic::getTopMettingLockBt); },
               .sources = [logic] { return OutputConfigPage::sourceRows(logic, &OutputConfigMeetingLogic::getBottomLockBt); },
               .middle = [guard] {
                   return PatchBoardVelkor::soundCardPair([guard](int mode) {
                       if (guard)
                           guard->clickSoundCard(mode);
                   });
               }});
    relayout();
}
