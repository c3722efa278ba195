/*
 * Drives the send-source page through its widgets. Each test opens the page for a channel, counts
 * the visible source columns, then taps, double-taps and drags their controls, checking the matrix
 * cells and the sent frames. It also renders screenshots in two locales.
 */
#include "routes16/home/ch_edit/edit_send_source/EditSendSourcePage.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace routing_test;

namespace {

class SendSourcePage : public PageFixture<EditSendSourcePage>
{
protected:
    SendColumnVelkor *column(int i) const { return mPage->body()->column(i); }
    // Counts visible columns among all kSourceCount, because the page hides those the bus does not
    // list.
    int shownCount() const
    {
        int n = 0;
        for (int i = 0; i < EditSendSourceLogic::kSourceCount; ++i)
            n += column(i)->isVisible() ? 1 : 0;
        return n;
    }
    static MixerModelVelkor &cell(int row, int col) { return velkorDataManger().mMixerList[row][col]; }
};

} // namespace

TEST_F(SendSourcePage, SourcesPerBusKind)
{
    struct Row { int ch; int count; };
    for (const Row &r : {Row{22, 16}, {27, 21}, {24, 27}, {32, 28}}) {
        open(r.ch);
        EXPECT_EQ(shownCount(), r.count) << r.ch;
        // Matching the last visible column's caption to inChTitle ties the visible columns to the
        // first count titles, in order.
        EXPECT_EQ(column(r.count - 1)->onButton()->findChild<QLabel *>()->text(),
                  EditSendSourceLogic::inChTitle().at(r.count - 1));
    }
    // For these channels the page shows the empty panel instead of columns.
    for (int ch : {0, 17, 34}) {
        open(ch);
        EXPECT_TRUE(mPage->body()->emptyPanel()->isVisible()) << ch;
    }
}

TEST_F(SendSourcePage, GesturesWriteTheSourceRow)
{
    // Column 25 is the one MAIN edits. A tap on CH5's on button sets both columns 24 and 25 of row
    // 4.
    open(24); // MAIN: column 25
    SendColumnVelkor *ch5 = column(4);
    tapIn(ch5->onButton());
    EXPECT_EQ(cell(4, 25).mOn, 1);
    EXPECT_EQ(cell(4, 24).mOn, 1);
    EXPECT_TRUE(ch5->onButton()->params().isSelect);
    doubleTapIn(ch5->levelBox());
    EXPECT_EQ(cell(4, 25).mLevel, 80);
    AdvancedVerticalVelkorSeekBar *fader = ch5->fader();
    // Drags from the thumb's centre to 200 px below the fader's bottom edge, past its end, so the
    // level bottoms out at 0, shown as -80dB.
    const QPoint thumb(fader->width() / 2,
                       int(fader->renderBox().thumbRectFor(QSizeF(fader->size())).center().y()));
    dragIn(fader, thumb, QPoint(thumb.x(), fader->height() + 200));
    EXPECT_EQ(cell(4, 25).mLevel, 0);
    EXPECT_EQ(ch5->levelBox()->params().text, QStringLiteral("-80dB"));
    const QList<Sent> frames = sent();
    ASSERT_FALSE(frames.isEmpty());
    // Every gesture on CH5 writes only row 4.
    for (const Sent &f : frames)
        EXPECT_EQ(f.offset, 4);

    // A push from the mixer shows at once.
    cell(7, 25).mTap = 1;
    cell(7, 25).mOn = 1;
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    EXPECT_EQ(column(7)->tapButton()->findChild<QLabel *>()->text(), QStringLiteral("AFL"));
    EXPECT_TRUE(column(7)->tapButton()->params().isSelect);
}

TEST_F(SendSourcePage, Renders)
{
    cell(0, 32).mOn = 1;
    cell(0, 32).mLevel = 80;
    cell(16, 32).mOn = 1;
    cell(16, 32).mTap = 1;
    cell(16, 32).mLevel = 70;
    // The locale is set before each open so the page builds its texts in that locale.
    for (const char *locale : {"en_US", "zh_CN"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        open(32);
        mWindow->render(QStringLiteral("send_source_mtrx1_%1").arg(locale));
        open(22);
        mWindow->render(QStringLiteral("send_source_fx1_%1").arg(locale));
        open(5);
        mWindow->render(QStringLiteral("send_source_ch6_%1").arg(locale));
    }
}
