// The preset name an editor shows follows the library it comes from: renaming or deleting the
// entry in the library dialog, through the window, against the mixer emulator, redraws the name
// on the compressor, gate and graphic equaliser pages and on the effects rack.
#include "EffectTestSupport.h"
#include "LinkHarness.h"
#include "MixerEmulator.h"
#include "routes16/home/ch_edit/ChEditConsoleFixture.h"

#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectsScreensVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/FxRackViewVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/ListRowVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

using effects_test::clickThroughWindow;

// Where the emulator's whole state keeps the two buses' effect blocks.
constexpr int kEffectBlocksAt = 8918;
constexpr int kPerformanceNameAt = 64;
constexpr int kConferenceNameAt = 24;
constexpr int kNameSize = 36;

template <class T>
T *shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

struct Editor
{
    const char *what;
    int ch;
    int module;    // the summary tile that opens its page
    int presetList;  // its row of the current-preset table; -1: the rack
    const char *first;  // the emulator's two entries of its library: first, first + " 2"
};

const Editor kEditors[] = {
    {"compressor", 0, 5, 1, "Vocal Comp"},
    {"gate", 0, 4, 2, "Drum Gate"},
    {"graphic equaliser", 26, 9, 3, "Room GEQ"},
    {"effects rack", 22, 8, -1, "Hall"},
};

class PresetNamesEndToEnd : public chedit_test::ChEditConsoleFixture
{
protected:
    void beforeConnect() override { EffectsScreensVelkor::registerPages(); }

    // The mixer's state with each editor's channel on its library's first entry: the current-preset
    // table, and for the rack the name in FX1's block.
    void loadPresets()
    {
        QByteArray state = mixer->wholeState.left(MixerEmulator::wholeStateSize(GetParam()));
        QByteArray name("Hall");
        name.resize(kNameSize, '\0');
        state.replace(kEffectBlocksAt + (conference() ? kConferenceNameAt : kPerformanceNameAt), kNameSize, name);
        QByteArray table(4 * 39, char(255));
        for (const Editor &e : kEditors)
            if (e.presetList >= 0)
                table[e.presetList * 39 + e.ch] = 0;
        mixer->wholeState = state + table;
        mixer->push(9, 0, 0, 0, mixer->wholeState);
        ASSERT_TRUE(waitFor([&] { return velkorDataManger().mLibIndexList[1][0] == 0; }));
        spinEventLoop();
    }

    QWidget *openPage(const Editor &e)
    {
        auto &d = velkorDataManger();
        d.mEditChId = e.ch;
        eventBusVelkor().emitNew<ChChangeEven>(true);
        spinEventLoop();
        if (!editor())
            return nullptr;
        editor()->logic()->clickLeftTabBar(e.module, false);
        spinEventLoop();
        return editor()->modulePage();
    }

    static QString nameShown(QWidget *page)
    {
        if (auto *rack = qobject_cast<FxRackViewVelkor *>(page))
        {
            auto *label = rack->presetButton()->findChild<QLabel *>();
            return label ? label->text() : QStringLiteral("(no name label)");
        }
        auto *area = page->findChild<EditLibAreaVelkor *>();
        return area ? area->name() : QStringLiteral("(no library area)");
    }

    static ImageButtonVelkor *libraryButton(QWidget *page)
    {
        if (auto *rack = qobject_cast<FxRackViewVelkor *>(page))
            return rack->presetButton();
        auto *area = page->findChild<EditLibAreaVelkor *>();
        return area ? area->button() : nullptr;
    }

    // Taps the editor's library button and waits for the dialog with the mixer's two entries.
    BaseLibPageVelkor *openLibrary(QWidget *page)
    {
        clickThroughWindow(libraryButton(page));
        spinEventLoop();
        BaseLibPageVelkor *dialog = shown<BaseLibPageVelkor>();
        if (dialog)
            waitFor([&] { return dialog->rows().size() == 2; });
        return dialog;
    }
};

} // namespace

TEST_P(PresetNamesEndToEnd, RenameAndDeleteInTheLibraryRedrawTheNameShown)
{
    loadPresets();
    for (const Editor &e : kEditors) {
        SCOPED_TRACE(e.what);
        QWidget *page = openPage(e);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(libraryButton(page), nullptr);
        EXPECT_EQ(nameShown(page), QString::fromLatin1(e.first));
        if (e.presetList < 0) {
            // The rack shows the name its block holds. Changed behind the page's back, it shows
            // once the library's list changes.
            auto &d = velkorDataManger();
            QByteArray field("Stage");
            field.resize(kNameSize, '\0');
            if (conference())
                d.mEffectMeetingList[0].refreshAllData(d.mEffectMeetingList[0].getAllData().replace(kConferenceNameAt, kNameSize, field));
            else
                d.mEffectList[0].refreshAllData(d.mEffectList[0].getAllData().replace(kPerformanceNameAt, kNameSize, field));
        }

        // Rename the first entry.
        BaseLibPageVelkor *dialog = openLibrary(page);
        ASSERT_NE(dialog, nullptr);
        ListRowVelkor *row = dialog->rows().at(0);
        const QPoint body = row->columnRect(BaseLibPageVelkor::Name).center().toPoint();
        QTest::mouseClick(row->window()->windowHandle(), Qt::LeftButton, {}, row->mapTo(row->window(), body));
        spinEventLoop();
        clickThroughWindow(dialog->rightButton(BaseLibLogicVelkor::Rename));
        spinEventLoop();
        auto *input = shown<InputTextVelkorDialogPage>();
        ASSERT_NE(input, nullptr);
        input->field()->selectAll();
        QTest::keyClicks(input->field(), QStringLiteral("Lead"));
        clickThroughWindow(input->okButton());
        const QString renamed = e.presetList < 0 ? QStringLiteral("Stage") : QStringLiteral("Lead");
        EXPECT_TRUE(waitFor([&] { return nameShown(page) == renamed; })) << nameShown(page).toStdString();

        // Delete it: the channel's position now names the entry that was second.
        if (e.presetList >= 0) {
            QByteArray second(e.first);
            second += " 2";
            clickThroughWindow(dialog->rows().at(0)->tickBox());
            spinEventLoop();
            clickThroughWindow(dialog->rightButton(BaseLibLogicVelkor::Delete));
            spinEventLoop();
            auto *confirm = shown<CanCelOkVelkorDialogPage>();
            ASSERT_NE(confirm, nullptr);
            clickThroughWindow(confirm->okButton());
            EXPECT_TRUE(waitFor([&] { return nameShown(page) == QString::fromLatin1(second); }))
                << nameShown(page).toStdString();
        }
        clickThroughWindow(dialog->bottomButton(BaseLibPageVelkor::Exit));
        spinEventLoop();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, PresetNamesEndToEnd,
                         ::testing::Values(DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel));
