// The effects racks through their widgets: tiles, ON/OFF, change mode, the not-supported panel,
// renders on both models in both languages.
#include "routes16/home/ch_edit/edit_fx_set/EditFxSetPage.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectColumnBoxVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusPage.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEditFxSetPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationPage.h"

#include "EffectTestSupport.h"
#include "RenderPathVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QImage>
#include <QLabel>
#include <memory>

using namespace effects_test;

namespace {

QString buttonText(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }

// Pages are built inside a shown 1280 × 720 window. This gives the window clicks a window handle
// and the layout a real size.
class FxRackPage : public EffectFixture
{
protected:
    void SetUp() override
    {
        EffectFixture::SetUp();
        // Sets the design size to the same size as the window, so scaled layouts match the
        // geometry the tests check.
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        window.resize(1280, 720);
        window.show();
        // FX1 at fader step 60 (shown as 60 − 80 = "-20") and unmuted.
        velkorDataManger().mFaderList[22] = 60;
        velkorDataManger().mMuteModel.setValueByChId(22, 0);
    }
    void TearDown() override
    {
        // Deletes the page before the base teardown clears the registry, so the rack and its
        // controllers go first, as the last test expects.
        rack.reset();
        EffectFixture::TearDown();
    }
    // Registers and binds the controller as the channel editor does, then makes the page.
    template <class Page, class Logic>
    Page *open(int ch, bool changeMode = false)
    {
        // The controller is bound before the page is made, so the new page reads an already bound
        // channel. newFrames then drops whatever opening sent.
        Logic *logic = LogicRegistryVelkor::instance().findOrPut<Logic>();
        logic->mIsChangeMode = changeMode;
        logic->initCh(ch);
        auto *page = new Page(&window);
        // Replacing the held page deletes the previous one, so only one rack exists at a time.
        rack.reset(page);
        page->setGeometry(0, 0, 1280, 720);
        page->show();
        spinEventLoop();
        newFrames();
        return page;
    }
    void save(const QString &name)
    {
        // Lets pending layout and repaints finish before the render.
        spinEventLoop();
        QImage shot(rack->size(), QImage::Format_ARGB32);
        rack->render(&shot);
        ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("effects"), name)));
    }

    QWidget window;
    // Owns the page under test; its reset is what destroys the page and its controllers.
    std::unique_ptr<FxRackViewVelkor> rack;
};

} // namespace

