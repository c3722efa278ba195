// The label, dynamics and delay editors inside the home frame against the mixer emulator: each
// opens from the console, a tap reaches the mixer as the right block, a pushed block redraws the
// page; and renders of every page on both models, in English and Chinese.
#include "routes16/home/ch_edit/ChEditConsoleFixture.h"
#include "routes16/home/ch_edit/ChEditTestSupport.h"

#include "BytesVelkor.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "RenderPathVelkor.h"
#include "RepaintCheckVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTap.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainPage.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorPage.h"
#include "routes16/home/ch_edit/edit_delay/EditDelayPage.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditElidedLabelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "routes16/home/ch_edit/edit_label/EditLabelPage.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/ImageButtonVelkor.h"
#include "dialogsVelkor/ExtendItemVelkorDialog.h"
#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"
#include "platformVelkor/RoundedWindowVelkor.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditDynamicsPageVelkor.h"
#include "widgets/InkCustomWidget.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace chedit_test;

namespace {

class EditModulesEndToEnd : public ChEditConsoleFixture
{
protected:
    void beforeConnect() override
    {
        auto &d = velkorDataManger();
        d.mNoiseGateList.fill(NoiseGateModelVelkor());
        d.mAutoGainList.fill(AutoGainModelVelkor());
    }
    // Opens the editor on layer page 4, slot 0, holding ch, with the given module selected.
    template <class Page>
    Page *open(int ch, int module)
    {
        auto &d = velkorDataManger();
        d.mEditTabIndex = module;
        d.mLayerList[4] = {ch, 255, 255, 255, 255, 255, 255, 255, 255};
        openFromConsole(4, 0);
        return current<Page>();
    }
    void tap(QWidget *w) { EditModuleTap::tap(w); }
    // The last write of data type 4 for module m that the mixer received, after the queue emptied.
    MixerEmulator::Frame lastWrite(int module)
    {
        MixerEmulator::Frame out;
        for (const MixerEmulator::Frame &f : mixer->requests())
            if (f.type == 0xA1 && f.dataType == 4 && f.module == module)
                out = f;
        return out;
    }
    bool sent(int module, int count)
    {
        return LinkHarness::waitFor([&] {
            int n = 0;
            for (const MixerEmulator::Frame &f : mixer->requests())
                n += f.type == 0xA1 && f.dataType == 4 && f.module == module;
            return n >= count && LinkHarness::link().sendQueue().isEmpty();
        });
    }
    ChEdit16Page *frame() const { return editor(); }
    // The whole window in English and Chinese; the module page is made anew in each language.
    void renderBoth(const QString &name)
    {
        const int module = velkorDataManger().mEditTabIndex;
        for (bool zh : {false, true}) {
            TextLookupVelkor::instance().setCurrentLocale(zh ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
            frame()->logic()->clickLeftTabBar(module == 6 ? 0 : 6, false);
            spinEventLoop();
            frame()->logic()->clickLeftTabBar(module, false);
            LogicRegistryVelkor::instance().updateAll();
            spinEventLoop();
            QImage img(home->size(), QImage::Format_ARGB32);
            home->render(&img);
            img.save(render_files::renderPath(QStringLiteral("ch_edit"),
                                              QStringLiteral("%1_m%2_%3").arg(name).arg(GetParam()).arg(zh ? "zh" : "en")));
        }
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        frame()->logic()->clickLeftTabBar(module == 6 ? 0 : 6, false);
        spinEventLoop();
        frame()->logic()->clickLeftTabBar(module, false);
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
    }
    template <class Page>
    Page *current() const
    {
        return frame() ? qobject_cast<Page *>(frame()->modulePage()) : nullptr;
    }
    // The pop-up of this kind shown now, if any.
    template <class Popup>
    static Popup *shown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *popup = qobject_cast<Popup *>(w); popup && popup->isVisible())
                return popup;
        return nullptr;
    }
    // The window with a pop-up over it, as the screen shows them.
    void renderWithPopup(QWidget *popup, const QString &name)
    {
        QImage img(home->size(), QImage::Format_ARGB32);
        home->render(&img);
        QImage box(popup->size(), QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        popup->render(&box, QPoint(), QRegion(), QWidget::DrawChildren);
        QPainter p(&img);
        if (!popup->mask().isEmpty())
            p.setClipRegion(popup->mask().translated(home->mapFromGlobal(popup->geometry().topLeft())));
        p.drawImage(home->mapFromGlobal(popup->geometry().topLeft()), box);
        p.end();
        img.save(render_files::renderPath(QStringLiteral("ch_edit"), QStringLiteral("%1_m%2").arg(name).arg(GetParam())));
    }
};

} // namespace

