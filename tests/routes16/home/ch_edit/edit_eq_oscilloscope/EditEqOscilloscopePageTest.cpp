// The parametric equaliser page in a window: what each kind of channel shows, a drag on the real
// curve through the window, the right column, and renders in both languages.
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EditEqOscilloscopePage.h"

#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqPageFixture.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/EditColumnButtonVelkor.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/EditOnOffRowVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "dialogsVelkor/ExtendItemVelkorDialog.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/NotSupportedBarVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeWidget16.h"
#include "widgets/oscilloscopeVelkor/eqModels/EqBaseModel.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

using namespace eq_test;

namespace {

using Logic = EditEqOscilloscopeLogic;

class EqPageTest : public EqPageFixture<EditEqOscilloscopePage, Logic>
{
protected:
    std::vector<std::function<void()>> deferred;

    // The graph's deferred reports (the next turn and 110 ms later) run when the test says.
    void holdGraphReports()
    {
        page->graph()->setDefer([this](int, std::function<void()> call) { deferred.push_back(std::move(call)); });
    }
    void runGraphReports()
    {
        auto pending = std::move(deferred);
        deferred.clear();
        for (auto &call : pending)
            call();
    }
    // A handle of the curve in window coordinates.
    QPoint handle(int index)
    {
        OscilloscopeWidget16 *g = page->graph();
        return at(g, g->canvasRect().topLeft() + g->pointList().at(std::size_t(index)));
    }
    static QString text(BordWhitBoxBarVelkor *box) { return box->params().text; }
};

TEST_F(EqPageTest, WhatEachKindShows)
{
    open(0);
    EXPECT_TRUE(page->controls()->isVisible());
    EXPECT_FALSE(page->notSupported()->isVisible());
    EXPECT_EQ(page->titleBar()->title(), QStringLiteral("EQ"));
    EXPECT_TRUE(page->qField()->isVisible());
    EXPECT_TRUE(page->gainField()->isVisible());
    EXPECT_FALSE(page->type3Button()->isVisible());
    EXPECT_TRUE(page->typeButton()->isVisible());
    EXPECT_TRUE(page->typeButton()->isEnable());
    EXPECT_EQ(text(page->freBox()), QStringLiteral("60.0"));
    EXPECT_EQ(text(page->qBox()), QStringLiteral("3.889"));
    EXPECT_EQ(text(page->gainBox()), QStringLiteral("0.0"));
    EXPECT_TRUE(page->highPassButton()->params().isEnable);
    EXPECT_FALSE(page->lowPassButton()->params().isEnable);
    EXPECT_EQ(page->graph()->eqList().size(), 5u);
    // No libraries in this firmware: no library area.
    EXPECT_FALSE(page->libArea()->isVisible());

    // A matrix: a high-pass handle on the curve, its button disabled.
    open(32);
    EXPECT_EQ(page->graph()->eqList().size(), 6u);
    EXPECT_FALSE(page->highPassButton()->params().isEnable);
    EXPECT_TRUE(page->lowPassButton()->params().isEnable);

    // FX1: the not-supported panel, nothing else.
    open(22);
    EXPECT_TRUE(page->notSupported()->isVisible());
    EXPECT_FALSE(page->controls()->isVisible());
    EXPECT_FALSE(page->libArea()->isVisible());
}

TEST_F(EqPageTest, DragOnABandHandleThroughTheWindow)
{
    open(0);
    holdGraphReports();
    velkorDataManger().mEqList[0].mOn = 1;
    const QPoint start = handle(1); // LM at 200 Hz, 0 dB
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
    runGraphReports();
    EXPECT_TRUE(page->logic()->mIsDrag);
    EXPECT_EQ(page->logic()->mSelectIndex, 1);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});

    // Up and to the right in steps: each step writes the band and sends its block.
    QPoint p = start;
    for (int step = 0; step < 5; ++step) {
        p += QPoint(12, -10);
        QTest::mouseMove(window->windowHandle(), p);
        runGraphReports();
        EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)}) << step;
    }
    const auto &lm = velkorDataManger().mEqList[0].mBandList[1];
    EXPECT_GT(lm.mFre, 40);
    EXPECT_GT(lm.gain(), 200.0);
    // A push while dragging leaves the page alone: the model takes the mixer's gain, the field
    // still shows the dragged value.
    spinEventLoop(); // the last move's own redraw lands first
    const QString shown = text(page->gainBox());
    ASSERT_EQ(shown, page->logic()->getParameGainStr());
    EqModelVelkor pushed = velkorDataManger().mEqList[0];
    pushed.mBandList[1].setGain(20); // -18 dB, far from the dragged value
    velkorDataManger().updateSceneDataByModule(20, 0, 0, pushed.getAllData());
    eventBusVelkor().emitNew<SceneDataEvent>();
    spinEventLoop();
    ASSERT_EQ(page->logic()->getParameGainStr(), QStringLiteral("-18.0"));
    EXPECT_EQ(text(page->gainBox()), shown);

    // The release reports the end at once, and the band's finish once more 110 ms later.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(page->logic()->mIsDrag);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    EXPECT_EQ(deferred.size(), 1u);
    runGraphReports();
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    spinEventLoop();
    EXPECT_EQ(text(page->gainBox()), page->logic()->getParameGainStr());
    EXPECT_EQ(text(page->freBox()), page->logic()->getEqFreStr());
}

