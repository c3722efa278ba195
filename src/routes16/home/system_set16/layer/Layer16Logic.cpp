/*
 * Edits the two custom fader banks stored as layer pages 4 and 5 of the data manager's layer
 * table. Each of the 35 choice indexes maps to a caption and a channel id in one CHOICES entry, so
 * the caption and the id cannot drift apart. A tap changes the selected slot, the shown bank or
 * the slot's value. A clear fills the page with empty slots and sends it, and every change ends
 * with update() so the page redraws from the table.
 */
#include "routes16/home/system_set16/layer/Layer16Logic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

#include <array>

namespace {

// One grid cell: its caption and the channel id it writes into a slot.
struct Choice
{
    const char *caption;
    int chId;
};

// The grid of channel choices, in order. Stereo inputs and MAIN are chosen by their left id.
constexpr std::array<Choice, Layer16Logic::kChoiceCount> CHOICES{{
    {"CH 1", 0},    {"CH 2", 1},     {"CH 3", 2},     {"CH 4", 3},     {"CH 5", 4},
    {"CH 6", 5},    {"CH 7", 6},     {"CH 8", 7},     {"CH 9", 8},     {"CH 10", 9},
    {"CH 11", 10},  {"CH 12", 11},   {"CH 13", 12},   {"CH 14", 13},   {"CH 15", 14},
    {"CH 16", 15},  {"MONITOR", 34}, {"STIN 1", 16},  {"STIN 2", 18},  {"STIN 3", 20},
    {"FX 1", 22},   {"FX 2", 23},    {"AUX 1", 26},   {"AUX 2", 27},   {"AUX 3", 28},
    {"AUX 4", 29},  {"AUX 5", 30},   {"AUX 6", 31},   {"MATRIX 1", 32}, {"MATRIX 2", 33},
    {"MAIN", 24},   {"DCA 1", 35},   {"DCA 2", 36},   {"DCA 3", 37},   {"DCA 4", 38},
}};

// A pair chosen by its left id also lights for the right one.
bool hasRightSide(int chId) { return chId == 16 || chId == 18 || chId == 20 || chId == 24; }

} // namespace


QStringList Layer16Logic::mTitles()
{
    QStringList titles;
    for (const Choice &c : CHOICES)
        titles << QString::fromLatin1(c.caption);
    return titles;
}

int Layer16Logic::getChIdByIndex(int a)
{
    // An index outside the grid gives EMPTY_SLOT, the same value an empty slot holds.
    if (a < 0 || a >= kChoiceCount)
        return DataMangerVelkor::EMPTY_SLOT;
    return CHOICES[std::size_t(a)].chId;
}

QString Layer16Logic::getChValue(int n) const
{
    // The layer table reads a value outside 0..38 as an empty slot.
    const int ch = velkorDataManger().getBaseChIdByPageIndex(page(), n);
    if (ch == DataMangerVelkor::EMPTY_SLOT)
        return QString();
    return ChTitleVelkor::CH_FIXED_TITLE().value(ch);
}

bool Layer16Logic::getBottomBtState(int a) const
{
    if (a < 0 || a >= kChoiceCount)
        return false;
    const int id = getChIdByIndex(a);
    const int current = velkorDataManger().getBaseChIdByPageIndex(page(), mSelectIndex);
    // For example, STIN 1 (id 16) lights when the slot holds 16 or 17, and MAIN (24) also lights
    // for 25.
    return current == id || (hasRightSide(id) && current == id + 1);
}

void Layer16Logic::clickSlot(int n)
{
    // Taps outside LAYER_SLOTS leave the selection as it was.
    if (n < 0 || n >= DataMangerVelkor::LAYER_SLOTS)
        return;
    mSelectIndex = n;
    update();
}

void Layer16Logic::clickBottomBt(int a)
{
    if (a < 0 || a >= kChoiceCount) {
        LogUtils16::e(QStringLiteral("fader bank: no choice %1").arg(a));
        return;
    }
    const int id = getChIdByIndex(a);
    const int current = velkorDataManger().getBaseChIdByPageIndex(page(), mSelectIndex);
    // Only the very same id empties the slot; a right-hand id is replaced by its left one.
    const int value = current == id ? DataMangerVelkor::EMPTY_SLOT : id;
    velkorDataManger().setBaseChIdByPageIndex(page(), mSelectIndex, value, 0);
    update();
}

void Layer16Logic::clickTab()
{
    // The selected slot index is kept, so the same strip stays selected in the other bank.
    mIsSecondBank = !mIsSecondBank;
    update();
}

QString Layer16Logic::getFunTitleStr() const
{
    // The title ends in 1 or 2, matching the bank shown.
    return trVelkor(QStringLiteral("customLayoutAStr")) + (mIsSecondBank ? QStringLiteral("2") : QStringLiteral("1"));
}

CanCelOkVelkorDialogPage *Layer16Logic::clickClear(QWidget *context)
{
    // Returns the dialog so the caller can keep it. The clear runs only from its OK callback, on
    // the bank shown at that moment.
    return confirm(context, QStringLiteral("clearInfoStr"), [this] { clearBank(); });
}

void Layer16Logic::clearBank()
{
    DataMangerVelkor &data = velkorDataManger();
    data.mLayerList[std::size_t(page())].fill(DataMangerVelkor::EMPTY_SLOT);
    // The send follows the fill, so it goes out for the page that was just emptied.
    data.mMessagePack.sendSceneData(0, kModule, page());
    update();
}
