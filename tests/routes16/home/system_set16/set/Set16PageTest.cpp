// The settings grid: tiles by model variant and the version texts the mixer reported.
#include "routes16/home/system_set16/set/Set16Page.h"

#include "routes16/home/system_set16/SetTestSupport.h"

#include "commonVelkor/privacyVelkor/PrivacyPage.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"
#include "routes16/home/system_set16/SystemSetScreensVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace set_test;

namespace {

// Pads or cuts a version text to the 36-byte field it is stored in.
QByteArray field(const QByteArray &text)
{
    QByteArray f = text.left(36);
    f.append(QByteArray(36 - f.size(), '\0'));
    return f;
}

// Fixture: saves every version module from VersionApp to VersionEffects and restores each by its
// offset, so version texts written here do not outlast the test.
class SetGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetRegistry();
        for (int m = SystemModelVelkor::VersionApp; m <= SystemModelVelkor::VersionEffects; ++m)
            saved.append(system().getSystemDataByModule(m));
    }
    void TearDown() override
    {
        for (int i = 0; i < saved.size(); ++i)
            system().setSystemDataByModule(SystemModelVelkor::VersionApp + i, saved.at(i));
        resetRegistry();
    }
    static SystemModelVelkor &system() { return velkorDataManger().mSystemModel; }
    // Writes consecutive modules from VersionApp onward, one per field given.
    static void setVersions(const QList<QByteArray> &fields)
    {
        for (int i = 0; i < fields.size(); ++i)
            system().setSystemDataByModule(SystemModelVelkor::VersionApp + i, field(fields.at(i)));
    }
    QList<QByteArray> saved;
};

} // namespace

TEST_F(SetGrid, TileTablesByVariant)
{
    // Conference has one more tile: it places Auto Mixer at index 4, where performance has the two
    // Defined Bank tiles.
    const QStringList performance = SetLogic::itemTitles(false);
    const QStringList conference = SetLogic::itemTitles(true);
    ASSERT_EQ(performance.size(), 7);
    ASSERT_EQ(conference.size(), 8);
    EXPECT_EQ(SetLogic::itemImages(false).size(), 7);
    EXPECT_EQ(SetLogic::itemImages(true).size(), 8);
    EXPECT_EQ(conference.at(4), QStringLiteral("Auto Mixer"));
    EXPECT_EQ(SetLogic::itemImages(true).at(4), QStringLiteral("imagesVelkor/bt_auto_mixer_bg.png"));
    EXPECT_EQ(performance.at(4), QStringLiteral("Defined Bank1"));
    EXPECT_EQ(performance.at(5), QStringLiteral("Defined Bank2"));
    EXPECT_EQ(performance.last(), QStringLiteral("Preference"));
    EXPECT_EQ(conference.last(), QStringLiteral("Preference"));
    EXPECT_EQ(SetLogic::itemImages(false).last(), QStringLiteral("imagesVelkor/bt_preference_bg.png"));
}

TEST_F(SetGrid, VersionTextsFromTheSystemBlock)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QString shown;
    };
    // Shown text is the field cut at its first zero byte and trimmed; bytes that are not valid
    // UTF-8 show nothing, and a full 36-byte field without a zero shows all 36 characters.
    const QList<Case> cases{
        {"plain", "V1.2.3", "V1.2.3"},
        {"blanks trimmed", "  2.0 ", "2.0"},
        {"first byte zero", QByteArray("\0abc", 4), ""},
        {"nothing after the first zero", QByteArray("1.0\0junk", 8), "1.0"},
        {"not UTF-8", QByteArray("\xff\xfe", 2), ""},
        {"full field without zero", QByteArray(36, 'x'), QString(36, QLatin1Char('x'))},
    };
    SetLogic logic;
    ModelScope scope(DataMangerVelkor::kPerformanceModel);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setVersions({c.bytes, c.bytes, c.bytes, c.bytes});
        // Each label ends in U+FF1A, the full-width colon, before the version text.
        EXPECT_EQ(logic.getDeviceVersionStr(), QStringLiteral("APP\uFF1A") + c.shown);
        EXPECT_EQ(logic.getFadeVersionStr(), QStringLiteral("Fader\uFF1A") + c.shown);
        EXPECT_EQ(logic.getDspVersionStr(), QStringLiteral("DSP\uFF1A") + c.shown);
        EXPECT_EQ(logic.getEffectsVersionStr(), QStringLiteral("Effects\uFF1A") + c.shown);
    }
    // On the conference model the effects version gives an empty string, whatever the field holds.
    velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel;
    EXPECT_EQ(logic.getEffectsVersionStr(), QString());
}