// Band L holds a type the mixer reported outside the table (8 would read as a high-pass): a
// drag where its handle would be moves nothing and sends nothing, the filter block least of all.
TEST_F(EqPageTest, ABandOfATypeOutsideTheTableIsNotDragged)
{
    open(0);
    holdGraphReports();
    auto &l = velkorDataManger().mEqList[0].mBandList[0];
    l.mType = 8;
    page->logic()->update();
    spinEventLoop();
    const QPoint start = handle(0);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, start);
    QTest::mouseMove(window->windowHandle(), start + QPoint(40, -30));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, start + QPoint(40, -30));
    runGraphReports();
    runGraphReports();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(l.mFre, 19);
    EXPECT_EQ(l.mType, 8);
    for (const char *locale : {"en_US", "zh_CN"}) {
        setLocale(QString::fromLatin1(locale));
        render(QStringLiteral("eq_band_type_outside_%1").arg(QString::fromLatin1(locale)));
    }
}

TEST_F(EqPageTest, TheRightColumnAndTheSwitchAnswerTaps)
{
    open(26);
    click(page->lowPassButton());
    EXPECT_EQ(velkorDataManger().mXoverList[26][1].mState, 0);
    EXPECT_EQ(sent(), QList<QByteArray>{xoverFrame(26)});
    EXPECT_FALSE(page->lowPassButton()->params().isSelect);

    click(page->switchRow()->switchView());
    EXPECT_EQ(velkorDataManger().mEqList[26].mOn, 1);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(26)});
    EXPECT_TRUE(page->switchRow()->switchView()->isOn());
    EXPECT_TRUE(page->graph()->eqEnable()) << "the curve is drawn as on";
    click(page->switchRow()->switchView());
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(26)});
    EXPECT_FALSE(page->graph()->eqEnable()) << "the curve is drawn as off";

    // Reset asks first; Cancel leaves everything.
    velkorDataManger().mEqList[26].mBandList[0].mQ = 30;
    click(page->resetButton());
    auto *dialog = page->findChild<QDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mEqList[26].mBandList[0].mQ, 30);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(EqPageTest, TheTypeListOpensUnderItsButtonAndPicks)
{
    open(0);
    page->logic()->mSelectIndex = 3;
    page->logic()->update();
    spinEventLoop();
    click(page->typeButton());
    ExtendItemVelkorDialog *list = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ExtendItemVelkorDialog *>(w); d && d->isVisible())
            list = d;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->params().mCount, 4);
    EXPECT_EQ(list->params().mSelectIndex, 0);
    list->selectRow(1);
    spinEventLoop();
    EXPECT_EQ(velkorDataManger().mEqList[0].mBandList[3].mType, 1);
    EXPECT_EQ(sent(), QList<QByteArray>{eqFrame(0)});
    // A low shelf shows G but no Q.
    EXPECT_FALSE(page->qField()->isVisible());
    EXPECT_TRUE(page->gainField()->isVisible());

    // Bands LM and HM: the button is inert.
    page->logic()->mSelectIndex = 1;
    page->logic()->update();
    spinEventLoop();
    EXPECT_FALSE(page->typeButton()->isEnable());
}

