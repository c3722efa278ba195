// The custom fader bank page through its widgets, and a write and a push against the emulator.
#include "routes16/home/system_set16/layer/Layer16Page.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"

#include "routes16/home/system_set16/SettingsPageTestSupport.h"

#include "BytesVelkor.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "RenderPathVelkor.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QImage>
#include <QLabel>
#include <memory>

using namespace settings_test;

namespace {

// Slot and choice captions live in the button's QLabel child.
QString buttonText(ImageButtonVelkor *b) { return qobject_cast<QLabel *>(b->child())->text(); }

class LayerPage : public SettingsPageFixture
{
protected:
    void SetUp() override
    {
        SettingsPageFixture::SetUp();
        // Matches the design size to the geometry set in open, so layout and renders use the 1280
        // by 720 frame.
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        for (int p = 0; p < DataMangerVelkor::LAYER_PAGES; ++p)
            for (int s = 0; s < DataMangerVelkor::LAYER_SLOTS; ++s)
                velkorDataManger().mLayerList[p][s] = DataConstantVelkor::INIT_CH_LAYER[p][s];
    }
    void TearDown() override
    {
        // Deleting the page first detaches it from host, so it is not destroyed a second time
        // along with host.
        page.reset();
        SettingsPageFixture::TearDown();
    }
    void open(bool second)
    {
        // `second` opens on bank 2 (page 5). Each index the page asks to switch to is recorded in
        // `switched`.
        page = std::make_unique<Layer16Page>(second, [this](int i) { switched << i; }, &host);
        page->setGeometry(0, 0, 1280, 720);
        page->show();
        spinEventLoop();
    }
    void tap(QWidget *w)
    {
        click(w);
        // Runs queued redraws before the test reads any widget.
        spinEventLoop();
    }
    int choice(const char *caption) const { return int(Layer16Logic::mTitles().indexOf(QString::fromLatin1(caption))); }
    void render(const QString &name)
    {
        QImage shot(page->size(), QImage::Format_ARGB32);
        page->render(&shot);
        // A failed save fails the test rather than silently leaving no image.
        ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("system_set16"), name)));
    }

    std::unique_ptr<Layer16Page> page;
    QList<int> switched;
};

} // namespace

TEST(LayerPageImages, RowPiecesByPosition)
{
    struct Row { int index; bool sel; const char *slot; const char *choice; };
    // Slots 0 to 8 use first, middle and last pieces. Choices start a row at indexes 0 and 30 and
    // end one at 9 and 34, so each row's end tiles use their own images.
    for (const Row &r : {Row{0, false, "input_first", "ib_first"}, {1, true, "input_middle_sel", "ib_middle_sel"},
                         {8, false, "input_last", "ib_middle"}, {9, false, "input_middle", "ib_last"},
                         {30, true, "input_middle_sel", "ib_first_sel"}, {34, false, "input_middle", "ib_last"},
                         {33, false, "input_middle", "ib_middle"}}) {
        const QString slot = QStringLiteral("imagesVelkor/%1.png").arg(QLatin1String(r.slot));
        // Slot images are checked only for slot indexes 0 to 8.
        if (r.index < 9) {
            EXPECT_EQ(Layer16Page::slotImage(r.index, r.sel), slot) << r.index;
        }
        EXPECT_EQ(Layer16Page::choiceImage(r.index, r.sel), QStringLiteral("imagesVelkor/%1.png").arg(QLatin1String(r.choice)))
            << r.index;
    }
}

TEST_F(LayerPage, FirstBankShowsTheDcasAndASlotTapLightsItsChoice)
{
    open(false);
    EXPECT_EQ(page->logic()->getFunTitleStr(), QStringLiteral("Defined Bank1"));
    const QStringList names = {"DCA1", "DCA2", "DCA3", "DCA4", "", "", "", "", ""};
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(buttonText(page->slotButton(n)), QStringLiteral("Strip%1\n%2").arg(n + 1).arg(names.at(n)));
    EXPECT_EQ(page->slotButton(0)->params().normalImage, QStringLiteral("imagesVelkor/input_first_sel.png"));
    EXPECT_EQ(page->choiceButton(choice("DCA 1"))->params().normalImage, QStringLiteral("imagesVelkor/ib_middle_sel.png"));
    render(QStringLiteral("layer_bank1"));

    // Moving the selection changes only highlights: slot 0 and DCA 1 go dark, slot 2 and DCA 3
    // light, and nothing is sent.
    tap(page->slotButton(2));
    EXPECT_EQ(page->slotButton(0)->params().normalImage, QStringLiteral("imagesVelkor/input_first.png"));
    EXPECT_EQ(page->slotButton(2)->params().normalImage, QStringLiteral("imagesVelkor/input_middle_sel.png"));
    EXPECT_EQ(page->choiceButton(choice("DCA 3"))->params().normalImage, QStringLiteral("imagesVelkor/ib_middle_sel.png"));
    EXPECT_EQ(page->choiceButton(choice("DCA 1"))->params().normalImage, QStringLiteral("imagesVelkor/ib_middle.png"));
    EXPECT_TRUE(nothingSent());
}

