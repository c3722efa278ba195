#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqLogic.h"

#include <QList>
#include <QWidget>

class AdvancedVerticalVelkorSeekBar;
class EditLibAreaVelkor;
class EditOnOffRowVelkor;
class EditTitleBarVelkor;
class GeqGraphWidgetVlk;
class ImageButtonVelkor;
class NotSupportedBarVelkor;
class QLabel;
class QScrollArea;
class QTimer;
class QVariantAnimation;

// Page of the graphic equaliser editor (module 9): the title row (switch, MAIN L / link / R,
// reset, preset library), the response graph with its 8-band window, and the horizontally
// scrolling row of 31 band faders. Scrolling the row moves the graph's window; when scrolling
// stops (the scroll bar is released, or the offset has rested for kScrollIdleMs) the row
// snaps to a whole band.
class EditGeqPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kScrollIdleMs = 150;

    explicit EditGeqPage(QWidget *parent = nullptr);
    ~EditGeqPage() override;

    EditGeqLogic *logic() const { return mLogic.get(); }
    EditTitleBarVelkor *titleBar() const { return mTitleBar; }
    EditOnOffRowVelkor *switchRow() const { return mSwitchRow; }
    ImageButtonVelkor *leftButton() const { return mLeft; }
    ImageButtonVelkor *linkButton() const { return mLink; }
    ImageButtonVelkor *rightButton() const { return mRight; }
    ImageButtonVelkor *resetButton() const { return mReset; }
    EditLibAreaVelkor *libArea() const { return mLibArea; }
    NotSupportedBarVelkor *notSupported() const { return mNotSupported; }
    QWidget *controls() const { return mControls; }
    GeqGraphWidgetVlk *graph() const { return mGraph; }
    QScrollArea *bandList() const { return mList; }
    AdvancedVerticalVelkorSeekBar *fader(int band) const;
    QLabel *gainLabel(int band) const;
    // The idle time after which a resting scroll counts as ended; tests shorten it.
    void setScrollIdleMs(int ms);
    // No scroll waiting to count as ended and no snap under way: the row is at rest.
    bool isScrollAtRest() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Column
    {
        QWidget *box = nullptr;
        QLabel *gain = nullptr;
        AdvancedVerticalVelkorSeekBar *fader = nullptr;
        QLabel *label = nullptr;
    };

    void _getTopBar();
    void _getBody();
    void _rebuild();
    void _layout();
    void _scrollTo(double offset, int durationMs);
    void _scrollEnded();

    LogicBindingVelkor<EditGeqLogic> mLogic;
    EditTitleBarVelkor *mTitleBar = nullptr;
    EditOnOffRowVelkor *mSwitchRow = nullptr;
    QWidget *mMainGroup = nullptr;
    ImageButtonVelkor *mLeft = nullptr;
    ImageButtonVelkor *mLink = nullptr;
    ImageButtonVelkor *mRight = nullptr;
    ImageButtonVelkor *mReset = nullptr;
    EditLibAreaVelkor *mLibArea = nullptr;
    QWidget *mBody = nullptr;
    NotSupportedBarVelkor *mNotSupported = nullptr;
    QWidget *mControls = nullptr;
    GeqGraphWidgetVlk *mGraph = nullptr;
    QWidget *mScale = nullptr;
    QList<QLabel *> mScaleLabels;
    QScrollArea *mList = nullptr;
    QWidget *mListContent = nullptr;
    QList<Column> mColumns;
    QTimer *mScrollIdle = nullptr;
    QVariantAnimation *mSnap = nullptr;
    double mLaidColumnWidth = 0; // the band column width of the last layout
};