TEST_F(FxRackPage, PerformanceRackTilesAndPages)
{
    auto *page = open<EditFxSetPage, EditFxSetLogic>(22);
    EXPECT_EQ(page->busLabel()->text(), QStringLiteral("FX1"));
    // Normal mode hides the bus switch and volume slider; these appear only in change mode.
    EXPECT_FALSE(page->busSwitch()->isVisible());
    EXPECT_FALSE(page->volumeSlider()->isVisible());
    EXPECT_TRUE(page->presetButton()->isVisible());
    EXPECT_FALSE(page->emptyPanel()->isVisible());
    ASSERT_NE(qobject_cast<EchoesPage *>(page->currentPage()), nullptr) << "a new rack shows Echo";
    EXPECT_EQ(page->currentPage()->pageLogic()->mChId, 22);
    const char *names[] = {"Echo", "Reverb", "Distortion", "Chorus", "Wah", "Tremolo", "Pitch Shift", "Flanger"};
    for (int i = 0; i < 8; ++i) {
        // Every tile starts OFF with its English name, and each ON/OFF button lies fully inside
        // the page.
        EXPECT_EQ(buttonText(page->tile(i).onOff), QStringLiteral("OFF"));
        EXPECT_EQ(buttonText(page->tile(i).name), QString::fromUtf8(names[i]));
        EXPECT_TRUE(page->rect().contains(page->tile(i).onOff->mapTo(page, page->tile(i).onOff->rect().bottomRight())));
    }
    // Echo, distortion, wah and pitch shift on the first row; reverb, chorus, tremolo, flanger below.
    EXPECT_LT(page->tile(2).name->mapTo(page, QPoint()).y(), page->tile(3).name->mapTo(page, QPoint()).y());
    EXPECT_LT(page->tile(0).name->mapTo(page, QPoint()).x(), page->tile(2).name->mapTo(page, QPoint()).x());

    // A name tile selects; the flipped tile's ON/OFF turns it on and selects it.
    clickThroughWindow(page->tile(7).name);
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelectIndex, 7);
    // Selecting by name sends no frame; only the ON/OFF flip writes the block.
    EXPECT_TRUE(newFrames().isEmpty());
    clickThroughWindow(page->tile(3).onOff);
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelectIndex, 3);
    ASSERT_NE(qobject_cast<ChorusPage *>(page->currentPage()), nullptr);
    EXPECT_EQ(buttonText(page->tile(3).onOff), QStringLiteral("ON"));
    EXPECT_EQ(page->tile(3).onOff->params().decoration->color, QColor::fromRgba(0xFF0075EB));
    // The flip queues a write of bus 0's whole block as the model now holds it.
    EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 0)), blockBytes(false, 0));
    clickThroughWindow(page->tile(7).onOff);
    spinEventLoop();
    EXPECT_EQ(buttonText(page->tile(3).onOff), QStringLiteral("OFF")) << "flanger on turns chorus off";
    EXPECT_EQ(buttonText(page->tile(7).onOff), QStringLiteral("ON"));

    // A page's selection survives the rack's own redraws while its effect stays selected.
    page->currentPage()->pageLogic()->clickItemBar(3);
    clickThroughWindow(page->tile(7).onOff);
    spinEventLoop();
    // Flipping flanger again keeps flanger selected, so its page keeps item 3 rather than being
    // rebuilt.
    EXPECT_EQ(page->currentPage()->pageLogic()->mSelectIndex, 3);
}

TEST_F(FxRackPage, ChangeModeBusSwitchMuteAndVolume)
{
    velkorDataManger().mFxEditCh = 22;
    // FX2's reverb is on, so its tile shows ON only once the rack has switched to bus 23.
    velkorDataManger().mEffectList[1].mReverberation.mSwitch = 1;
    velkorDataManger().mMuteModel.setValueByChId(23, 0, false);  // FX2 starts unmuted here
    auto *page = open<EditFxSetPage, EditFxSetLogic>(22, true);
    EXPECT_EQ(page->busLabel()->text(), QStringLiteral("Bus"));
    EXPECT_TRUE(page->busSwitch()->isVisible());
    // FX1's step 60 shows as "-20".
    EXPECT_EQ(page->volumeBox()->params().text, QStringLiteral("-20"));
    // Tile 5 is selected before the switch; the check after the switch shows the bus change keeps
    // it.
    clickThroughWindow(page->tile(5).name);
    clickThroughWindow(page->busSwitch());
    spinEventLoop();
    EXPECT_EQ(page->logic()->mChId, 23);
    EXPECT_EQ(velkorDataManger().mFxEditCh, 23) << "the editor's next change mode opens on FX2";
    EXPECT_EQ(page->logic()->mSelectIndex, 5);
    EXPECT_EQ(page->currentPage()->pageLogic()->mChId, 23);
    EXPECT_EQ(buttonText(page->tile(1).onOff), QStringLiteral("ON")) << "FX2's reverb";

    clickThroughWindow(page->muteButton());
    spinEventLoop();
    EXPECT_TRUE(page->logic()->getFxMute());
    EXPECT_TRUE(page->muteButton()->params().isSelect);
    EXPECT_EQ(queuedWrite(4, 0, 23, 0), writeFrame(22, 4, 0, 23, 0, QByteArray(1, '\1')));

    // The volume slider dragged to its right end: 90, shown 10.
    SeekBarVlk *slider = page->volumeSlider();
    // The drag starts at the handle's current x, value() × width, so the press grabs the handle
    // instead of jumping the slider.
    dragThroughWindow(slider, QPoint(2000, 0), QPoint(int(slider->value() * slider->width()), slider->height() / 2));
    spinEventLoop();
    // Past the right end the value clamps at step 90, shown as 10 (90 − 80).
    EXPECT_EQ(velkorDataManger().mFaderList[23], 90);
    EXPECT_EQ(page->volumeBox()->params().text, QStringLiteral("10"));
    EXPECT_EQ(queuedWrite(4, 2, 23, 0), writeFrame(22, 4, 2, 23, 0, QByteArray(1, char(90))));
}