TEST_F(LayerPage, SecondBankTileChevronsAndAChoiceTap)
{
    open(true);
    EXPECT_EQ(page->logic()->page(), 5);
    tap(page->slotButton(3));
    tap(page->choiceButton(choice("AUX 2")));
    // Bank 2 starts empty here, so the payload is nine 0xFF bytes with AUX 2's id 27 in slot 3.
    QByteArray expected(9, char(0xFF));
    expected[3] = char(27);
    EXPECT_EQ(lastFrame(), writeFrame(22, 4, 7, 0, 5, expected));
    EXPECT_EQ(buttonText(page->slotButton(3)), QStringLiteral("Strip4\nAUX2"));
    EXPECT_EQ(page->choiceButton(choice("AUX 2"))->params().normalImage, QStringLiteral("imagesVelkor/ib_middle_sel.png"));
    render(QStringLiteral("layer_bank2_aux2"));

    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("Defined Bank2"));
    // The arrows switch banks and retitle the bar without sending; slot 3 stays selected through
    // both switches.
    tap(page->leftButton());
    EXPECT_EQ(page->logic()->getFunTitleStr(), QStringLiteral("Defined Bank1"));
    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("Defined Bank1"));
    EXPECT_EQ(buttonText(page->slotButton(3)), QStringLiteral("Strip4\nDCA4"));
    tap(page->rightButton());
    EXPECT_EQ(page->logic()->page(), 5);
    EXPECT_EQ(page->logic()->mSelectIndex, 3);
    EXPECT_TRUE(nothingSent());
}

TEST_F(LayerPage, ClearAsksFirst)
{
    open(false);
    tap(page->clearButton());
    // The confirmation dialog is created as a child of the page.
    auto *dialog = page->findChild<CanCelOkVelkorDialogPage *>();
    ASSERT_NE(dialog, nullptr);
    tap(dialog->okButton());
    EXPECT_EQ(lastFrame(), writeFrame(22, 4, 7, 0, 4, QByteArray(9, char(0xFF))));
    EXPECT_EQ(buttonText(page->slotButton(0)), QStringLiteral("Strip1\n"));
}

TEST_F(LayerPage, WriteAndPushAgainstTheMixer)
{
    LinkHarness h;
    MixerEmulator mixer(MixerEmulator::kPerformance);
    ASSERT_TRUE(mixer.listen());
    ASSERT_TRUE(h.connectAndWait(mixer));
    open(false);
    int chChanges = 0;
    // Counts only channel-change events that are not in open-edit mode.
    eventBusVelkor().onEventBus<ChChangeEven>(page.get(), [&](const ChChangeEven &e) { chChanges += e.isOpenEdit ? 0 : 1; });

    // A baseline, so the wait below looks only at requests made by this tap.
    const int before = int(mixer.requests().size());
    tap(page->slotButton(4));
    tap(page->choiceButton(choice("MONITOR")));
    // Waits until the new request has reached the emulator and nothing is left in the link's send
    // queue.
    ASSERT_TRUE(h.waitFor([&] { return mixer.requests().size() > before && link().sendQueue().isEmpty(); }));
    const MixerEmulator::Frame sent = mixer.requests().last();
    EXPECT_EQ(sent.module, 7);
    EXPECT_EQ(sent.offset, 4);
    // Strip 5 is slot 4, so payload byte 4 carries MONITOR's id 34.
    EXPECT_EQ(quint8(sent.payload.at(4)), 34);
    // The mixer's answer puts the page back into the layer table and tells the main page.
    ASSERT_TRUE(h.waitFor([&] { return chChanges > 0; }));
    EXPECT_EQ(buttonText(page->slotButton(4)), QStringLiteral("Strip5\nMONITOR"));

    // A bank changed on the mixer shows when its push arrives.
    mixer.push(4, 7, 0, 4, bytesOf({0, 1, 25, 255, 255, 255, 255, 255, 35}));
    ASSERT_TRUE(h.waitFor([&] { return buttonText(page->slotButton(2)) == QStringLiteral("Strip3\nMAIN"); }));
    EXPECT_EQ(buttonText(page->slotButton(8)), QStringLiteral("Strip9\nDCA1"));
    tap(page->slotButton(2));
    // MAIN is choice 30, which starts a row, so its lit image is the first-position one.
    EXPECT_EQ(page->choiceButton(choice("MAIN"))->params().normalImage, QStringLiteral("imagesVelkor/ib_first_sel.png"));
}
