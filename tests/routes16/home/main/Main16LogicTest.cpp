/*
 * Tests how the main home page picks layer pages and opens or closes the channel editor. The
 * fixture registers six layer pages and an editor as named QLabels, with callbacks that record
 * which layer was ensured and which channel the editor was opened for. The first tests drive
 * Main16Logic directly through clicks and ChChangeEven events. The later ones build a whole
 * HomeVlkPage to check that captions fit in both locales and that the editor makes its round trip
 * through the home frame.
 */
#include "routes16/home/main/Main16Logic.h"

#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "routes16/home/Home16Logic.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace home_test;

namespace {

class MainLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetAll();
        // Each layer factory names its label layerN, so tests can tell the shown inner page by
        // objectName; the second lambda records N each time that layer is ensured.
        for (int p = 0; p < 6; ++p)
            MainPagesVelkor::registerLayerPage(
                p,
                [p](QWidget *parent) {
                    auto *page = new QLabel(QStringLiteral("layer %1").arg(p), parent);
                    page->setObjectName(QStringLiteral("layer%1").arg(p));
                    return page;
                },
                [this, p] { ensured << p; });
        // The editor's open callback records the channel id it was opened for; 255 comes through
        // when the slot holds no channel.
        MainPagesVelkor::registerEditor(
            [](QWidget *parent) {
                auto *page = new QLabel(QStringLiteral("editor"), parent);
                page->setObjectName(QStringLiteral("editor"));
                return page;
            },
            [this](int ch) { opened << ch; });
    }
    void TearDown() override
    {
        MainPagesVelkor::unregisterAll();
        // Clearing the registry makes the next findOrPut build a new Main16Logic instead of
        // reusing one with this test's state.
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        resetAll();
    }
    void openEditorFor(int page, int slot)
    {
        auto &data = velkorDataManger();
        data.mEditPageIndex = page;
        data.mEditPosition = slot;
        // The channel is derived from page and slot the way a strip tap would derive it, and the
        // true argument asks for the editor to open.
        data.mEditChId = data.getBaseChIdByPageIndex(page, slot);
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinEventLoop();
    }

    QList<int> ensured;
    QList<int> opened;
};

TEST_F(MainLogicTest, LayerPagesSetTheSelectedChannel)
{
    auto &data = velkorDataManger();
    data.mEditPageIndex = 3;
    auto *logic = LogicRegistryVelkor::instance().findOrPut<Main16Logic>();
    // innerPosition takes mEditPageIndex as it stands when the logic is built.
    EXPECT_EQ(logic->innerPosition(), 3);
    data.mItemSelList[1] = 4;
    logic->clickPagePosition(1);
    EXPECT_EQ(data.mEditPageIndex, 1);
    EXPECT_EQ(logic->innerPosition(), 1);
    // Page 1 with slot 4 selected gives channel 12, and the ensure callback fires once, for page
    // 1.
    EXPECT_EQ(data.mSelectChId, 12);
    EXPECT_EQ(ensured, (QList<int>{1}));
    // Slot 0 before anything was selected there; an empty slot selects 255.
    logic->clickPagePosition(4);
    // Page 4 slot 0 gives 35; after slot 6 is selected there, an empty slot gives 255.
    EXPECT_EQ(data.mSelectChId, 35);
    data.mItemSelList[4] = 6;
    logic->clickPagePosition(4);
    EXPECT_EQ(data.mSelectChId, 255);
    logic->clickPagePosition(6);
    logic->clickPagePosition(-1);
    // Positions 6 and -1 lie outside the six layer pages and change nothing, so the page index
    // stays 4.
    EXPECT_EQ(data.mEditPageIndex, 4);
    EXPECT_EQ(Main16Logic::leftButtonText(0), QStringLiteral("INPUT1-8"));
    EXPECT_EQ(Main16Logic::leftButtonText(5), QStringLiteral("CUSTOM2"));
}

