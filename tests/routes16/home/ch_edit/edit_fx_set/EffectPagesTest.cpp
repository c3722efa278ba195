// The effect parameter pages through their widgets: what each shows (rendered in English and
// Chinese), the list and selection rules, slider drags and which pages keep their controller.
#include "routes16/home/ch_edit/edit_fx_set/EffectChoiceRowVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectColumnBoxVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectListHeaderVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/chorus/ChorusPage.h"
#include "routes16/home/ch_edit/edit_fx_set/distortion/DistortionPage.h"
#include "routes16/home/ch_edit/edit_fx_set/echoes/EchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/edge/EdgePage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingEchoesPage.h"
#include "routes16/home/ch_edit/edit_fx_set/meeting/MeetingReverberationPage.h"
#include "routes16/home/ch_edit/edit_fx_set/reverberation/ReverberationPage.h"
#include "routes16/home/ch_edit/edit_fx_set/tone/TonePage.h"
#include "routes16/home/ch_edit/edit_fx_set/trill/TrillPage.h"
#include "routes16/home/ch_edit/edit_fx_set/wah/WahPage.h"

#include "EffectTestSupport.h"
#include "RenderPathVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <functional>
#include <memory>

using namespace effects_test;

namespace {

// The page area the rack leaves below its tiles.
constexpr int kPageWidth = 1280;
// Page height inside the 1280 x 720 design window; the rack's tiles take the rest.
constexpr int kPageHeight = 470;

class EffectPages : public EffectFixture
{
protected:
    // Sets the design window size before any page is built, so DesignSizeVelkor scaling, such as
    // w(200), is fixed for every page.
    void SetUp() override
    {
        EffectFixture::SetUp();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        window.resize(kPageWidth, kPageHeight);
        window.show();
    }
    void TearDown() override
    {
        // Deletes the page before the base fixture tears down the shared state its controller
        // uses.
        page.reset();
        EffectFixture::TearDown();
    }
    template <class P>
    P *open(int ch = 22)
    {
        // The page is made a child of window but owned by page; each open deletes the previous
        // page, so a pointer from an earlier open must not be used after the next one.
        auto *p = new P(ch, &window);
        page.reset(p);
        p->setGeometry(0, 0, kPageWidth, kPageHeight);
        p->show();
        spinEventLoop();
        return p;
    }
    void save(const QString &name)
    {
        spinEventLoop();
        QImage shot(page->size(), QImage::Format_ARGB32);
        page->render(&shot);
        // Fails the test if the render cannot be written to the render path.
        ASSERT_TRUE(shot.save(render_files::renderPath(QStringLiteral("effects"), name)));
    }

    QWidget window;
    // Declared after window so it is destroyed first; the page, being window's child, would
    // otherwise be deleted with window and then again by this pointer.
    std::unique_ptr<EffectParamFormVelkor> page;
};

// Values away from the ends, so every text and thumb shows something.
void setShowcaseValues()
{
    // Changes only the first bus of each model's effect list, the one that channel 22 pages read.
    EffectModelVelkor &b = velkorDataManger().mEffectList[0];
    b.mChorus = {};
    b.mChorus.mVolume = 80;
    b.mChorus.mDelay = 7;
    b.mChorus.mRate = 3;
    b.mChorus.mType = 1;
    b.mEdge.mDepth = 50;
    b.mDistortion.mBias = 14;
    b.mDistortion.mDrive = 66;
    b.mDistortion.mType = 11;
    // Reads 12.34Hz, at stored / 100 Hz.
    b.mWah.mRate = 1234;
    b.mWah.mFiltType = 1;
    b.mEchoes.mDelay = 300;
    b.mEchoes.mHiShfGain = 245;
    b.mEchoes.mLoShfFreq = 80;
    b.mReverberation.mPreHp = 1000;
    b.mReverberation.mTime = 25;
    // Amount 24 reads 0, so 30 reads 6.
    b.mTone.mAmount = 30;
    b.mTone.mRatio = 2;
    b.mTrill.mRate = 5;
    EffectMeetingModel &m = velkorDataManger().mEffectMeetingList[0];
    m.mEchoes.mHighRatio = 8500;
    m.mEchoes.mLsGain = 200;
    m.mReverberation.mTime = 33;
    m.mReverberation.mFsFre = 120;
}

struct PageRow
{
    const char *name;
    std::function<EffectParamFormVelkor *(QWidget *)> make;
    bool conference;
};

template <class P>
std::function<EffectParamFormVelkor *(QWidget *)> maker()
{
    // Every page made from this table edits channel 22.
    return [](QWidget *parent) { return new P(22, parent); };
}

const PageRow kPages[] = {
    {"chorus", maker<ChorusPage>(), false},
    {"flanger", maker<EdgePage>(), false},
    {"distortion", maker<DistortionPage>(), false},
    {"wah", maker<WahPage>(), false},
    {"echo", maker<EchoesPage>(), false},
    {"reverb", maker<ReverberationPage>(), false},
    {"pitch_shift", maker<TonePage>(), false},
    {"tremolo", maker<TrillPage>(), false},
    {"conference_echo", maker<MeetingEchoesPage>(), true},
    {"conference_reverb", maker<MeetingReverberationPage>(), true},
};

} // namespace

