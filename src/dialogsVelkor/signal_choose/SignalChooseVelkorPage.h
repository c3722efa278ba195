#pragma once

#include "dialogsVelkor/signal_choose/SignalChooseVelkorLogic.h"
#include "platformVelkor/LogicBindingVelkor.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class InkCustomWidget;

// The key-in source picker: a rounded panel centred over the window with one cell per title,
// six to a row, the marked cell white with a black border. The panel keeps clear of its parent,
// the control that opened it. A tap marks the cell and reports it; the caller stores the choice
// and closes the picker. A tap outside the panel, Escape or back() close it without a report.
// It deletes itself once closed.
//
//   auto *d = new SignalChooseVelkorPage(cell, ChTitleVelkor::KEY_IN(), [this](int n) { pick(n); }, keyInBox);
//   d->open();
class SignalChooseVelkorPage : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kColumns = 6;

    SignalChooseVelkorPage(int mChooseIndex, QStringList mTitleList, std::function<void(int)> mCallBack,
                           QWidget *parent);
    ~SignalChooseVelkorPage() override;

    int mChooseIndex;
    const QStringList mTitleList;
    std::function<void(int)> mCallBack;

    // The picker as both editors open it from their key-in box (`context`): titles of
    // ChTitleVelkor::KEY_IN, `cell` marked; a pick hands the cell to onPick and then closes it.
    static SignalChooseVelkorPage *openKeyIn(QWidget *context, int cell, std::function<void(int)> onPick);

    InkCustomWidget *cell(int i) const { return mCells.value(i); }
    // Where the panel goes: centred over the parent's window, moved below (or above) the parent
    // where it would cover it.
    QRect panelGeometry() const;
    // A tap on cell n (also what the cells call).
    void chooseCell(int n);
    void back() { reject(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _rebuildCells();

    LogicBindingVelkor<SignalChooseVelkorLogic> mLogic;
    QList<InkCustomWidget *> mCells;
};
