#include "routes16/home/ch_edit/edit_bus_send/EditBusSendPage.h"

#include "routes16/home/ch_edit/RoutingEditTestSupport.h"
#include "ScrollBarLookVelkor.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace routing_test;

namespace {

constexpr int kAux2 = 3;
constexpr int kMain = 8;

class BusSendPage : public PageFixture<EditBusSendPage>
{
protected:
    SendColumnVelkor *column(int i) const { return mPage->body()->column(i); }
    QList<int> shownColumns() const
    {
        QList<int> out;
        for (int i = 0; i < EditBusSendLogic::kDestCount; ++i)
            if (column(i)->isVisible())
                out.append(i);
        return out;
    }
    // Scrolls the row until column i is in view, as a user would before touching it.
    void bringIntoView(int i) const
    {
        mPage->body()->row()->ensureWidgetVisible(column(i), 0, 0);
        spinEventLoop();
    }
    static MixerModelVelkor &cell(int row, int col) { return velkorDataManger().mMixerList[row][col]; }
};

} // namespace

TEST_F(BusSendPage, ColumnsPerChannelKind)
{
    struct Row { int ch; QList<int> shown; };
    const QList<Row> rows = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {18, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {23, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {29, {8, 9, 10}},
        {25, {9, 10}},
    };
    for (const Row &r : rows) {
        open(r.ch);
        EXPECT_EQ(shownColumns(), r.shown) << r.ch;
        EXPECT_FALSE(mPage->body()->emptyPanel()->isVisible());
        EXPECT_EQ(column(r.shown.first())->onButton()->findChild<QLabel *>()->text(),
                  EditBusSendLogic::destinationTitle(r.shown.first()));
    }
    for (int ch : {32, 34, 36}) {
        open(ch);
        EXPECT_TRUE(mPage->body()->emptyPanel()->isVisible()) << ch;
        EXPECT_FALSE(mPage->body()->row()->isVisible()) << ch;
    }
    // Eleven columns do not fit beside each other: the bar is there to scroll them.
    open(0);
    EXPECT_TRUE(mPage->body()->row()->horizontalScrollBar()->isVisible());
    EXPECT_GT(mPage->body()->row()->horizontalScrollBar()->maximum(), 0);
}

// The bar under the columns is one a pointer finds and takes: a handle of a dozen pixels and more,
// clearly darker than its track.
TEST_F(BusSendPage, TheScrollBarsHandleIsWideAndDarkerThanItsTrack)
{
    open(0);
    QScrollBar *bar = mPage->body()->row()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const scroll_look::BarLook look = scroll_look::barLook(bar);
    EXPECT_GE(look.handleThickness, 12);
    EXPECT_GE(look.darker, 60);
}

TEST_F(BusSendPage, GesturesThroughTheWindow)
{
    open(2);
    SendColumnVelkor *aux2 = column(kAux2);

    // The tap point flips while the send is off, keeping the plain picture.
    tapIn(aux2->tapButton());
    EXPECT_EQ(cell(2, 27).mTap, 1);
    EXPECT_EQ(aux2->tapButton()->findChild<QLabel *>()->text(), QStringLiteral("AFL"));
    EXPECT_FALSE(aux2->tapButton()->params().isSelect);

    tapIn(aux2->onButton());
    EXPECT_EQ(cell(2, 27).mOn, 1);
    EXPECT_TRUE(aux2->onButton()->params().isSelect);
    EXPECT_TRUE(aux2->tapButton()->params().isSelect);
    EXPECT_EQ(aux2->tapButton()->params().selectImage, QStringLiteral("imagesVelkor/vertical_last_orange.png"));
    tapIn(aux2->tapButton());
    EXPECT_EQ(aux2->tapButton()->params().selectImage, QStringLiteral("imagesVelkor/vertical_last_green.png"));
    EXPECT_EQ(aux2->tapButton()->findChild<QLabel *>()->text(), QStringLiteral("PFL"));

    // Dragging the fader to the top: 10dB; a double tap on the box: 0dB.
    AdvancedVerticalVelkorSeekBar *fader = aux2->fader();
    const QPoint thumb(fader->width() / 2,
                       int(fader->renderBox().thumbRectFor(QSizeF(fader->size())).center().y()));
    dragIn(fader, thumb, QPoint(thumb.x(), -200));
    EXPECT_EQ(cell(2, 27).mLevel, 90);
    EXPECT_EQ(aux2->levelBox()->params().text, QStringLiteral("10dB"));
    EXPECT_DOUBLE_EQ(fader->value(), 1.0);
    doubleTapIn(aux2->levelBox());
    EXPECT_EQ(cell(2, 27).mLevel, 80);
    EXPECT_EQ(aux2->levelBox()->params().text, QStringLiteral("0dB"));

    // MAIN is further along the row.
    bringIntoView(kMain);
    tapIn(column(kMain)->onButton());
    EXPECT_EQ(cell(2, 25).mOn, 1);
    EXPECT_EQ(cell(2, 24).mOn, 1);
    const QList<Sent> frames = sent();
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last().module, 16);
    EXPECT_EQ(frames.last().offset, 2);
}