TEST_P(EditModulesEndToEnd, LabelPageMutesAndFollowsAPushedName)
{
    auto &d = velkorDataManger();
    d.setLabelName(0, QStringLiteral("Lead vocal"));
    EditLabelPage *page = open<EditLabelPage>(0, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->showsControls());
    renderBoth(QStringLiteral("label_ch1"));
    page = current<EditLabelPage>();
    tap(page->colorButton());
    QImage img(home->size(), QImage::Format_ARGB32);
    home->render(&img);
    img.save(render_files::renderPath(QStringLiteral("ch_edit"), QStringLiteral("label_ch1_colours_m%1").arg(GetParam())));

    const int before = d.mMuteModel.getMuteState(0);
    tap(page->muteButton());
    ASSERT_TRUE(sent(0, 1));
    const MixerEmulator::Frame f = lastWrite(0);
    EXPECT_EQ(f.srcIndex, 0);
    EXPECT_EQ(f.payload, QByteArray(1, char(before ? 0 : 1)));

    QByteArray label = QByteArrayLiteral("Bass DI");
    label.append(QByteArray(36 - label.size(), '\0'));
    mixer->push(4, 4, 0, 0, label);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->nameText()->text().remove(QChar(0x200B)) == QStringLiteral("Bass DI"); }));
}

TEST_P(EditModulesEndToEnd, CompressorPageSwitchesAndFollowsAPushedBlock)
{
    EditCompressorPage *page = open<EditCompressorPage>(16, 5);
    ASSERT_NE(page, nullptr);
    renderBoth(QStringLiteral("compressor_stin1l"));
    page = current<EditCompressorPage>();
    tap(page->compressorSwitch());
    ASSERT_TRUE(sent(13, 1));
    const MixerEmulator::Frame f = lastWrite(13);
    EXPECT_EQ(f.srcIndex, 0);
    EXPECT_EQ(f.offset, 16);
    EXPECT_EQ(f.payload, velkorDataManger().mCompressorList[16].getAllData());
    EXPECT_EQ(quint8(f.payload.at(0)), 1);
    // The switch and the state caption follow the stored state; these editors write a plain colon.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->compressorSwitch()->isOn(); }));
    EXPECT_EQ(page->stateLabel()->text(), QStringLiteral("ON:"));

    // Thresh 40 (-14dBu), ratio 9 (4.0:1), attack 30 ms, hold 500 ms, release 3, gain 6, knee 4.
    const QByteArray block = bytesOf({1, 1, 3, 2, 0xF4, 0x01, 40, 9, 30, 0, 3, 6, 4});
    mixer->push(4, 13, 0, 16, block);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->row(EditCompressorPage::Thresh)->box()->params().text == QStringLiteral("-14dBu"); }));
    EXPECT_EQ(page->row(EditCompressorPage::Ratio)->box()->params().text, QStringLiteral("4.0:1"));
    EXPECT_EQ(page->row(EditCompressorPage::Hold)->box()->params().text, QStringLiteral("500ms"));
    EXPECT_EQ(page->keyInText()->text(), QStringLiteral("AUX3"));
    renderBoth(QStringLiteral("compressor_stin1l_pushed"));
}

// The compressor page's bars, the column's tiles and the strip's meters repaint only what moved;
// frame after frame the window ends as a whole repaint would draw it. On the gate page the gate's
// tile is the selected one, and its activity bar is repainted inside the tile's box.
TEST_P(EditModulesEndToEnd, DynamicsMetersRepaintedInPartsMatchAWholeRepaint)
{
    auto &levels = velkorDataManger().mLevelModel;
    auto frames = [&](const char *page) {
        for (int frame = 0; frame < 8; ++frame) {
            auto level = [frame](int i) { return -90 + (i * 13 + frame * 29) % 90; };
            for (std::size_t ch = 0; ch < levels.mChLevelList.size(); ++ch)
                levels.mChLevelList[ch] = level(int(ch));
            for (std::size_t ch = 0; ch < levels.mCompressorLevelList.size(); ++ch)
                for (std::size_t k = 0; k < 4; ++k)
                    levels.mCompressorLevelList[ch][k] = level(int(ch * 4 + k));
            // The gate's activity: on (a negative byte) every other frame.
            for (auto &gate : levels.mGateLevelList)
                gate[0] = frame % 2 ? -20 : 0;
            eventBusVelkor().emitNew<LevelModelVelkor>(levels);
            spinEventLoop();
            EXPECT_EQ(repaint_check::pixelsUnlikeAWholeRepaint(home.get()), 0) << page << " frame " << frame;
        }
    };
    ASSERT_NE(open<EditCompressorPage>(0, 5), nullptr);
    spinEventLoop();
    frames("compressor");
    ASSERT_NE(open<EditNoiseGatePage>(0, 4), nullptr);
    spinEventLoop();
    frames("gate");
}