// A handle at the 20 Hz end of the plot stands clear of the dB captions at the left: with a
// band at 20 Hz on the 0, +10 or -10 dB line the caption column looks as it does with every
// handle far to the right.
TEST_F(EqPageTest, AHandleAt20HzLeavesTheDbCaptionsWhole)
{
    open(0);
    OscilloscopeWidget16 *g = page->graph();
    ASSERT_EQ(g->eqList().size(), 5u);
    // Every band and the high-pass filter at 1 kHz (grid index 68), on the 0 dB line.
    for (EqBaseModel *band : g->eqList()) {
        band->setFre(68);
        if (band->type() != EqBaseModel::TypeHighPass)
            band->setGain(200);
    }
    page->logic()->update();
    spinEventLoop();
    // The captions stand in a column 30 pixels wide at the left of the graph.
    const QRect captions(at(g, g->canvasRect().topLeft()), QSize(30, int(g->canvasRect().height())));
    const QImage clear = window->grab(captions).toImage();
    for (const double gain : {200.0, 300.0, 100.0}) {
        g->eqList().front()->setFre(0);
        g->eqList().front()->setGain(gain);
        page->logic()->update();
        spinEventLoop();
        EXPECT_TRUE(window->grab(captions).toImage() == clear) << "a band at 20 Hz, gain " << gain;
    }
    render(QStringLiteral("eq_ch1_band_at_20hz_en_US"));
    setLocale(QStringLiteral("zh_CN"));
    render(QStringLiteral("eq_ch1_band_at_20hz_zh_CN"));
}

TEST_F(EqPageTest, Renders)
{
    setAppVersion("V1.2.0");
    velkorDataManger().mLibIndexList[0][0] = 1;
    struct Shot
    {
        int ch;
        int model;
        int select;
        const char *name;
    };
    const Shot shots[] = {{0, 22, 1, "eq_ch1"},  {24, 22, 4, "eq_main_l_hpf"}, {17, 23, 3, "eq_stin1_type3"},
                          {26, 23, 0, "eq_aux1"}, {22, 22, 0, "eq_fx1_not_supported"}};
    for (const char *locale : {"en_US", "zh_CN"}) {
        for (const Shot &s : shots) {
            auto &eq = velkorDataManger().mEqList[std::size_t(s.ch)];
            if (s.ch < 24) {
                eq.mOn = 1;
                eq.mBandList[0].setGain(290);
                eq.mBandList[1].setGain(140);
                eq.mBandList[1].mQ = 20;
                eq.mBandList[3].mType = s.ch == 17 ? 3 : 2;
                eq.mBandList[3].mType3On = 1;
                eq.mBandList[3].mType3Fre = 100;
            }
            open(s.ch, s.model);
            setLocale(QString::fromLatin1(locale));
            page->logic()->mSelectIndex = s.select;
            page->logic()->update();
            const QImage img = render(QStringLiteral("%1_%2").arg(QString::fromLatin1(s.name), QString::fromLatin1(locale)));
            EXPECT_FALSE(img.isNull());
        }
    }
}

} // namespace