TEST_F(FxRackPage, TheTopRowFitsItsPageInEitherModeAndLanguage)
{
    // The page is as wide as the channel editor gives it at 1280 x 720: beside the summary column
    // in normal mode, the whole editor width in change mode. A long preset name is cut with an
    // ellipsis inside its button.
    velkorDataManger().mEffectList[0].setLibName(QStringLiteral("Long Hall Reverb With Tail"));
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        for (const auto &[changeMode, width] : {std::pair{false, 995}, std::pair{true, 1135}}) {
            auto *page = open<EditFxSetPage, EditFxSetLogic>(22, changeMode);
            page->setGeometry(0, 0, width, 637);
            spinEventLoop();
            const QString where = QStringLiteral("%1, %2").arg(locale, changeMode ? "change mode" : "normal");
            // The top row is the bus label's parent; every visible direct child must lie inside it
            // and overlap no other.
            QWidget *bar = page->busLabel()->parentWidget();
            QList<QWidget *> shown;
            for (QWidget *w : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    shown << w;
            // Eight controls show in the top row in change mode and three in normal mode.
            EXPECT_EQ(shown.size(), changeMode ? 8 : 3) << where.toStdString();
            for (int i = 0; i < shown.size(); ++i) {
                EXPECT_TRUE(bar->rect().contains(shown[i]->geometry())) << where.toStdString() << ": "
                                                                        << shown[i]->metaObject()->className();
                for (int j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                        << where.toStdString() << ": " << shown[i]->metaObject()->className() << " over "
                        << shown[j]->metaObject()->className();
            }
            auto *text = page->presetButton()->findChild<QLabel *>();
            ASSERT_NE(text, nullptr);
            // The long name is cut with a trailing ellipsis (U+2026), and what remains fits the
            // label's width.
            EXPECT_TRUE(text->text().endsWith(QChar(0x2026))) << text->text().toStdString();
            EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->width()) << where.toStdString();
        }
    }
    // Leaves the test in English again after the Chinese pass.
    TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
}

TEST_F(FxRackPage, AChannelWithoutEffectsShowsOnlyThePanel)
{
    auto *page = open<EditFxSetPage, EditFxSetLogic>(5);
    EXPECT_EQ(page->busLabel()->text(), QStringLiteral("Bus"));
    EXPECT_TRUE(page->emptyPanel()->isVisible());
    EXPECT_FALSE(page->presetButton()->isVisible());
    EXPECT_FALSE(page->tile(0).name->isVisible());
    // Without effects there is no parameter page at all, only the panel.
    EXPECT_EQ(page->currentPage(), nullptr);
    save(QStringLiteral("rack_not_supported_en_US"));
}