TEST_F(SetGrid, RendersTilesAndVersionsOnBothModels)
{
    setVersions({"1.3.07", "F2.01", "D4.10", "E1.00"});
    SystemSetScreensVelkor::registerPages(); // a tile is offered only for a page that is built in
    for (int model : {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel}) {
        ModelScope scope(model);
        const bool isMeet = model == DataMangerVelkor::kConferenceModel;
        int opened = -1;
        Set16Page page([&](int i) { opened = i; });
        page.resize(1280, 720);
        page.show();
        spinEventLoop();
        const auto tiles = page.tiles();
        // Eight tiles on conference, seven on performance, as in the title tables.
        ASSERT_EQ(tiles.size(), isMeet ? 8 : 7);
        // Five in the first row, the rest below.
        EXPECT_EQ(tiles.at(4)->y(), tiles.at(0)->y());
        EXPECT_GT(tiles.at(5)->y(), tiles.at(0)->y());
        EXPECT_EQ(tiles.at(5)->x(), tiles.at(0)->x());
        for (auto *tile : tiles)
            EXPECT_LE(tile->geometry().right(), 1280 - DesignSizeVelkor::w(Set16Page::kVersionWidth));
        tap(tiles.last());
        // The last tile reports 7 on performance and 8 on conference, equal to the tile count
        // rather than its zero-based position.
        EXPECT_EQ(opened, isMeet ? 8 : 7);
        const QStringList versions = page.versionTexts();
        EXPECT_EQ(versions.at(0), QStringLiteral("APP\uFF1A1.3.07"));
        EXPECT_EQ(versions.at(3), isMeet ? QString() : QStringLiteral("Effects\uFF1AE1.00"));
        render(&page, isMeet ? QStringLiteral("grid_conference") : QStringLiteral("grid_performance"));
    }
    // Removes the pages registered above, so other tests start without them.
    SystemSetPagesVelkor::unregisterAll();
}

// The privacy policy and the user agreement are reached from the grid: each entry below the
// versions opens its document over the frame, and the document's back returns to the grid.
TEST_F(SetGrid, DocumentEntriesOpenThePrivacyRoute)
{
    ModelScope scope(DataMangerVelkor::kPerformanceModel);
    QWidget window;
    window.resize(1280, 720);
    auto *nav = new NavigatorVelkor(&window);
    nav->resize(1280, 720);
    // With no transition, each push or pop is finished after one spin of the event loop.
    nav->setTransitionDuration(0);
    AppRoutesVelkor::install(*nav);
    nav->addRoute(QStringLiteral("/grid"), [](const QVariant &) { return new Set16Page([](int) {}); });
    auto *page = qobject_cast<Set16Page *>(nav->pushNamed(QStringLiteral("/grid")));
    ASSERT_NE(page, nullptr);
    window.show();
    spinEventLoop();

    struct Case
    {
        ImageButtonVelkor *button;
        bool agreement;
    };
    for (const Case &c : {Case{page->privacyButton(), false}, Case{page->agreementButton(), true}}) {
        ASSERT_NE(c.button, nullptr);
        // The version column is the strip of width kVersionWidth at the right edge of the window.
        const QRect column(1280 - int(DesignSizeVelkor::w(Set16Page::kVersionWidth)), 0, 1280, 720);
        EXPECT_TRUE(column.contains(c.button->geometry())) << c.agreement;
        const QPoint centre = c.button->mapTo(&window, c.button->rect().center());
        // childAt must reach the button or one of its children at its centre, so the real click
        // below is not caught by a widget lying over it.
        QWidget *hit = window.childAt(centre);
        EXPECT_TRUE(hit == c.button || c.button->isAncestorOf(hit)) << c.agreement;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        spinEventLoop();
        EXPECT_EQ(nav->currentRoute(), AppRoutesVelkor::kPrivacy);
        auto *doc = qobject_cast<PrivacyPage *>(nav->currentPage());
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->showsAgreement(), c.agreement);
        // maybePop returns true once the document has been popped, and the grid page becomes
        // current again.
        ASSERT_TRUE(nav->maybePop());
        spinEventLoop();
        EXPECT_EQ(nav->currentPage(), page);
    }
}