TEST_F(MainLogicTest, StripDoubleTapOpensTheEditorOnce)
{
    auto *logic = LogicRegistryVelkor::instance().findOrPut<Main16Logic>();
    spinEventLoop();
    // Opening from page 5 slot 0 moves the inner position to 6, past the six layer pages; that
    // CUSTOM2 slot holds no channel, so the editor opens for 255.
    openEditorFor(5, 0);
    EXPECT_TRUE(velkorDataManger().mIsChEditShow);
    EXPECT_EQ(logic->innerPosition(), 6);
    EXPECT_EQ(opened, (QList<int>{255}));
    // While it is open, further events leave it alone.
    openEditorFor(5, 0);
    EXPECT_EQ(opened.size(), 1);
    // A pushed layer block (false) never opens it.
    velkorDataManger().mIsChEditShow = false;
    eventBusVelkor().emitNew<ChChangeEven>(false);
    spinEventLoop();
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MainLogicTest, BackClosesTheEditorFirst)
{
    auto *logic = LogicRegistryVelkor::instance().findOrPut<Main16Logic>();
    // With no editor open the request returns true; with one open it returns false and posts one
    // BackMainEven, which arrives only after the loop spins.
    EXPECT_TRUE(logic->onBackRequest());
    velkorDataManger().mIsChEditShow = true;
    int backs = 0;
    eventBusVelkor().onEventBus<BackMainEven>(logic, [&](const BackMainEven &) { ++backs; });
    EXPECT_FALSE(logic->onBackRequest());
    spinEventLoop();
    EXPECT_EQ(backs, 1);
}

// The whole road through the real home frame: a strip of CUSTOM2 opens the editor, the home icon
// brings CUSTOM2 back with its button selected.
TEST_F(MainLogicTest, LayerCaptionsFitTheirButtonsInBothLanguages)
{
    const QString saved = TextLookupVelkor::instance().currentLocale();
    for (const char *locale : {"en_US", "zh_CN"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        // A fresh home page per locale makes the captions in that language; each label's size hint
        // must fit its button's width and height.
        HomeVlkPage home;
        home.resize(1280, 720);
        home.show();
        spinEventLoop();
        auto *main = qobject_cast<Main16Page *>(home.currentPage());
        ASSERT_NE(main, nullptr);
        for (int i = 0; i < 6; ++i) {
            auto *button = main->layerButton(i);
            auto *label = qobject_cast<QLabel *>(button->child());
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->sizeHint().width(), button->width()) << locale << " " << i;
            EXPECT_LE(label->sizeHint().height(), button->height()) << locale << " " << i;
        }
        render(&home, QStringLiteral("main_page_%1").arg(QString::fromLatin1(locale)));
    }
    // The locale is put back for the tests that follow.
    TextLookupVelkor::instance().setCurrentLocale(saved);
}

TEST_F(MainLogicTest, EditorFromCustom2AndBackThroughTheHomeIcon)
{
    // Slot 2 of CUSTOM2 (layer 5) holds channel 7, so opening the editor there reports 7.
    velkorDataManger().mLayerList[5][2] = 7;
    HomeVlkPage home;
    home.resize(1280, 800);
    home.show();
    spinEventLoop();
    auto *main = qobject_cast<Main16Page *>(home.currentPage());
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->layerButton(5), Qt::LeftButton);
    spinEventLoop();
    EXPECT_EQ(main->innerPage()->objectName(), QStringLiteral("layer5"));
    EXPECT_TRUE(main->layerButton(5)->params().isSelect);
    EXPECT_FALSE(main->layerButton(0)->params().isSelect);
    render(&home, QStringLiteral("main_page_custom2"));

    openEditorFor(5, 2);
    spinEventLoop();
    EXPECT_EQ(opened, (QList<int>{7}));
    EXPECT_EQ(main->innerPage()->objectName(), QStringLiteral("editor"));
    EXPECT_FALSE(main->leftBar()->isVisible());
    // With the editor open, the left bar is hidden and the inner page moves to x 0.
    EXPECT_EQ(main->innerPage()->x(), 0);
    render(&home, QStringLiteral("main_page_editor"));

    // A back request closes the editor through the home frame.
    EXPECT_FALSE(home.onBackRequest());
    // The back request returned false and closed the editor, bringing back layer5 and the left
    // bar.
    spinEventLoop();
    EXPECT_FALSE(velkorDataManger().mIsChEditShow);
    EXPECT_EQ(main->innerPage()->objectName(), QStringLiteral("layer5"));
    EXPECT_TRUE(main->leftBar()->isVisible());
    EXPECT_FALSE(home.onBackRequest()) << "the home frame is never popped";

    // Leaving for another page with the editor open and coming back shows the layer page.
    openEditorFor(5, 2);
    home.logic()->clickPageIndexBt(3);
    home.logic()->clickPageIndexBt(6);
    spinEventLoop();
    // The main page is looked up again from currentPage instead of reusing the earlier pointer; it
    // must show the layer page, not the editor left open.
    main = qobject_cast<Main16Page *>(home.currentPage());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->innerPage()->objectName(), QStringLiteral("layer5"));
}

} // namespace
