#pragma once

#include "modelsVelkor/effect/EffectModelVelkor.h"
#include "modelsVelkor/effect/meeting/EffectMeetingModel.h"
#include "platformVelkor/BaseLogicVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectColumnVelkor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Controller of an effect parameter page: the columns of one effect of an FX bus (22 FX1, 23
// FX2). A slider report or a choice writes the integer into the bus's effect block in the mixer
// state and sends the whole block (module 24, offset 0 or 1); every change redraws the page.
// The subclasses only describe their columns.
class EffectPageLogicVelkor : public BaseLogicVelkor
{
    Q_OBJECT
public:
    struct Form
    {
        // Whether a slider's release sends as well (every page but chorus and flanger).
        bool sendOnFinish = true;
        // Whether a tap on any column closes every open list (wah); otherwise only a tap on a
        // slider column does, and a list column outside its header keeps its list as it was.
        bool tapClosesAllLists = false;
        // Width of the value boxes in design units; 0 fills the column.
        double valueBoxWidth = 0;
    };

    int mChId = 0;
    int mSelectIndex = 0;
    std::vector<bool> mTypeShowList; // one open flag per column

    void initDataCh(int ch);
    void clickItemBar(int index);
    // Opens or closes the list of column index (at most one list is open) and selects it.
    void clickTypeShowHide(int index);
    // Stores the choice, closes its list and sends; the selection stays where it was.
    void clickSingleType(int index, int value);
    void setSeekBarPro(int index, double x);
    // The slider's release: sends like a movement on the pages that send on release.
    void finishSeekBarPro(int index, double x);

    // Fraction of a slider column (0 for any other index or before a bus is set); a stored value
    // outside the column's range sits at the nearer end, and its text reads that end too.
    double getSeekBarPro(int index) const;
    QString getSeekBarStr(int index) const;
    // Text of the current choice; "" for a column without a list or a stored index the list
    // does not have.
    QString getTypeStr(int index) const;
    bool getTypeState(int index, int value) const;

    QStringList mTitle() const;
    QStringList mType(int index) const;

    int columnCount() const { return int(mColumns.size()); }
    const EffectColumnVelkor &column(int index) const { return mColumns[std::size_t(index)]; }
    bool isListColumn(int index) const;
    const Form &form() const { return mForm; }

    // The bus (0 FX1, 1 FX2) of mChId; -1 while no FX bus is set.
    int bus() const;

    // Slider conversions of a column: the editors' slider rule over the column's scale, then
    // its step and offset, so a stored value shown as its fraction converts back to itself.
    static int storedFromPro(const EffectColumnVelkor &c, double x);
    static double proFromStored(const EffectColumnVelkor &c, int v);
    // The stored value as the column shows it: at the nearer end of its range when outside.
    static int shownStored(const EffectColumnVelkor &c, int v);

    // Value texts: "v" followed by unit; (v − centre) / divisor with `decimals` decimals
    // followed by unit.
    static std::function<QString(int)> plainText(const QString &unit = {});
    static std::function<QString(int)> scaledText(int centre, int divisor, int decimals, const QString &unit = {});

    // The bus's block in the mixer state: performance (100 bytes) or conference (60 bytes).
    static EffectModelVelkor &performanceBlock(int bus);
    static EffectMeetingModel &conferenceBlock(int bus);
    // The integer m of the effect `sub` in a bus's block.
    template <class Sub, class Owner>
    static std::function<int &(int)> field(Sub EffectModelVelkor::*sub, int Owner::*m)
    {
        return [sub, m](int bus) -> int & { return performanceBlock(bus).*sub.*m; };
    }
    template <class Sub, class Owner>
    static std::function<int &(int)> field(Sub EffectMeetingModel::*sub, int Owner::*m)
    {
        return [sub, m](int bus) -> int & { return conferenceBlock(bus).*sub.*m; };
    }

protected:
    EffectPageLogicVelkor(std::vector<EffectColumnVelkor> columns, Form form);

private:
    bool _validColumn(int index) const { return index >= 0 && index < columnCount(); }
    bool _isSlider(int index) const;
    void _send();

    std::vector<EffectColumnVelkor> mColumns;
    Form mForm;
};
