#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class AdvancedVerticalVelkorSeekBar;
class BordWhitBoxBarVelkor;
class EffectChoiceRowVelkor;
class EffectColumnBoxVelkor;
class EffectListHeaderVelkor;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The form every effect parameter page shares: one row of columns, a slider column (title, value
// box, vertical slider) taking one share of the width and a list column (title, header, list
// while open) two. The form holds no values: each redraw of the controller reads the texts,
// fractions, selection and open lists afresh and updates the widgets in place.
class EffectParamFormVelkor : public QWidget
{
    Q_OBJECT
public:
    // Design sizes of the form.
    static constexpr double kValueBoxHeight = 50;
    static constexpr double kListBoxHeight = 300;
    static constexpr double kChoiceHeight = 40;

    struct Column
    {
        EffectColumnBoxVelkor *box = nullptr;
        QLabel *title = nullptr;
        BordWhitBoxBarVelkor *value = nullptr;          // slider columns
        AdvancedVerticalVelkorSeekBar *slider = nullptr; // slider columns
        EffectListHeaderVelkor *header = nullptr;        // list columns
        QScrollArea *list = nullptr;                     // list columns
        std::vector<EffectChoiceRowVelkor *> choices;   // list columns
    };

    ~EffectParamFormVelkor() override;

    // The rack hands the page its bus (22 FX1, 23 FX2); the page redraws with that bus's values.
    void initDataCh(int ch);
    int chId() const { return mChId; }
    EffectPageLogicVelkor *pageLogic() const { return mLogic; }
    int columnCount() const { return int(mColumns.size()); }
    const Column &column(int index) const { return mColumns[std::size_t(index)]; }

protected:
    // removeOnClose: the page's end removes its controller; the wah and tremolo pages keep
    // theirs for the whole run.
    EffectParamFormVelkor(EffectPageLogicVelkor *logic, bool removeOnClose, int chId, QWidget *parent);

private:
    void _getItamBar();
    // The column's layout with its title on top.
    QVBoxLayout *_titledColumn(Column &c, QWidget *box, double sideMargin);
    void _addSliderColumn(int index, QWidget *box);
    void _getTypeBar(int index, QWidget *box);
    void _getTypeItem(int index, Column &column);
    void _refresh();

    QPointer<EffectPageLogicVelkor> mLogic;
    bool mRemoveOnClose;
    int mChId;
    std::vector<Column> mColumns;
};
