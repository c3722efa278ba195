// The input patch, bus send and send source editors inside the channel editor, opened from the
// console against the mixer emulator on loopback: what the engineer changes reaches the mixer
// with the right bytes, and what the mixer pushes shows on the open page.
#include "ChEditTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/ch_edit/ChEditConsoleFixture.h"
#include "RoutingEditTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"
#include "routes16/home/ch_edit/ChEditScreensVelkor.h"
#include "routes16/home/ch_edit/ChEditTileVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/EditBusSendPage.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendPageVelkor.h"
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchPage.h"
#include "routes16/home/ch_edit/edit_in_patch/InPatchColumnVelkor.h"
#include "routes16/home/ch_edit/edit_send_source/EditSendSourcePage.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QScrollArea>
#include <gtest/gtest.h>

using namespace routing_test;

namespace {

// Index into mLayerList. afterConnect fills this layer page with the strips that openFromConsole
// taps.
constexpr int kLayerPage = 4;
// Column index on the bus send page. Column 2 writes cell 26 of the mixer row and column 4 shows
// cell 28, so a column reads cell 24 plus its index.
constexpr int kAux1 = 2;
constexpr int kAux3 = 4;

class RoutingEndToEnd : public chedit_test::ChEditConsoleFixture
{
protected:
    void beforeConnect() override { resetRoutingState(); }
    // Slot 0 is CH1 (id 0), slot 1 id 17, slot 2 id 26, slot 3 id 24 (the page used as MAIN below)
    // and slot 4 id 32. Slots 5 to 8 hold 255.
    void afterConnect() override { velkorDataManger().mLayerList[kLayerPage] = {0, 17, 26, 24, 32, 255, 255, 255, 255}; }
    void afterClose() override { resetRoutingState(); }

    // A double tap on a strip of the layer page, with the editor closed: it opens on that channel.
    void openFromConsole(int slot)
    {
        velkorDataManger().mIsChEditShow = false;
        ChEditConsoleFixture::openFromConsole(kLayerPage, slot);
    }
    // Taps the module's tile in the summary column and returns the page it shows.
    template <class Page>
    Page *selectModule(int module)
    {
        ChEditLeftTabBarVelkor *column = editor()->leftTabBar();
        // Presses go through the window, so a tile scrolled out of the column's view would not get
        // the tap. It is scrolled into view first.
        column->scrollArea()->ensureWidgetVisible(column->tile(module));
        spinEventLoop();
        tapIn(column->tile(module));
        return qobject_cast<Page *>(editor()->modulePage());
    }
    // The newest write the mixer received for a block, or an empty frame.
    MixerEmulator::Frame lastWrite(int module, int offset) const
    {
        // Goes through every request the emulator logged and keeps the last write (type 0xA1, data
        // type 4) for the given module and offset.
        MixerEmulator::Frame found;
        for (const auto &f : mixer->requests())
            if (f.type == 0xA1 && f.dataType == 4 && f.module == module && f.offset == offset)
                found = f;
        return found;
    }
};

} // namespace

TEST_P(RoutingEndToEnd, GainAndSendChangesReachTheMixer)
{
    auto &d = velkorDataManger();
    // CH1 is fixed on source 0, unlinked, at gain 20, so the drag must raise the stored gain above
    // a known start.
    d.mInputPatchList[0] = 0;
    d.mLinkList[0] = 0;
    d.mAnalogGainList[0] = 20;
    openFromConsole(0);
    ASSERT_NE(editor(), nullptr);

    auto *patch = selectModule<EditInPatchPage>(1);
    ASSERT_NE(patch, nullptr);
    SeekBarVlk *gain = patch->column(true)->gainSlider();
    ASSERT_TRUE(gain->isVisible());
    dragIn(gain, QPoint(gain->width() / 2, gain->height() / 2), QPoint(gain->width() * 3 / 4, gain->height() / 2));
    const int stored = d.mAnalogGainList[0];
    EXPECT_GT(stored, 20);
    // The gain write is module 22 at offset 0, carrying one byte equal to the new stored gain,
    // with srcIndex 0 for CH1's source.
    ASSERT_TRUE(waitFor([&] { return lastWrite(22, 0).payload == QByteArray(1, char(stored)); }));
    EXPECT_EQ(lastWrite(22, 0).srcIndex, 0);

    auto *sends = selectModule<EditBusSendPage>(7);
    ASSERT_NE(sends, nullptr);
    AdvancedVerticalVelkorSeekBar *fader = sends->body()->column(kAux1)->fader();
    // The drag starts on the fader's thumb, taken from its render box, and ends far above the
    // widget, pushing the level to its top value of 90.
    const QPoint thumb(fader->width() / 2, int(fader->renderBox().thumbRectFor(QSizeF(fader->size())).center().y()));
    dragIn(fader, thumb, QPoint(thumb.x(), -300));
    tapIn(sends->body()->column(kAux1)->onButton());
    ASSERT_EQ(d.mMixerList[0][26].mLevel, 90);
    // The send row is 102 bytes, 34 cells of 3. AUX1's cell 26 must read on, 0, 90 once the on
    // button is also tapped.
    ASSERT_TRUE(waitFor([&] {
        const QByteArray row = lastWrite(16, 0).payload;
        return row.size() == 102 && row.mid(26 * 3, 3) == bytesOf({1, 0, 90});
    }));
    // The row the mixer gets is the model's row, its mirrored cells included.
    const QByteArray row = lastWrite(16, 0).payload;
    QByteArray model;
    for (const MixerModelVelkor &c : d.mMixerList[0])
        model += c.getAllData();
    EXPECT_EQ(row, model);
    // Cells 24 and 25, and 21 and 22, hold the same bytes in what is sent.
    EXPECT_EQ(row.mid(24 * 3, 3), row.mid(25 * 3, 3));
    EXPECT_EQ(row.mid(21 * 3, 3), row.mid(22 * 3, 3));
    EXPECT_EQ(mixer->protocolErrors(), 0);
}