TEST_F(EffectPages, EveryPageShowsItsColumnsInBothLanguages)
{
    for (const PageRow &row : kPages) {
        SCOPED_TRACE(row.name);
        setModel(row.conference);
        setShowcaseValues();
        // A new page is built per locale, so the titles and texts are read in that language rather
        // than refreshed.
        for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
            TextLookupVelkor::instance().setCurrentLocale(locale);
            page.reset(row.make(&window));
            page->setGeometry(0, 0, kPageWidth, kPageHeight);
            page->show();
            spinEventLoop();
            EffectPageLogicVelkor *logic = page->pageLogic();
            EXPECT_EQ(logic->mChId, 22);
            // The page must lay out one widget column per controller column before the columns are
            // compared one by one.
            ASSERT_EQ(page->columnCount(), logic->columnCount());
            for (int i = 0; i < page->columnCount(); ++i) {
                const auto &c = page->column(i);
                EXPECT_EQ(c.title->text(), logic->mTitle().at(i));
                // Every column box must fit in the 1280 x 470 page area.
                EXPECT_TRUE(page->rect().contains(c.box->geometry())) << "column " << i << " inside the page";
                if (c.slider) {
                    EXPECT_EQ(c.value->params().text, logic->getSeekBarStr(i));
                    EXPECT_GT(c.slider->height(), 150) << "a slider has room to travel";
                } else {
                    // Renders show the list open.
                    clickThroughWindow(c.header);
                    spinEventLoop();
                    EXPECT_TRUE(c.list->isVisible());
                }
            }
            save(QStringLiteral("%1_%2").arg(QString::fromUtf8(row.name), locale));
            // Clears the registry after each render, so no controller kept by a page carries its
            // selection or open list into the next page or locale.
            LogicRegistryVelkor::instance().clear();
        }
    }
    // Checked once after all pages and locales, including the header clicks that opened lists.
    EXPECT_TRUE(newFrames().isEmpty()) << "showing a page sends nothing";
}

TEST_F(EffectPages, ValueTextsOfTheShowcase)
{
    setShowcaseValues();
    auto *chorus = open<ChorusPage>();
    EXPECT_EQ(chorus->column(0).value->params().text, QStringLiteral("80dB"));
    EXPECT_EQ(chorus->column(1).value->params().text, QStringLiteral("7ms"));
    EXPECT_EQ(chorus->column(5).header->text(), QStringLiteral("Sine"));
    auto *distortion = open<DistortionPage>();
    // Bias 14 is four 0.1 dB steps above stored 10, which reads 0.0dB.
    EXPECT_EQ(distortion->column(0).value->params().text, QStringLiteral("0.4dB"));
    EXPECT_EQ(distortion->column(5).header->text(), QStringLiteral("In:Asymmetrical Gain"));
    auto *wah = open<WahPage>();
    EXPECT_EQ(wah->column(1).value->params().text, QStringLiteral("12.34Hz"));
    EXPECT_EQ(wah->column(3).header->text(), QStringLiteral("Bank Pass"));
    auto *reverb = open<ReverberationPage>();
    EXPECT_EQ(reverb->column(1).value->params().text, QStringLiteral("1000Hz"));
    EXPECT_EQ(reverb->column(3).value->params().text, QStringLiteral("2.5"));
    auto *tone = open<TonePage>();
    EXPECT_EQ(tone->column(1).value->params().text, QStringLiteral("6"));
    // Tone's value box takes the design width 200, scaled to the window set in SetUp.
    EXPECT_EQ(tone->column(0).value->width(), int(DesignSizeVelkor::w(200)));
}