TEST_P(EditModulesEndToEnd, GatePageSwitchesAndFollowsAPushedBlock)
{
    EditNoiseGatePage *page = open<EditNoiseGatePage>(3, 4);
    ASSERT_NE(page, nullptr);
    tap(page->gateSwitch());
    ASSERT_TRUE(sent(18, 1));
    const MixerEmulator::Frame f = lastWrite(18);
    EXPECT_EQ(f.offset, 3);
    EXPECT_EQ(f.payload, velkorDataManger().mNoiseGateList[3].getAllData());

    // Ducking keyed by FX2, hold 100 ms, threshold 50 (-50dBu), attack 10 ms, release 1, range 20.
    const QByteArray block = bytesOf({1, 1, 6, 1, 100, 0, 50, 10, 0, 1, 20});
    mixer->push(4, 18, 0, 3, block);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->keyInText()->text() == QStringLiteral("FX2"); }));
    EXPECT_TRUE(page->keyInBox()->isVisible());
    EXPECT_EQ(page->row(EditNoiseGatePage::Range)->box()->params().text, QStringLiteral("-53dB"));
    renderBoth(QStringLiteral("gate_ch4_ducking"));
}

// The gate's mode menu holds its two rows and nothing more, the first right under the box's top
// border, with no blank band above it; the row picked through it switches the gate to ducking,
// which brings up the key-in box.
TEST_P(EditModulesEndToEnd, GateModeMenuIsAsTallAsItsTwoRows)
{
    for (bool zh : {false, true}) {
        TextLookupVelkor::instance().setCurrentLocale(zh ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
        velkorDataManger().mNoiseGateList[3].mMode = 0;
        EditNoiseGatePage *page = open<EditNoiseGatePage>(3, 4);
        ASSERT_NE(page, nullptr);
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
        ASSERT_FALSE(page->keyInBox()->isVisible());
        tap(page->modeBox());
        ExtendItemVelkorDialog *menu = shown<ExtendItemVelkorDialog>();
        ASSERT_NE(menu, nullptr);
        renderWithPopup(menu, zh ? QStringLiteral("gate_mode_menu_zh") : QStringLiteral("gate_mode_menu_en"));
        // Two rows as high as the mode box, a 2-unit line above and below the current one (GATE),
        // the 1-pixel border above them and the 10 units of margin at the bottom.
        const double rows = 2 * page->modeBox()->height() + 2 * DesignSizeVelkor::h(2);
        EXPECT_NEAR(menu->height(), std::ceil(rows) + 1 + std::round(DesignSizeVelkor::h(10)), 1.0);
        // What the list draws first, the line above the current row, meets the border: the box's
        // top inner edge.
        ASSERT_EQ(menu->rowLayout().separators.value(0).top(), 0.0);
        EXPECT_EQ(menu->listWidget()->mapTo(menu, QPoint(0, 0)).y(), 1);
        EXPECT_EQ(menu->listWidget()->mapTo(menu, menu->rowLayout().rows.at(0).topLeft().toPoint()).y(),
                  1 + qRound(DesignSizeVelkor::h(2)));
        EXPECT_EQ(menu->visibleRows(), (QList<int>{0, 1}));
        EXPECT_FALSE(menu->scrollArea()->verticalScrollBar()->isVisible());

        const QRectF ducking = menu->rowLayout().rows.at(1);
        QTest::mouseClick(menu->listWidget(), Qt::LeftButton, {}, ducking.center().toPoint());
        spinEventLoop();
        EXPECT_EQ(shown<ExtendItemVelkorDialog>(), nullptr);
        EXPECT_EQ(velkorDataManger().mNoiseGateList[3].mMode, 1);
        ASSERT_TRUE(LinkHarness::waitFor([&] { return current<EditNoiseGatePage>()->keyInBox()->isVisible(); }));
        ASSERT_TRUE(sent(18, zh ? 2 : 1)); // the mixer has the gate block before the next round
    }
}

// The key-in picker of either dynamics editor: shaped to its rounded panel where the corners
// cannot be see-through (an X server without a compositor), and clear of the Key In box that
// opened it, so the box stays in sight.
TEST_P(EditModulesEndToEnd, KeyInPickerIsRoundAndLeavesItsOpenerInSight)
{
    RoundedWindowVelkor::setTranslucentOverride(false);
    for (bool zh : {false, true}) {
        TextLookupVelkor::instance().setCurrentLocale(zh ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
        for (int module : {4, 5}) {
            velkorDataManger().mNoiseGateList[3].mMode = 1; // ducking: the gate offers its key-in
            EditDynamicsPageVelkor *page = module == 4 ? static_cast<EditDynamicsPageVelkor *>(open<EditNoiseGatePage>(3, 4))
                                                       : open<EditCompressorPage>(3, 5);
            ASSERT_NE(page, nullptr) << module;
            ASSERT_TRUE(page->keyInBox()->isVisible()) << module;
            tap(page->keyInBox());
            SignalChooseVelkorPage *picker = shown<SignalChooseVelkorPage>();
            ASSERT_NE(picker, nullptr) << module;
            renderWithPopup(picker, QStringLiteral("key_in_picker_module%1_%2").arg(module).arg(zh ? "zh" : "en"));
            EXPECT_FALSE(picker->testAttribute(Qt::WA_TranslucentBackground)) << module;
            const QRegion mask = picker->mask();
            for (const QPoint corner : {QPoint(0, 0), QPoint(picker->width() - 1, 0), QPoint(0, picker->height() - 1),
                                        QPoint(picker->width() - 1, picker->height() - 1)})
                EXPECT_FALSE(mask.contains(corner)) << module << " corner " << corner.x() << "," << corner.y();
            EXPECT_TRUE(mask.contains(picker->rect().center())) << module;
            for (int i = 0; i < 25; ++i)
                EXPECT_EQ(mask.intersected(picker->cell(i)->geometry()), QRegion(picker->cell(i)->geometry()))
                    << module << " cell " << i;

            const QRect opener(page->keyInBox()->mapToGlobal(QPoint(0, 0)), page->keyInBox()->size());
            EXPECT_FALSE(picker->geometry().intersects(opener)) << module;
            EXPECT_TRUE(QRect(home->mapToGlobal(QPoint(0, 0)), home->size()).contains(picker->geometry())) << module;
            picker->back();
            spinEventLoop();
        }
    }
    velkorDataManger().mNoiseGateList[3].mMode = 0;
    RoundedWindowVelkor::setTranslucentOverride(std::nullopt);
}

TEST_P(EditModulesEndToEnd, DelayPageOnMainAndANotSupportedChannel)
{
    EditDelayPage *page = open<EditDelayPage>(25, 6);
    ASSERT_NE(page, nullptr);
    tap(page->linkButton());
    ASSERT_TRUE(sent(17, 1));
    EXPECT_EQ(lastWrite(17).offset, 25);
    EXPECT_EQ(quint8(lastWrite(17).payload.at(4)), 1);

    const QByteArray block = bytesOf({0x58, 0x02, 0x58, 0x02, 1, 1}); // 600 samples each side, linked, on
    mixer->push(4, 17, 0, 25, block);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->column(true).metres->params().text == QStringLiteral("4.3"); }));
    EXPECT_EQ(page->column(false).ms->params().text, QStringLiteral("12.50"));
    renderBoth(QStringLiteral("delay_main_r"));

    EditDelayPage *fx = open<EditDelayPage>(22, 6);
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->showsControls());
    renderBoth(QStringLiteral("delay_fx1_not_supported"));
}