TEST_P(RoutingEndToEnd, PushedRowsRedrawTheOpenPages)
{
    openFromConsole(0);
    auto *sends = selectModule<EditBusSendPage>(7);
    ASSERT_NE(sends, nullptr);
    // In each 3-byte cell, the first byte is on and the third is the level. Level 80 shows as 0
    // dB, one step per dB, so 85 reads "5dB".
    QByteArray row(102, '\0');
    row[28 * 3] = 1;      // AUX3 on
    row[28 * 3 + 2] = 85; // at +5 dB
    row[25 * 3] = 1;      // MAIN on, at 0 dB
    row[25 * 3 + 2] = 80;
    // The push uses data type 4, module 16, offset 0, the same block the send page writes.
    mixer->push(4, 16, 0, 0, row);
    SendColumnVelkor *aux3 = sends->body()->column(kAux3);
    ASSERT_TRUE(waitFor([&] { return aux3->levelBox()->params().text == QStringLiteral("5dB"); }));
    EXPECT_TRUE(aux3->onButton()->params().isSelect);
    // The fader's value is the level over 90, so 85 gives 85/90.
    EXPECT_DOUBLE_EQ(aux3->fader()->value(), 85 / 90.0);

    // The same row seen from MAIN: CH1 is on, at 0 dB.
    openFromConsole(3);
    auto *sources = selectModule<EditSendSourcePage>(2);
    ASSERT_NE(sources, nullptr);
    SendColumnVelkor *ch1 = sources->body()->column(0);
    EXPECT_TRUE(ch1->onButton()->params().isSelect);
    EXPECT_EQ(ch1->levelBox()->params().text, QStringLiteral("0dB"));
    // Level 60 is 20 steps below 80, so the same pushed row must now redraw as "-20dB".
    row[25 * 3 + 2] = 60;
    mixer->push(4, 16, 0, 0, row);
    ASSERT_TRUE(waitFor([&] { return ch1->levelBox()->params().text == QStringLiteral("-20dB"); }));
}

TEST_P(RoutingEndToEnd, Renders)
{
    auto &d = velkorDataManger();
    // The suite runs on models 22 and 23, and 23 is named conference in the image file names.
    const QString model = GetParam() == 23 ? QStringLiteral("conference") : QStringLiteral("performance");
    d.mInputPatchList[16] = 4;
    d.mInputPatchList[17] = 18;
    d.mAnalogGainList[4] = 36;
    d.mPhantomList[4] = 1;
    d.mDigitalGainList[16] = d.mDigitalGainList[17] = 30;
    d.mAnalogGainList[0] = 24;
    for (auto [col, on, tap, level] : {std::tuple{22, 1, 1, 80}, {26, 1, 0, 70}, {28, 0, 1, 60}, {25, 1, 0, 84}}) {
        d.mMixerList[0][col].mOn = on;
        d.mMixerList[0][col].mTap = tap;
        d.mMixerList[0][col].mLevel = level;
    }
    d.checkChLink(0);
    // A meter frame is sent and the test waits for id 24 to show a level, so the images include
    // lit meters.
    mixer->sendMeterFrame();
    ASSERT_TRUE(waitFor([&] { return d.getChLevelByChId(24) > 0; }));
    struct Shot
    {
        int slot;
        int module;
        const char *name;
    };
    const Shot shots[] = {{0, 1, "ch1_in_patch"}, {1, 1, "stin1r_in_patch"}, {0, 7, "ch1_bus_send"},
                          {2, 2, "aux1_send_source"}, {4, 2, "mtrx1_send_source"}};
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        // updateAll makes every registered controller fetch its texts again in the new locale
        // before the pages are opened.
        LogicRegistryVelkor::instance().updateAll();
        for (const Shot &s : shots) {
            openFromConsole(s.slot);
            ASSERT_NE(editor(), nullptr);
            QWidget *page = s.module == 1 ? static_cast<QWidget *>(selectModule<EditInPatchPage>(1))
                            : s.module == 2 ? static_cast<QWidget *>(selectModule<EditSendSourcePage>(2))
                                            : static_cast<QWidget *>(selectModule<EditBusSendPage>(7));
            ASSERT_NE(page, nullptr) << s.name;
            spinEventLoop();
            QImage img(home->size(), QImage::Format_ARGB32);
            // The magenta fill makes any area home leaves unpainted stand out in the saved image.
            img.fill(Qt::magenta);
            home->render(&img);
            img.save(render_files::renderPath(QStringLiteral("ch_edit"),
                                              QStringLiteral("routing_%1_%2_%3").arg(model, QString::fromLatin1(s.name), locale)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, RoutingEndToEnd, ::testing::Values(22, 23));