TEST_F(EffectPages, AChoiceOutsideTheListShowsNothingAndSendsNothing)
{
    // Both stored choices lie past the end of their lists.
    velkorDataManger().mEffectList[0].mDistortion.mType = 12;
    velkorDataManger().mEffectList[0].mWah.mWaveform = 7;
    auto *distortion = open<DistortionPage>();
    // An index with no list entry shows an empty header instead of clamping to the last choice.
    EXPECT_EQ(distortion->column(5).header->text(), QString());
    clickThroughWindow(distortion->column(5).header);
    spinEventLoop();
    for (EffectChoiceRowVelkor *choice : distortion->column(5).choices)
        EXPECT_FALSE(choice->isMarked());
    auto *wah = open<WahPage>();
    EXPECT_EQ(wah->column(4).header->text(), QString());
    EXPECT_TRUE(newFrames().isEmpty());
    // Opening the list with nothing marked leaves the out-of-list stored value as it was.
    EXPECT_EQ(velkorDataManger().mEffectList[0].mDistortion.mType, 12);
}

TEST_F(EffectPages, OneListPageSelectionAndListRules)
{
    auto *p = open<ChorusPage>();
    ChorusLogic *logic = p->logic();
    // The header opens the list and selects its column.
    clickThroughWindow(p->column(5).header);
    spinEventLoop();
    EXPECT_TRUE(logic->mTypeShow());
    EXPECT_EQ(logic->mSelectIndex, 5);
    EXPECT_TRUE(p->column(5).list->isVisible());
    EXPECT_TRUE(p->column(5).box->isSelected());
    // The list column outside its header selects it and leaves the list open.
    clickThroughWindow(p->column(5).title);
    spinEventLoop();
    EXPECT_TRUE(logic->mTypeShow());
    // A slider column's title selects that column and closes the list.
    clickThroughWindow(p->column(0).title);
    spinEventLoop();
    EXPECT_FALSE(logic->mTypeShow());
    EXPECT_EQ(logic->mSelectIndex, 0);
    EXPECT_FALSE(p->column(5).list->isVisible());
    EXPECT_TRUE(newFrames().isEmpty()) << "selecting sends nothing";

    // A choice stores, closes the list and sends; the selection stays on column 0. Choosing the
    // current choice again still stores and sends.
    for (int round = 0; round < 2; ++round) {
        // Reopens the list, which also moves the selection back to column 5, so the next step can
        // show the value box taking it back.
        clickThroughWindow(p->column(5).header);
        spinEventLoop();
        EXPECT_EQ(logic->mSelectIndex, 5);
        clickThroughWindow(p->column(0).value);
        spinEventLoop();
        EXPECT_EQ(logic->mSelectIndex, 0) << "the value box selects its column";
        EXPECT_FALSE(logic->mTypeShow());
        clickThroughWindow(p->column(5).header);
        spinEventLoop();
        // Choice 1 reads Sine and is stored at byte 51 of the first bus's block.
        clickThroughWindow(p->column(5).choices[1]);
        spinEventLoop();
        EXPECT_EQ(velkorDataManger().mEffectList[0].mChorus.mType, 1);
        EXPECT_FALSE(logic->mTypeShow());
        EXPECT_EQ(p->column(5).header->text(), QStringLiteral("Sine"));
        EXPECT_TRUE(p->column(5).choices[1]->isMarked());
        EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 0)), blockBytes(false, 0));
        EXPECT_EQ(blockBytes(false, 0).at(51), 1);
        // Round 1 queues no new frame: its block replaces the one still waiting from round 0.
        EXPECT_EQ(newFrames().size(), round == 0 ? 1 : 0) << "the waiting block is replaced";
    }
}

