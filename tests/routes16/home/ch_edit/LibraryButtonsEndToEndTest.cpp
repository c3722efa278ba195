// The library buttons of the compressor, gate and equaliser editors against the mixer emulator,
// on both models: a compressor preset saved from CH1 and loaded back restores CH1's block on the
// mixer; the graphic equaliser's button opens its library; and a firmware without channel
// libraries shows no library button and opens nothing.
#include "routes16/home/ch_edit/ChEditTestSupport.h"

#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "RenderPathVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTap.h"

#include "dialogsVelkor/compressor_lib/CompressorLibPage.h"
#include "dialogsVelkor/geq_lib/GeqLibPage.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/edit_compressor/EditCompressorPage.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"
#include "routes16/home/ch_edit/edit_geq/EditGeqPage.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"
#include "routes16/home/main/Main16Page.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace chedit_test;

namespace {

constexpr int kCompressorModule = 13;

// Returns the first visible top-level widget of type T, or nullptr. Library dialogs open as their
// own windows, so this is how a test finds one after a tap or confirms that it closed.
template <class T>
T *shownDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<T *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// The test parameter is the device model id. SetUp prepares the editor and the emulator for that
// model but does not link, so a test can change the emulator (its version text) before calling
// connect.
class LibraryButtonsEndToEnd : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        resetEditor(GetParam());
        ChEditScreensVelkor::registerPages();
        mixer = std::make_unique<MixerEmulator>(GetParam());
    }
    // Links the harness to the emulator, then builds and shows the home page at 1280 x 720 so the
    // module pages can be opened inside it.
    void connect()
    {
        ASSERT_TRUE(mixer->listen());
        ASSERT_TRUE(harness.connectAndWait(*mixer));
        home = std::make_unique<HomeVlkPage>();
        home->resize(1280, 720);
        home->show();
        spinEventLoop();
    }
    // Library dialogs are top-level windows rather than children of home, so they are deleted by
    // hand before home goes. The link is then closed and drained, and the editor is reset to the
    // conference model for the next test.
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<BaseLibPageVelkor *>(w))
                delete w;
        home.reset();
        LogicRegistryVelkor::instance().clear();
        LinkHarness::link().closeVlkSocket(QString(), false);
        LinkHarness::drain();
        MainPagesVelkor::unregisterAll();
        resetEditor(DataMangerVelkor::kConferenceModel);
    }
    template <class Page>
    Page *open(int ch, int module)
    {
        return openModule<Page>(home.get(), ch, module);
    }
    // A press at the centre of a control of a dialog, delivered to the dialog's window.
    static void press(QWidget *w, QPoint at = {})
    {
        // The click goes to the dialog's window at the mapped point, so it is hit-tested as a real
        // press would be. With no point given, it lands at the control's centre.
        QWidget *top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          w->mapTo(top, at.isNull() ? w->rect().center() : at));
        spinEventLoop();
    }
    // Clicks the centre of row i's name column, which selects that row for the Save and Load
    // buttons.
    static void pressRow(BaseLibPageVelkor *dialog, int i)
    {
        ListRowVelkor *row = dialog->rows().at(i);
        press(row, row->columnRect(BaseLibPageVelkor::Name).center().toPoint());
    }
    // Reads 13 bytes at a fixed offset of the emulator's whole state. The test treats these as
    // CH1's compressor block and compares them with the saved preset and with mCompressorList[0].
    QByteArray mixerBlockOfCh1() const { return mixer->wholeState.mid(2036, 13); }
    // Waits until the link has sent everything it queued, so the emulator's state is only read
    // after the switch's write has gone out.
    bool queueEmpty() const
    {
        return LinkHarness::waitFor([] { return LinkHarness::link().sendQueue().isEmpty(); });
    }

    LinkHarness harness;
    std::unique_ptr<MixerEmulator> mixer;
    std::unique_ptr<HomeVlkPage> home;
};

} // namespace