TEST_F(FxRackPage, RendersOfBothRacksInBothLanguages)
{
    // The reference stays on block 0 through setModel, which refills the list in place.
    EffectModelVelkor &b = velkorDataManger().mEffectList[0];
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        // Each locale pass resets both lists, so the conference setup of the previous pass does
        // not leak into this one.
        setModel(false);
        b.mEchoes.mSwitch = 1;
        b.mChorus.mSwitch = 1;
        b.mEchoes.mDelay = 350;
        b.mEchoes.mHiShfGain = 240;
        b.mReverberation.mTime = 32;
        b.setLibName(QStringLiteral("Vocal Plate 2"));
        auto *page = open<EditFxSetPage, EditFxSetLogic>(22);
        // Selects and renders each of the eight effect pages in turn.
        for (int i = 0; i < 8; ++i) {
            page->logic()->clickFxItem(i);
            spinEventLoop();
            save(QStringLiteral("rack_%1_%2").arg(i).arg(locale));
        }
        // Page and controller are dropped between opens, so the change-mode rack binds a fresh
        // controller with its own mode.
        rack.reset();
        LogicRegistryVelkor::instance().clear();
        open<EditFxSetPage, EditFxSetLogic>(22, true);
        save(QStringLiteral("rack_change_mode_%1").arg(locale));
        rack.reset();
        LogicRegistryVelkor::instance().clear();

        setModel(true);
        velkorDataManger().mEffectMeetingList[0].mReverberation.mSwitch = 1;
        velkorDataManger().mEffectMeetingList[0].setLibName(QStringLiteral("会议室混响"));
        auto *meeting = open<MeetingEditFxSetPage, MeetingEditFxSetLogic>(22, true);
        // In Chinese the ON text is the looked-up "openStr" string.
        EXPECT_EQ(buttonText(meeting->tile(1).onOff), locale == QStringLiteral("en_US") ? QStringLiteral("ON")
                                                                                          : trVelkor(QStringLiteral("openStr")));
        save(QStringLiteral("conference_rack_echo_%1").arg(locale));
        meeting->logic()->clickFxItem(1);
        spinEventLoop();
        ASSERT_NE(qobject_cast<MeetingReverberationPage *>(meeting->currentPage()), nullptr);
        save(QStringLiteral("conference_rack_reverb_%1").arg(locale));
        rack.reset();
        LogicRegistryVelkor::instance().clear();
    }
}

TEST_F(FxRackPage, ConferenceRackTilesShareOneRow)
{
    setModel(true);
    auto *page = open<MeetingEditFxSetPage, MeetingEditFxSetLogic>(23);
    ASSERT_NE(qobject_cast<MeetingEchoesPage *>(page->currentPage()), nullptr);
    EXPECT_EQ(page->tile(0).name->mapTo(page, QPoint()).y(), page->tile(1).name->mapTo(page, QPoint()).y());
    // The two tiles keep a quarter of the row each.
    EXPECT_LT(page->tile(1).onOff->mapTo(page, QPoint()).x(), page->width() / 2);
    clickThroughWindow(page->tile(1).onOff);
    spinEventLoop();
    EXPECT_EQ(page->logic()->mSelectIndex, 1);
    // Flipping conference reverb on bus 23 queues bus 1's whole block, with byte 23 set.
    EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 1)), blockBytes(true, 1));
    EXPECT_EQ(blockBytes(true, 1).at(23), 1);
}

TEST_F(FxRackPage, PresetButtonOpensTheLibraryForItsBusAndThePageTakesItsController)
{
    QList<int> offsets;
    // Replaces the library dialog with a recorder; FX2 (channel 23) asks for offset 1.
    FxRackLogicVelkor::setLibraryOpener([&](QWidget *context, int offset) {
        EXPECT_NE(context, nullptr);
        offsets << offset;
    });
    auto *page = open<EditFxSetPage, EditFxSetLogic>(23);
    clickThroughWindow(page->presetButton());
    spinEventLoop();
    EXPECT_EQ(offsets, QList<int>{1});
    // Clearing the opener leaves the preset button with nothing to call.
    FxRackLogicVelkor::setLibraryOpener({});
    clickThroughWindow(page->presetButton());
    spinEventLoop();
    EXPECT_EQ(offsets.size(), 1) << "without the dialog the button does nothing";

    // The rack's controller and its page's controller go with the rack.
    rack.reset();
    spinEventLoop();
    // Destroying the rack unregisters both the rack's controller and the echo page's controller.
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<EditFxSetLogic>());
    EXPECT_FALSE(LogicRegistryVelkor::instance().isRegistered<EchoesLogic>());
}
