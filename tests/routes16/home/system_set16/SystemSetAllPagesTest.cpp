// Every page the settings frame really registers, on both models and in both languages, opened
// through the window from its tile: its title, every control reachable at its centre, close and
// back returning to the grid. Each page is rendered as it opens.
#include "routes16/home/system_set16/SystemSet16Page.h"

#include "SetTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "routes16/home/system_set16/auto_mixer/AutoMixerSwitchVelkor.h"
#include "routes16/home/system_set16/set/Set16Page.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QScrollArea>
#include <QWindow>

#include <gtest/gtest.h>

using namespace set_test;
using Kind = SystemSetPagesVelkor::Kind;

namespace {

// The title each page shows in its bar.
QString expectedTitle(Kind kind)
{
    switch (kind) {
    case Kind::InputConfig: return trVelkor(QStringLiteral("inputPatchStr"));
    case Kind::OutputConfig: return trVelkor(QStringLiteral("outputPatchStr"));
    case Kind::DcaGroup: return trVelkor(QStringLiteral("dcaGroupTitleStr"));
    case Kind::MuteGroupConfig: return trVelkor(QStringLiteral("muteGroupStr"));
    case Kind::AutoMixer: return trVelkor(QStringLiteral("autoMixerStr"));
    case Kind::Layer1: return trVelkor(QStringLiteral("customLayoutAStr")) + QLatin1Char('1');
    case Kind::Layer2: return trVelkor(QStringLiteral("customLayoutAStr")) + QLatin1Char('2');
    case Kind::Preference: return trVelkor(QStringLiteral("preferenceDStr"));
    }
    return QString();
}

// The one title bar a user sees on the page (a page showing its variant hides its own).
SetTitleBarVelkor *shownTitleBar(QWidget *page)
{
    SetTitleBarVelkor *shown = nullptr;
    for (auto *bar : page->findChildren<SetTitleBarVelkor *>()) {
        if (!bar->isVisibleTo(page))
            continue;
        EXPECT_EQ(shown, nullptr) << "two title bars shown";
        shown = bar;
    }
    return shown;
}

// Whether the point of the window lies outside a scroll area's viewport the control sits in:
// such a control is reached by scrolling first, not covered.
bool scrolledAway(QWidget *control, QPoint atWindow)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            QWidget *vp = area->viewport();
            if (!vp->rect().contains(vp->mapFrom(control->window(), atWindow)))
                return true;
        }
    return false;
}

// Every button, chevron, cell, choice and slider shown on the page is what the window finds at
// its centre. Returns how many were checked.
int expectAllReachable(QWidget *page)
{
    QWidget *window = page->window();
    QList<QWidget *> controls;
    for (auto *w : page->findChildren<ImageButtonVelkor *>())
        controls.append(w);
    for (auto *w : page->findChildren<ChooseTextButtonPage *>())
        controls.append(w);
    for (auto *w : page->findChildren<SeekBarVlk *>())
        controls.append(w);
    for (auto *w : page->findChildren<AdvancedVerticalVelkorSeekBar *>())
        controls.append(w);
    for (auto *w : page->findChildren<AutoMixerSwitchVelkor *>())
        controls.append(w);
    int checked = 0;
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        const QPoint at = control->mapTo(window, control->rect().center());
        if (scrolledAway(control, at))
            continue;
        QWidget *hit = window->childAt(at);
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->metaObject()->className() << " at (" << at.x() << "," << at.y() << ") is covered by "
            << (hit ? hit->metaObject()->className() : "nothing");
        ++checked;
    }
    return checked;
}

class SystemSetAllPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetRegistry();
        SystemSetPagesVelkor::unregisterAll();
        SystemSetScreensVelkor::registerPages();
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
    }
    void TearDown() override
    {
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        SystemSetPagesVelkor::unregisterAll();
        resetRegistry();
    }
    QString mSavedLocale;
};

TEST_F(SystemSetAllPages, EveryRegisteredPageOpensShowsItsTitleIsReachableAndReturns)
{
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        for (int model : {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel}) {
            SCOPED_TRACE(QStringLiteral("%1 model %2").arg(locale).arg(model).toStdString());
            ModelScope scope(model);
            const bool isMeet = model == DataMangerVelkor::kConferenceModel;
            auto frame = std::make_unique<SystemSet16Page>();
            frame->resize(1280, 720);
            frame->show();
            spinEventLoop();
            auto grid = [&] { return qobject_cast<Set16Page *>(frame->currentPage()); };
            const QList<Kind> kinds = SystemSet16Logic::pageKinds(isMeet);
            ASSERT_NE(grid(), nullptr);
            ASSERT_EQ(int(grid()->tiles().size()), int(kinds.size())) << "every page is built in, so every tile is offered";
            EXPECT_GT(expectAllReachable(grid()), int(kinds.size()));
            render(frame.get(), QStringLiteral("settings_0_m%1_%2").arg(model).arg(locale.left(2)));

            for (int i = 0; i < kinds.size(); ++i) {
                SCOPED_TRACE(i + 1);
                clickThroughWindow(grid()->tiles().at(i));
                SetPageBaseVelkor *page = frame->currentPage();
                ASSERT_NE(page, nullptr);
                ASSERT_EQ(grid(), nullptr) << "tile " << i << " opened nothing";
                EXPECT_EQ(frame->shownIndex(), i + 1);
                SetTitleBarVelkor *bar = shownTitleBar(page);
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->title(), expectedTitle(kinds.at(i)));
                EXPECT_GT(expectAllReachable(page), 1); // the close button and the page's own
                render(frame.get(), QStringLiteral("settings_%1_m%2_%3").arg(i + 1).arg(model).arg(locale.left(2)));

                clickThroughWindow(bar->closeButton());
                ASSERT_NE(grid(), nullptr) << "close on page " << i + 1;

                clickThroughWindow(grid()->tiles().at(i));
                ASSERT_EQ(frame->shownIndex(), i + 1);
                EXPECT_FALSE(frame->onBackRequest()); // the application's route is never popped
                spinEventLoop();
                ASSERT_NE(grid(), nullptr) << "back on page " << i + 1;
            }
            frame.reset();
            spinEventLoop();
        }
    }
}

} // namespace