TEST_F(BusSendPage, PushedRowRedrawsTheColumns)
{
    open(0);
    cell(0, 30).mOn = 1;
    cell(0, 30).mLevel = 85;
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    SendColumnVelkor *aux5 = column(6);
    EXPECT_TRUE(aux5->onButton()->params().isSelect);
    EXPECT_EQ(aux5->levelBox()->params().text, QStringLiteral("5dB"));
    EXPECT_DOUBLE_EQ(aux5->fader()->value(), 85 / 90.0);
}

TEST_F(BusSendPage, Renders)
{
    cell(0, 22) = MixerModelVelkor();
    cell(0, 22).mOn = 1;
    cell(0, 22).mTap = 1;
    cell(0, 22).mLevel = 80;
    cell(0, 26).mOn = 1;
    cell(0, 26).mLevel = 60;
    cell(0, 27).mTap = 1;
    cell(0, 27).mLevel = 90;
    for (const char *locale : {"en_US", "zh_CN"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        open(0);
        const QImage img = mWindow->render(QStringLiteral("bus_send_ch1_%1").arg(locale));
        // FX1 is on with AFL: the lower button is orange.
        ImageButtonVelkor *tap = column(0)->tapButton();
        const QColor at = img.pixelColor(tap->mapTo(mWindow->window(), QPoint(tap->width() / 2, tap->height() - 12)));
        EXPECT_EQ(at, QColor::fromRgba(0xFFE67A2E));
        open(26);
        mWindow->render(QStringLiteral("bus_send_aux1_%1").arg(locale));
        open(33);
        mWindow->render(QStringLiteral("bus_send_mtrx2_%1").arg(locale));
    }
}

// A whole state loaded after the page was built and before its controller is ready, in the same
// turn: the page shows it as a page opened on it does, and a tap acts on it.
TEST_F(BusSendPage, AStateLoadedBeforeTheControllerIsReadyIsShownAndActedOn)
{
    const auto load = [] {
        cell(0, 30).mOn = 1;
        cell(0, 30).mLevel = 85;
    };
    // Opened twice: the faders' thumb pictures are loaded for the first page that shows them.
    load();
    open(0);
    open(0);
    const QImage fresh = mWindow->window()->grab().toImage();

    resetRoutingState();
    mWindow.reset();
    spinEventLoop();
    auto *logic = LogicRegistryVelkor::instance().findOrPut<EditBusSendLogic>();
    logic->initCh(0);
    mPage = new EditBusSendPage;
    load();
    eventBusVelkor().emitNew<SceneDataEvent>();
    // The bus hands the load out now, while the controller's ready call still waits in the queue.
    QCoreApplication::sendPostedEvents(&eventBusVelkor(), QEvent::MetaCall);
    ASSERT_FALSE(logic->isReady()) << "the load must be heard before the controller is ready";
    mWindow = std::make_unique<PageWindow>(mPage);
    spinEventLoop();
    ASSERT_TRUE(logic->isReady());
    sent();
    SendColumnVelkor *aux5 = column(6);
    EXPECT_TRUE(aux5->onButton()->params().isSelect);
    EXPECT_EQ(aux5->levelBox()->params().text, QStringLiteral("5dB"));
    EXPECT_DOUBLE_EQ(aux5->fader()->value(), 85 / 90.0);
    EXPECT_EQ(mWindow->window()->grab().toImage(), fresh) << "differs from the page opened on the new state";

    // The send shown on goes off with a tap.
    bringIntoView(6);
    tapIn(aux5->onButton());
    EXPECT_EQ(cell(0, 30).mOn, 0);
    EXPECT_FALSE(sent().isEmpty());
}
