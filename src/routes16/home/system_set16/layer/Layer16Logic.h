#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QString>
#include <QStringList>

class QWidget;
class CanCelOkVelkorDialogPage;

// Controller of a custom fader bank page: which channel stands in each of the nine strips of
// bank 1 (layer page 4) or bank 2 (layer page 5). Every change sends the whole layer page; the
// controller reads the layer table each time and keeps no copy of it.
class Layer16Logic : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kFirstBankPage = 4;
    static constexpr int kChoiceCount = 35;
    static constexpr int kModule = 7;

    // false: bank 1, true: bank 2.
    bool mIsSecondBank = false;
    // The selected strip slot 0..8; kept when the bank changes.
    int mSelectIndex = 0;

    // The layer page of the shown bank (4 or 5).
    int page() const { return kFirstBankPage + (mIsSecondBank ? 1 : 0); }

    // The captions of the 35 channel choices, in grid order.
    static QStringList mTitles();
    // The channel id of choice a; 255 for an index outside the grid.
    static int getChIdByIndex(int a);

    // The fixed name of the channel in slot n of the shown bank; "" for an empty slot or one
    // whose value names no channel.
    QString getChValue(int n) const;
    // Whether choice a stands in the selected slot (a stereo pair or MAIN also by its right id).
    bool getBottomBtState(int a) const;

    void clickSlot(int n);
    // Puts choice a in the selected slot, or empties the slot when it holds exactly that id.
    void clickBottomBt(int a);
    void clickTab();
    QString getFunTitleStr() const;

    // Asks "clearInfoStr" over `context`; only OK clears and sends. Returns the open dialog.
    CanCelOkVelkorDialogPage *clickClear(QWidget *context);
    // The clear itself: nine empty slots, sent, redrawn.
    void clearBank();

protected:
};
