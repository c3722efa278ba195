// The DCA group page: member taps toggle one byte and send the whole group with the channel as
// source, links follow in the same frame, Clear acts only after OK, events redraw.
#include "routes16/home/system_set16/dca_group/DcaGroup16Page.h"

#include "routes16/home/system_set16/GroupPageFixture.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/system_set16/SetGroupGridVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QSignalSpy>

using namespace set_test;

namespace {

class DcaGroupPage : public GroupPageFixture<DcaGroup16Page, DcaGroupVelkor, 4, &DataMangerVelkor::mDcaGroupList>
{
};

} // namespace

TEST_F(DcaGroupPage, MemberTapTogglesItsByteAndSendsTheGroupWithTheChannelAsSource)
{
    struct Case
    {
        int group, cell, byte, srcIndex;
    };
    const QList<Case> cases{
        {0, 4, 5, 4},    // CH 5
        {2, 17, 18, 18}, // STIN 2
        {1, 20, 29, 23}, // FX 2
        {3, 21, 20, 26}, // AUX 1
        {0, 26, 25, 31}, // AUX 6
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        tap(page->grid()->tabs().at(c.group));
        EXPECT_TRUE(watch->changed().isEmpty()); // choosing a group sends nothing
        EXPECT_TRUE(page->grid()->tabs().at(c.group)->params().isSelect);
        for (int value : {1, 0}) {
            tap(page->grid()->cells().at(c.cell));
            EXPECT_EQ(quint8(block(c.group).at(c.byte)), value);
            EXPECT_EQ(page->grid()->cells().at(c.cell)->params().isSelect, value == 1);
            EXPECT_EQ(watch->changed(), QList<QByteArray>{writeFrame(22, 4, 12, c.srcIndex, c.group, block(c.group))});
        }
    }
}

TEST_F(DcaGroupPage, LinkedPartnerTravelsInTheSameFrameAndOddBytesReadAsOut)
{
    velkorDataManger().mLinkList[0] = 1; // CH1 + CH2
    logic()->clickBottomBt(0);
    EXPECT_EQ(quint8(block(0).at(1)), 1);
    EXPECT_EQ(quint8(block(0).at(2)), 1);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{writeFrame(22, 4, 12, 0, 0, block(0))});

    QByteArray odd = block(1);
    odd[9] = 2; // CH 9 as the mixer may report it
    velkorDataManger().mDcaGroupList[1].refreshAllData(odd);
    logic()->clickTopBt(1);
    EXPECT_FALSE(logic()->getBottomBtState(8));
    logic()->clickBottomBt(8);
    EXPECT_EQ(quint8(block(1).at(9)), 1);

    // Nothing outside the cells is touched.
    logic()->clickBottomBt(27);
    logic()->clickBottomBt(-1);
    logic()->clickTopBt(4);
    EXPECT_EQ(logic()->selectIndex(), 1);
    watch->changed();
}

TEST_F(DcaGroupPage, ClearAsksAndOnlyOkClearsTheSelectedGroup)
{
    for (int g = 0; g < 4; ++g) {
        QByteArray b(DcaGroupVelkor::DATA_LENGHT, '\0');
        b[0] = 7;
        b[3] = 1;
        b[30] = 5;
        velkorDataManger().mDcaGroupList[size_t(g)].refreshAllData(b);
    }
    const QByteArray before = block(3);
    tap(page->grid()->tabs().at(3));
    tap(page->clearButton());
    ASSERT_TRUE(answerConfirm(page.get(), false));
    EXPECT_EQ(block(3), before);
    EXPECT_TRUE(watch->changed().isEmpty());

    tap(page->clearButton());
    ASSERT_TRUE(answerConfirm(page.get(), true));
    EXPECT_EQ(block(3), QByteArray(32, '\0'));
    EXPECT_EQ(block(0), before);
    EXPECT_EQ(watch->changed(), QList<QByteArray>{writeFrame(22, 4, 12, 0, 3, QByteArray(32, '\0'))});
    EXPECT_FALSE(page->grid()->cells().at(2)->params().isSelect);
}

TEST_F(DcaGroupPage, RedrawsOnSceneDataWhileShownAndCloseReturnsToTheGrid)
{
    QSignalSpy spy(logic(), &BaseLogicVelkor::updated);
    QByteArray pushed(DcaGroupVelkor::DATA_LENGHT, '\0');
    pushed[12] = 1; // CH 12 joined on the mixer
    velkorDataManger().mDcaGroupList[0].refreshAllData(pushed);
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    ASSERT_FALSE(spy.isEmpty());
    const QStringList ids = spy.last().at(0).toStringList();
    EXPECT_TRUE(ids.contains(DcaGroup16Logic::updateTopBar));
    EXPECT_TRUE(ids.contains(DcaGroup16Logic::updateBottomBar));
    EXPECT_TRUE(page->grid()->cells().at(11)->params().isSelect);

    // Back and the close button each take the frame back to the grid (page 0).
    page->onBackRequest();
    EXPECT_EQ(switched, (QList<int>{0}));
    tap(page->titleBar()->closeButton());
    EXPECT_EQ(switched, (QList<int>{0, 0}));

    render(page.get(), QStringLiteral("dca_group"));
    page.reset();
    spinEventLoop();
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<DcaGroup16Logic>());
}

TEST_F(DcaGroupPage, SelectedTabReadsApartFromALitMember)
{
    tap(page->grid()->cells().at(0)); // CH 1 into DCA1, whose tab is selected
    const QImage shot = render(page.get(), QStringLiteral("dca_tab_and_member"));
    auto colourAt = [&](QWidget *w) { return shot.pixelColor(w->mapTo(page.get(), QPoint(w->width() / 2, 6))); };
    const QColor tab = colourAt(page->grid()->tabs().at(0));
    const QColor member = colourAt(page->grid()->cells().at(0));
    const QColor plain = colourAt(page->grid()->cells().at(1));
    EXPECT_NE(tab, plain);
    EXPECT_NE(member, plain);
    // Clearly apart, not a shade anyone would take for the same blue.
    EXPECT_GT(std::abs(tab.lightness() - member.lightness()), 40) << tab.name().toStdString() << " vs "
                                                                  << member.name().toStdString();
}