TEST_P(EditModulesEndToEnd, AutoGainPageOnlyOnTheConferenceModel)
{
    EditAutoGainPage *page = open<EditAutoGainPage>(4, 11);
    ASSERT_NE(page, nullptr);
    renderBoth(QStringLiteral("auto_gain_ch5"));
    page = current<EditAutoGainPage>();
    if (GetParam() == DataMangerVelkor::kPerformanceModel) {
        EXPECT_FALSE(page->showsControls());
        return;
    }
    ASSERT_TRUE(page->showsControls());
    tap(page->autoGainSwitch());
    ASSERT_TRUE(sent(32, 1));
    EXPECT_EQ(lastWrite(32).offset, 4);
    EXPECT_EQ(lastWrite(32).payload, velkorDataManger().mAutoGainList[4].getAllData());

    const QByteArray block = bytesOf({1, 20, 11, 0, 35, 100, 0, 200, 0});
    mixer->push(4, 32, 0, 4, block);
    ASSERT_TRUE(LinkHarness::waitFor([&] { return page->row(EditAutoGainPage::Ratio)->box()->params().text == QStringLiteral("3.5"); }));
    EXPECT_EQ(page->row(EditAutoGainPage::Target)->box()->params().text, QStringLiteral("-5dBu"));
    EXPECT_EQ(page->row(EditAutoGainPage::Release)->box()->params().text, QStringLiteral("200ms"));
    renderBoth(QStringLiteral("auto_gain_ch5_pushed"));
}

INSTANTIATE_TEST_SUITE_P(BothModels, EditModulesEndToEnd, ::testing::Values(22, 23));
