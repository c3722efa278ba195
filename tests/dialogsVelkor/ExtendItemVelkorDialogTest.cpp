/*
 * Tests the drop-down list that ExtendItemVelkorDialog::openBelow places under a trigger widget:
 * where it lands, how tall it is, scrolling past four rows, the order of callback and close on a
 * tap, closing without a choice, and the pure row layout from layoutRows. The fixture puts the
 * trigger inside a panel offset in the host window, so the expected position only comes out right
 * if the dialog maps the trigger through its parents. Each test opens through the fixture's
 * open(), which records every chosen index with whether the list was still showing.
 */
#include "dialogsVelkor/ExtendItemVelkorDialog.h"

#include "DialogTestSupport.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace dialogs_test;

namespace {

struct ListFixture : ::testing::Test
{
    HostWindow host;
    // Owned by the panel, which the host window owns; one test deletes it from inside the callback
    // and sets this to null.
    QWidget *trigger = nullptr;
    QList<int> chosen;
    QList<bool> visibleAtCall;
    QPointer<ExtendItemVelkorDialog> d;

    void SetUp() override
    {
        auto *panel = new QWidget(&host.window);
        panel->setGeometry(300, 100, 400, 400);
        trigger = new QWidget(panel);
        trigger->setGeometry(40, 60, 180, 50);
        panel->show();
        trigger->show();
    }
    void TearDown() override
    {
        if (d)
            d->back();
        settle();
    }

    // With no texts given, rows are named "Row 0" to "Row count-1", so the count and the list
    // length always agree.
    void open(int count, int selectIndex, QStringList texts = {})
    {
        if (texts.isEmpty())
            for (int i = 0; i < count; ++i)
                texts << QStringLiteral("Row %1").arg(i);
        d = ExtendItemVelkorDialog::openBelow(trigger, {.mTextList = texts,
                                                        .mOnSelect =
                                                            [this](int i) {
                                                                chosen << i;
                                                                visibleAtCall << (d && d->isVisible());
                                                            },
                                                        .mSelectIndex = selectIndex,
                                                        .mCount = count});
        QCoreApplication::processEvents();
    }

    // In the list widget's own coordinates, which scroll with it.
    QPoint rowCentre(int i) const { return d->rowLayout().rows.at(i).center().toPoint(); }
};

} // namespace

TEST_F(ListFixture, OpensUnderItsTriggerAsWideAsIt)
{
    open(2, 0);
    // The position is in host window coordinates: x 340 is the panel's 300 plus the trigger's 40,
    // and y 210 is 100 + 60 plus the trigger's height of 50.
    EXPECT_EQ(d->params().mPosition, QPointF(340, 210));
    EXPECT_EQ(d->params().mWidth, 180);
    EXPECT_EQ(d->params().mItemHeight, 50);
    const QPoint triggerBottomLeft = trigger->mapToGlobal(QPoint(0, trigger->height()));
    EXPECT_EQ(d->geometry().topLeft(), triggerBottomLeft);
    // Two rows of the trigger's height, the 2-unit lines around the current one, the 1-pixel
    // border above them and 10 units of margin below: no room for rows that are not there.
    EXPECT_EQ(d->size(), QSize(180, 2 * 50 + 2 * 2 + 1 + 10));
}

TEST_F(ListFixture, FourRowsVisibleTheRestScroll)
{
    open(6, 1);
    // Four rows of the trigger's height under the 1-pixel border, and 15 units below them.
    EXPECT_EQ(d->size(), QSize(180, 4 * 50 + 1 + 15));
    // The first four rows show at opening even though the selection is row 1.
    EXPECT_EQ(d->visibleRows(), (QList<int>{0, 1, 2, 3}));
    QScrollBar *bar = d->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Scrolled to the end, the window of four rows has moved down by two.
    EXPECT_EQ(d->visibleRows(), (QList<int>{2, 3, 4, 5}));
    // rowCentre is in the list widget's own coordinates, so the click lands on row 5 whatever the
    // scroll offset.
    click(d->listWidget(), rowCentre(5));
    settle();
    EXPECT_EQ(chosen, QList<int>{5});
}

TEST_F(ListFixture, RowTapCallsBackBeforeClosing)
{
    open(3, 2);
    click(d->listWidget(), rowCentre(1));
    settle();
    EXPECT_EQ(chosen, QList<int>{1});
    // The callback ran while the list was still visible.
    EXPECT_EQ(visibleAtCall, QList<bool>{true}) << "the list calls back first, then closes";
    // A second settle, because the close after the callback may be queued behind it.
    settle();
    EXPECT_TRUE(d.isNull());
    // A press that leaves its row before release chooses nothing.
    open(3, 0);
    QTest::mousePress(d->listWidget(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseRelease(d->listWidget(), Qt::LeftButton, {}, rowCentre(2));
    settle();
    // Still only the 1 from the first tap: pressing row 0 and releasing on row 2 added nothing.
    EXPECT_EQ(chosen, QList<int>{1});
}

TEST_F(ListFixture, EscapeAndBackCloseWithoutChoosing)
{
    open(3, 0);
    pressEscape(d);
    settle();
    EXPECT_TRUE(d.isNull());
    open(3, 0);
    d->back();
    settle();
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ListFixture, AHostThatTearsDownTheTriggerInItsCallbackIsSafe)
{
    // The host rebuilds its view on the choice, deleting the trigger and so the list.
    d = ExtendItemVelkorDialog::openBelow(trigger, {.mOnSelect = [this](int i) {
                                                        chosen << i;
                                                        delete trigger;
                                                        trigger = nullptr;
                                                    },
                                                    .mSelectIndex = 0,
                                                    .mCount = 3});
    QCoreApplication::processEvents();
    click(d->listWidget(), rowCentre(2));
    settle();
    EXPECT_EQ(chosen, QList<int>{2});
    // The QPointer has gone null, so the list was deleted along with the trigger rather than left
    // dangling.
    EXPECT_TRUE(d.isNull());
}

TEST(ExtendItemLayout, CurrentRowFramedByTwoSeparators)
{
    const struct
    {
        int count;
        int select;
        int separators;
        double height;
    } cases[] = {
        {4, 1, 2, 4 * 50 + 4},
        {4, 0, 2, 4 * 50 + 4},
        {4, 3, 2, 4 * 50 + 4},
        {4, -1, 0, 4 * 50},
        {4, 4, 0, 4 * 50},
        {0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // The arguments are row count, selected index, row height 50, width 180 and separator
        // thickness 2; the function is called without opening any dialog.
        const auto l = ExtendItemVelkorDialog::layoutRows(c.count, c.select, 50, 180, 2);
        EXPECT_EQ(l.rows.size(), c.count);
        EXPECT_EQ(l.separators.size(), c.separators) << c.select;
        // With a selection in range, two 2-unit separators add 4 to the four rows' 200; a
        // selection of -1 or 4, just past the last row, adds none, and zero rows give height 0.
        EXPECT_DOUBLE_EQ(l.height, c.height);
        if (c.separators == 2) {
            // The first separator ends where the selected row begins and the second begins where
            // it ends, so the separators frame the row and do not overlap it.
            EXPECT_EQ(l.separators.at(0).bottom(), l.rows.at(c.select).top());
            EXPECT_EQ(l.separators.at(1).top(), l.rows.at(c.select).bottom());
        }
    }
}
