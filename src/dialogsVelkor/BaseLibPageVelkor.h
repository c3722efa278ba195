#pragma once

#include "dialogsVelkor/BaseLibLogicVelkor.h"
#include "dialogsVelkor/VelkorBoxDialog.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "widgets/RowListVelkor.h"

#include <QList>
#include <QPointer>
#include <array>

class ImageButtonVelkor;
class QScrollArea;

// A preset library dialog: a white panel of 90 % of the window with the list (header row with
// the select-all tick, one row per preset), Delete, New and Rename on the right and Load, Save,
// Reset Preset and Exit along the bottom. Hosts call open(): the link keeps running while it is
// shown. It takes its library's registered controller and removes it when it goes, which ends
// the controller's subscription.
class BaseLibPageVelkor : public VelkorBoxDialog
{
    Q_OBJECT
public:
    enum BottomButton { Load = 0, Save = 1, ResetPreset = 2, Exit = 3 };
    // The list's columns: number, tick box, name and date.
    enum Column { Number = 0, Tick, Name, Date };
    static constexpr double kPanelFraction = 0.9;
    static constexpr double kRightWidth = 130;
    static constexpr double kRightButtonHeight = 130;
    static constexpr double kBottomHeight = 70;
    static constexpr double kBottomButtonWidth = 200;
    static constexpr double kBottomButtonHeight = 60;

    ~BaseLibPageVelkor() override;

    // 70, 140, the rest and 250 design units: the date takes what its 19 characters need, the
    // name the rest, so a full 36-byte name shows whole wherever it can.
    static ListRowVelkor::Look listLook();

    BaseLibLogicVelkor *logic() const { return mLogic; }
    RowListVelkor *list() const { return mList; }
    ListRowVelkor *header() const { return mList->header(); }
    const QList<ListRowVelkor *> &rows() const { return mList->rows(); }
    QScrollArea *scrollArea() const { return mList->scrollArea(); }
    ImageButtonVelkor *rightButton(int index) const;
    ImageButtonVelkor *bottomButton(int index) const;

    // The library's controller, registered if none is, with the offset when one is given.
    template <class Logic>
    static Logic *takeLogic(std::optional<int> offset = std::nullopt)
    {
        Logic *logic = LogicRegistryVelkor::instance().findOrPut<Logic>();
        if (offset)
            logic->mOffset = *offset;
        return logic;
    }

    // Opens a channel library dialog over context for chId. Nothing opens while the mixer's
    // firmware offers no channel libraries (their buttons are hidden then).
    template <class Page>
    static Page *openForChannel(QWidget *context, int chId)
    {
        if (!channelLibrariesOffered())
            return nullptr;
        auto *page = new Page(chId, hostOf(context));
        page->open();
        return page;
    }
    static bool channelLibrariesOffered();
    // The window over which a dialog opened from `context` stays, whatever becomes of the page
    // that asked (editor pages are rebuilt).
    static QWidget *hostOf(QWidget *context);

protected:
    BaseLibPageVelkor(BaseLibLogicVelkor *logic, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _rebuild();
    void _layout();
    ListRowVelkor::View _rowView(int position) const;

    QPointer<BaseLibLogicVelkor> mLogic;
    RowListVelkor *mList = nullptr;
    std::array<ImageButtonVelkor *, 3> mRight{};
    std::array<ImageButtonVelkor *, 4> mBottom{};
};