TEST_P(LibraryButtonsEndToEnd, CompressorPresetSavedFromCh1LoadsBack)
{
    connect();
    // Module 5 of channel 0 opens the compressor page. Its library dialog must then carry offset 0
    // for CH1.
    EditCompressorPage *page = open<EditCompressorPage>(0, 5);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->libraryButton()->isVisible());

    // Save CH1's compressor into the first preset.
    EditModuleTap::tap(page->libraryButton());
    auto *dialog = shownDialog<CompressorLibPage>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->logic()->mOffset, 0);
    ASSERT_EQ(dialog->rows().size(), 2);  // the mixer's list, read at connect
    {
        QImage img(home->size(), QImage::Format_ARGB32);
        home->render(&img);
        QPainter p(&img);
        QImage box(dialog->size(), QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        dialog->render(&box, QPoint(), QRegion(), QWidget::DrawChildren);
        p.drawImage(home->mapFromGlobal(dialog->geometry().topLeft()), box);
        img.save(render_files::renderPath(QStringLiteral("libraries"), QStringLiteral("compressor_over_editor_m%1").arg(GetParam())));
    }
    // The block is captured after the row is chosen and before Save, so the preset must equal the
    // mixer's block as it stood at save time.
    pressRow(dialog, 0);
    const QByteArray saved = mixerBlockOfCh1();
    press(dialog->bottomButton(BaseLibPageVelkor::Save));
    const int id = dialog->logic()->entryAt(0).mId;
    // Saving is asynchronous, so the test waits until the emulator holds a non-empty preset under
    // the saved entry's id before comparing bytes.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return !mixer->libraries().presetOf(18, id).isEmpty(); }));
    EXPECT_EQ(mixer->libraries().presetOf(18, id), saved);
    press(dialog->bottomButton(BaseLibPageVelkor::Exit));
    EXPECT_EQ(shownDialog<CompressorLibPage>(), nullptr);

    // Change the compressor: CH1's block on the mixer is no longer the preset.
    page = open<EditCompressorPage>(0, 5);
    // Flipping the switch changes CH1's block, so the later load has something to restore.
    EditModuleTap::tap(page->compressorSwitch());
    ASSERT_TRUE(queueEmpty());
    ASSERT_TRUE(LinkHarness::waitFor([&] { return mixerBlockOfCh1() != saved; }));

    // Load the preset: the mixer puts it back and pushes the block to the editor.
    EditModuleTap::tap(page->libraryButton());
    dialog = shownDialog<CompressorLibPage>();
    ASSERT_NE(dialog, nullptr);
    pressRow(dialog, 0);
    press(dialog->bottomButton(BaseLibPageVelkor::Load));
    // Both waits are needed: first the emulator restores its own block, then its push has to reach
    // the editor's model.
    ASSERT_TRUE(LinkHarness::waitFor([&] { return mixerBlockOfCh1() == saved; }));
    ASSERT_TRUE(LinkHarness::waitFor([&] { return velkorDataManger().mCompressorList[0].getAllData() == saved; }));
}

TEST_P(LibraryButtonsEndToEnd, GraphicEqualiserButtonOpensItsLibraryForTheBus)
{
    connect();
    // Channel 26's module 9 is the graphic equaliser. Its library dialog must carry offset 26, not
    // CH1's offset 0.
    auto *page = open<EditGeqPage>(26, 9);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->libArea()->isVisible());
    EditModuleTap::tap(page->libArea()->button());
    auto *dialog = shownDialog<GeqLibPage>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->logic()->mOffset, 26);
}

TEST_P(LibraryButtonsEndToEnd, FirmwareWithoutChannelLibrariesOffersNone)
{
    // The version text is set before connect because the firmware version is read when the link
    // comes up. With this text, getHaveEqLib must be false.
    mixer->setVersionText(QStringLiteral("V1.0.0"));
    connect();
    ASSERT_FALSE(velkorDataManger().getHaveEqLib());

    auto *compressor = open<EditCompressorPage>(0, 5);
    ASSERT_NE(compressor, nullptr);
    EXPECT_FALSE(compressor->libraryButton()->isVisible());
    auto *gate = open<EditNoiseGatePage>(0, 4);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->libraryButton()->isVisible());
    auto *eq = open<EditEqOscilloscopePage>(0, 3);
    ASSERT_NE(eq, nullptr);
    EXPECT_FALSE(eq->libArea()->isVisible());
    auto *geq = open<EditGeqPage>(26, 9);
    ASSERT_NE(geq, nullptr);
    EXPECT_FALSE(geq->libArea()->isVisible());

    // Asked anyway, none of the four opens.
    EditCompressorLogic::sOpenLibDialog(home.get(), 0);
    EditNoiseGateLogic::sOpenLibDialog(home.get(), 0);
    EditEqOscilloscopeLogic::sOpenLibDialog(home.get(), 0);
    EditGeqLogic::sOpenLibDialog(home.get(), 26);
    spinEventLoop();
    // Asking for the base class catches any library dialog, whichever of the four it might have
    // been.
    EXPECT_EQ(shownDialog<BaseLibPageVelkor>(), nullptr);
}

// Each test runs once per model.
INSTANTIATE_TEST_SUITE_P(Models, LibraryButtonsEndToEnd,
                         ::testing::Values(DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel));
