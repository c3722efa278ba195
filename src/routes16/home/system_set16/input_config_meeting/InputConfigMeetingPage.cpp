/*
 * Draws the conference input patch board with the shared row builders. It passes the lock rule so
 * that locked positions show as locked, and adds the mode pair in the middle row, which forwards
 * taps to the logic.
 */
#include "routes16/home/system_set16/input_config_meeting/InputConfigMeetingPage.h"

#include "routes16/home/system_set16/input_config/InputConfig16Page.h"

#include <QPointer>

InputConfigMeetingPage::InputConfigMeetingPage(PageSwitch onPageSwitchCall, QWidget *parent)
    : PatchPageVelkor(QStringLiteral("inputPatchStr"), std::move(onPageSwitchCall), parent)
{
    InputConfigMeetingLogic *logic = mLogic.get();
    // The mode callback is kept by the board and may outlive the logic. The QPointer turns a tap
    // after the logic is gone into a no-op instead of a call on a freed object.
    QPointer<InputConfigMeetingLogic> guard(logic);
    drawBoard(logic, QStringLiteral("physicalInputStr"),
              {.top = [logic] { return InputConfig16Page::topRows(logic); },
               .sources = [logic] { return InputConfig16Page::sourceRows(logic, &InputConfigMeetingLogic::getLockBt); },
               .middle = [guard] {
                   return PatchBoardVelkor::soundCardPair([guard](int mode) {
                       if (guard)
                           guard->clickSoundCard(mode);
                   });
               }},
              InputConfig16Logic::updateTopBar(), InputConfig16Logic::updateBottomBar());
    relayout();
}
