// The effects rack inside the channel editor, opened from the console on FX1 against the mixer
// emulator, on both models: an effect switched on and a parameter moved reach the mixer as the
// model holds them, and a block the mixer pushes redraws the rack and its page.
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetPage.h"
#include "dialogsVelkor/effect_lib/EffectLibVelkorPage.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetPage.h"

#include "EffectTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "RenderPathVelkor.h"
#include "routes16/home/ch_edit/ChEditConsoleFixture.h"
#include "routes16/home/ch_edit/ChEditTestSupport.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditTileVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <memory>

namespace {

// Where the emulator keeps the two buses' effect blocks in its whole state.
constexpr int kEmulatorEffectOffset = 8918;
constexpr int kEffectsModule = 8;

QString buttonText(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }

class FxRackEndToEnd : public chedit_test::ChEditConsoleFixture
{
protected:
    void beforeConnect() override { EffectsScreensVelkor::registerPages(); }
    QByteArray modelBlock() const
    {
        auto &d = velkorDataManger();
        return conference() ? d.mEffectMeetingList[0].getAllData() : d.mEffectList[0].getAllData();
    }
};

} // namespace

TEST_P(FxRackEndToEnd, OpenOnFx1SwitchOnMoveAParameterAndFollowThePush)
{
    auto &d = velkorDataManger();
    d.mLayerList[4] = {22, 23, 0, 255, 255, 255, 255, 255, 255};
    openFromConsole(4, 0);
    ChEdit16Page *frame = editor();
    ASSERT_NE(frame, nullptr);
    ChEditTileVelkor *fxTile = frame->leftTabBar()->tile(kEffectsModule);
    ASSERT_NE(fxTile, nullptr);
    // The summary column scrolls: bring the effects tile into view, as a user would.
    for (QWidget *w = fxTile->parentWidget(); w; w = w->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(w))
            scroll->ensureWidgetVisible(fxTile);
    effects_test::clickThroughWindow(fxTile);
    spinEventLoop();
    auto *rack = qobject_cast<FxRackViewVelkor *>(frame->modulePage());
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(conference(), qobject_cast<MeetingEditFxSetPage *>(rack) != nullptr);
    EXPECT_EQ(rack->rackLogic()->mChId, 22);

    // Reverb on, and its first column (Volume) dragged to the top.
    effects_test::clickThroughWindow(rack->tile(1).onOff);
    spinEventLoop();
    EffectParamFormVelkor *params = rack->currentPage();
    ASSERT_NE(params, nullptr);
    effects_test::dragThroughWindow(params->column(0).slider, -2000);
    ASSERT_TRUE(harness.waitFor([&] { return LinkHarness::link().sendQueue().isEmpty(); }));
    spinEventLoop();
    const int size = conference() ? EffectMeetingModel::DATA_LENGHT : EffectModelVelkor::DATA_LENGHT;
    const QByteArray block = modelBlock();
    EXPECT_EQ(mixer->wholeState.mid(kEmulatorEffectOffset, size), block);
    EXPECT_EQ(quint8(block.at(conference() ? 23 : 45)), 1) << "reverb on";
    EXPECT_EQ(quint8(block.at(conference() ? 13 : 32)), 99) << "reverb volume at the top";
    QImage shot(home->size(), QImage::Format_ARGB32);
    home->render(&shot);
    ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("effects"),
                                                   QStringLiteral("editor_fx1_model%1").arg(GetParam()))));

    // The mixer switches the reverb off and sets its volume to 10.
    QByteArray pushed = block;
    pushed[conference() ? 23 : 45] = 0;
    pushed[conference() ? 13 : 32] = 10;
    mixer->push(4, 24, 0, 0, pushed);
    ASSERT_TRUE(harness.waitFor([&] { return params->column(0).value->params().text == QStringLiteral("10"); }));
    EXPECT_EQ(buttonText(rack->tile(1).onOff), QStringLiteral("OFF"));
}

TEST_P(FxRackEndToEnd, PresetButtonOpensTheEffectLibraryOfItsBus)
{
    velkorDataManger().mLayerList[4] = {22, 23, 0, 255, 255, 255, 255, 255, 255};
    openFromConsole(4, 1);
    ChEdit16Page *frame = editor();
    ASSERT_NE(frame, nullptr);
    frame->logic()->clickLeftTabBar(kEffectsModule, false);
    spinEventLoop();
    auto *rack = qobject_cast<FxRackViewVelkor *>(frame->modulePage());
    ASSERT_NE(rack, nullptr);
    effects_test::clickThroughWindow(rack->presetButton());
    spinEventLoop();
    EffectLibVelkorPage *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<EffectLibVelkorPage *>(w); d && d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    // FX2: Save and Load address the second effect block.
    EXPECT_EQ(dialog->logic()->mOffset, 1);
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(BothModels, FxRackEndToEnd, ::testing::Values(22, 23));
