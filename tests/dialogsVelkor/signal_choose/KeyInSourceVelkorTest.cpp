/*
 * Checks the mapping in both directions between the 25 cells of the key-in picker and a source's
 * kind and index. It then opens the picker in English and in Chinese, renders it to a file, and
 * taps cells to see which one is marked and what is reported.
 */
#include "dialogsVelkor/signal_choose/KeyInSourceVelkor.h"
#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleTap.h"
#include "RenderPathVelkor.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGateLogic.h"
#include "widgets/InkCustomWidget.h"

#include <QPointer>
#include <gtest/gtest.h>

TEST(KeyInSource, EveryCellRoundTripsAndStrayValuesReadNone)
{
    // Each cell n goes to a kind and an index through the noise gate logic and must come back to
    // n. For example, 20 gives kind 3, index 2, and 24 gives kind 0, index 0.
    for (int n = 0; n <= 24; ++n) {
        int kind = -1, index = -1;
        EditNoiseGateLogic::keyIndexToTypeAndIndex(n, [&](int k, int i) {
            kind = k;
            index = i;
        });
        const int expectedKind = n < 16 ? 1 : n < 18 ? 6 : n < 24 ? 3 : 0;
        const int expectedIndex = n < 16 ? n : n < 18 ? n - 16 : n < 24 ? n - 18 : 0;
        EXPECT_EQ(kind, expectedKind) << n;
        EXPECT_EQ(index, expectedIndex) << n;
        // Passing kind != 0 as the third argument makes cell 24 round-trip as the off state.
        EXPECT_EQ(KeyInSourceVelkor::cellOfSource(kind, index, kind != 0), n) << n;
        EXPECT_EQ(ChTitleVelkor::KEY_IN().value(n).isEmpty(), false);
    }
    // Kinds that have no cells of their own all fall back to cell 24.
    for (int kind : {0, 2, 4, 5, 7, 8})
        EXPECT_EQ(KeyInSourceVelkor::cellOfSource(kind, 0), 24) << kind;
    EXPECT_EQ(KeyInSourceVelkor::cellOfSource(3, 1, false), 24); // key-in off
    // Indexes beyond their kind, which only the mixer can send.
    EXPECT_EQ(KeyInSourceVelkor::cellOfSource(1, 16), 24);
    EXPECT_EQ(KeyInSourceVelkor::cellOfSource(6, 2), 24);
    EXPECT_EQ(KeyInSourceVelkor::cellOfSource(3, 6), 24);
    EXPECT_EQ(KeyInSourceVelkor::cellOfSource(1, -1), 24);
    // Cells outside 0 to 24 give a default-constructed Source.
    EXPECT_EQ(KeyInSourceVelkor::sourceOfCell(-1), KeyInSourceVelkor::Source{});
    EXPECT_EQ(KeyInSourceVelkor::sourceOfCell(99), KeyInSourceVelkor::Source{});
}

TEST(KeyInSource, PickerMarksTheTappedCellAndReportsIt)
{
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    const QString saved = TextLookupVelkor::instance().currentLocale();
    for (bool zh : {false, true}) {
        TextLookupVelkor::instance().setCurrentLocale(zh ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
        QWidget host;
        host.resize(1280, 720);
        host.show();
        QList<int> picks;
        QPointer<SignalChooseVelkorPage> picker =
            new SignalChooseVelkorPage(24, ChTitleVelkor::KEY_IN(), [&](int n) { picks << n; }, &host);
        picker->open();
        spinEventLoop();
        ASSERT_NE(picker->cell(24), nullptr);
        // The picker opens with the cell it was given, 24, marked white.
        EXPECT_EQ(picker->cell(24)->inkParams().decoration.color, QColor(Qt::white));
        QImage img(picker->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        picker->render(&img);
        img.save(render_files::renderPath(QStringLiteral("ch_edit"), zh ? QStringLiteral("key_in_picker_zh") : QStringLiteral("key_in_picker_en")));
        // Every cell lies inside the panel.
        for (int i = 0; i < 25; ++i)
            EXPECT_TRUE(picker->rect().contains(picker->cell(i)->geometry())) << i;

        // After 17 is tapped the mark moves: cell 17 turns white and cell 24 takes the unmarked
        // colour.
        EditModuleTap::tap(picker->cell(17));
        EXPECT_EQ(picks, QList<int>{17});
        EXPECT_EQ(picker->mChooseIndex, 17);
        EXPECT_EQ(picker->cell(17)->inkParams().decoration.color, QColor(Qt::white));
        EXPECT_EQ(picker->cell(24)->inkParams().decoration.color, QColor::fromRgba(0xFFCBD1D6));
        // A tap on the marked cell reports like any other; the picker stays until its caller closes it.
        EditModuleTap::tap(picker->cell(17));
        EXPECT_EQ(picks.size(), 2);
        ASSERT_TRUE(picker);
        // back() deletes the picker, so the QPointer reads null once the event loop has run.
        picker->back();
        spinEventLoop();
        EXPECT_FALSE(picker);
    }
    TextLookupVelkor::instance().setCurrentLocale(saved);
}