TEST_F(EffectPages, WahListsCloseEachOtherAndEveryColumnTap)
{
    auto *p = open<WahPage>();
    WahLogic *logic = p->logic();
    clickThroughWindow(p->column(3).header);
    spinEventLoop();
    EXPECT_TRUE(logic->mTypeShowList[3]);
    // Opening one list closes the other; a second tap on the same header closes it but keeps the
    // selection.
    clickThroughWindow(p->column(4).header);
    spinEventLoop();
    EXPECT_FALSE(logic->mTypeShowList[3]);
    EXPECT_TRUE(logic->mTypeShowList[4]);
    EXPECT_EQ(logic->mSelectIndex, 4);
    clickThroughWindow(p->column(4).header);
    spinEventLoop();
    EXPECT_FALSE(logic->mTypeShowList[4]);
    EXPECT_EQ(logic->mSelectIndex, 4);
    // A tap on a list column outside its header closes its list on this page.
    clickThroughWindow(p->column(3).header);
    spinEventLoop();
    clickThroughWindow(p->column(3).title);
    spinEventLoop();
    EXPECT_FALSE(logic->mTypeShowList[3]);
    // A choice does not move the selection: the list is left open while column 0 is selected.
    clickThroughWindow(p->column(4).header);
    // Moves the selection to column 0 directly and repaints, so the choice below is made while
    // another column is selected.
    logic->mSelectIndex = 0;
    logic->update();
    spinEventLoop();
    clickThroughWindow(p->column(4).choices[1]);
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mEffectList[0].mWah.mWaveform, 1);
    EXPECT_FALSE(logic->mTypeShowList[4]);
    EXPECT_EQ(logic->mSelectIndex, 0);
    EXPECT_TRUE(p->column(0).box->isSelected());
}

TEST_F(EffectPages, SliderDragsSendAndReleasesSendOnlyWhereTheyShould)
{
    EffectModelVelkor &b = velkorDataManger().mEffectList[0];
    b.mDistortion.mDrive = 27;
    b.mChorus.mVolume = 27;
    auto *distortion = open<DistortionPage>();
    // A press and release without movement re-sends the block, the value unchanged.
    clickThroughWindow(distortion->column(4).slider);
    spinEventLoop();
    EXPECT_EQ(b.mDistortion.mDrive, 27);
    EXPECT_EQ(newFrames().size(), 1);
    // A drag far above the top stores the top value and shows it.
    dragThroughWindow(distortion->column(4).slider, -2000);
    spinEventLoop();
    EXPECT_EQ(b.mDistortion.mDrive, 99);
    EXPECT_EQ(distortion->column(4).value->params().text, QStringLiteral("99"));
    EXPECT_DOUBLE_EQ(distortion->column(4).slider->value(), 1.0);
    EXPECT_EQ(payloadOf(queuedWrite(4, 24, 0, 0)), blockBytes(false, 0));

    auto *chorus = open<ChorusPage>();
    newFrames();
    clickThroughWindow(chorus->column(0).slider);
    spinEventLoop();
    EXPECT_EQ(b.mChorus.mVolume, 27);
    EXPECT_TRUE(newFrames().isEmpty()) << "a chorus release sends nothing";
    // A drag of 4000 pixels moves far past the bottom, so the value clamps to 0.
    dragThroughWindow(chorus->column(0).slider, 4000);
    spinEventLoop();
    EXPECT_EQ(b.mChorus.mVolume, 0);
    EXPECT_EQ(chorus->column(0).value->params().text, QStringLiteral("0dB"));
}

TEST_F(EffectPages, WahAndTremoloKeepTheirControllerOthersStartAfresh)
{
    struct Case
    {
        std::function<EffectParamFormVelkor *(QWidget *)> make;
        bool keeps;
    };
    const Case cases[] = {{maker<WahPage>(), true}, {maker<TrillPage>(), true}, {maker<EchoesPage>(), false},
                          {maker<TonePage>(), false}};
    for (const Case &c : cases) {
        page.reset(c.make(&window));
        page->show();
        spinEventLoop();
        // Selects column 2 on the current controller before the page is told to switch channels.
        page->pageLogic()->clickItemBar(2);
        page->initDataCh(23); // the rack switched to FX2: the selection stays
        spinEventLoop();
        EXPECT_EQ(page->pageLogic()->mSelectIndex, 2);
        EXPECT_EQ(page->pageLogic()->mChId, 23);
        page.reset();
        spinEventLoop();
        // A page built after the previous one was deleted finds Wah's and Tremolo's controller
        // with selection 2 still set; Echo and Pitch start again at column 0.
        page.reset(c.make(&window));
        spinEventLoop();
        EXPECT_EQ(page->pageLogic()->mSelectIndex, c.keeps ? 2 : 0);
        EXPECT_TRUE(page->column(c.keeps ? 2 : 0).box->isSelected());
        page.reset();
        spinEventLoop();
    }
}
