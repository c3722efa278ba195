// The scene list page driven through its widgets, offscreen, with the link captured.
#include "routes16/home/scenesVelkor/ScenesVelkorPage.h"

#include "routes16/home/scenesVelkor/ScenesTestSupport.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/SceneEditVelkorDialogPage.h"
#include "modelsVelkor/even/BackMainEven.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace scenes_test;

namespace {

// The logic registry is cleared so each page builds its own ScenesVelkorLogic. The design size is
// 1280x720, and the page is that size minus the home top bar.
class ScenesPage : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        LogicRegistryVelkor::instance().clear();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        OverlayLogicVelkor::instance().dismiss();
        setScenes(fourScenes());
        setBatteryModule(0);
        openPage();
    }
    void TearDown() override
    {
        // The page is destroyed before the registry is cleared, and the event loop is spun so any
        // deferred deletions finish before the shared state is reset.
        page.reset();
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        setScenes({});
        OverlayLogicVelkor::instance().dismiss();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    void openPage()
    {
        page = std::make_unique<ScenesVelkorPage>();
        page->resize(1280, int(720 - DesignSizeVelkor::h(HomeVlkPage::kTopBarHeight)));
        page->show();
        // The prompts are installed on the logic the page uses, after the page is shown. A
        // reopened page gets them again.
        page->logic()->setPrompts(prompts.make());
        spinEventLoop();
    }
    void tap(QWidget *w, QPoint at = {})
    {
        // A null point means the widget's centre. Because QPoint(0, 0) is null, a tap at the exact
        // top-left corner is not possible with this helper.
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        spinEventLoop();
    }
    // A point of the row's name column.
    static QPoint nameCell(ListRowVelkor *row)
    {
        return row->columnRect(ScenesVelkorPage::Name).center().toPoint();
    }
    QImage render(const QString &name)
    {
        QImage img(page->size(), QImage::Format_ARGB32);
        // The image is filled with magenta first, so any pixel the page does not paint stands out
        // in the saved image.
        img.fill(Qt::magenta);
        page->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        img.save(renderPath(name));
        return img;
    }

    FakePrompts prompts;
    std::unique_ptr<ScenesVelkorPage> page;
    QString mSavedLocale;
};

TEST_F(ScenesPage, RowsShowTheRecordsInListOrder)
{
    const auto rows = page->rows();
    ASSERT_EQ(rows.size(), 4);
    // Encore has index byte 4, so its number cell shows 5. Fades are shown with an "s" suffix, and
    // only the locked row 2 uses the lock image.
    const QStringList numbers = {"1", "2", "3", "5"};  // the index byte + 1, not the position
    const QStringList names = {"Soundcheck", "Act One", "Act Two", "Encore"};
    const QStringList fades = {"2s", "5s", "3s", "0s"};
    for (int i = 0; i < 4; ++i) {
        const auto &v = rows[i]->view();
        EXPECT_EQ(v.text(ScenesVelkorPage::Number), numbers[i]);
        EXPECT_EQ(v.text(ScenesVelkorPage::Name), names[i]);
        EXPECT_EQ(v.text(ScenesVelkorPage::Fade), fades[i]);
        EXPECT_EQ(v.text(ScenesVelkorPage::Date), "2026-12-01 20:15");
        EXPECT_EQ(rows[i]->button()->params().normalImage,
                  i == 2 ? "imagesVelkor/bt/scene_lock.png" : "imagesVelkor/bt/scene_unlock.png");
        EXPECT_TRUE(rows[i]->button()->isVisible());
    }
    EXPECT_NE(rows[0]->view().background, rows[1]->view().background) << "rows alternate shades";
    const auto &head = page->header()->view();
    EXPECT_EQ(head.texts, (QStringList{"NO.", "Select", "Title", "Fade Time", "Lock", "Date"}));
    EXPECT_FALSE(page->header()->button()->isVisible()) << "the header names the lock column in words";
}

TEST_F(ScenesPage, ColumnsKeepTheirFixedWidthsAndShareTheRest)
{
    // At a width of 1010, the fixed columns take 70 + 140 + 100 + 100 = 410. Columns 2 and 5 share
    // the remaining 600 as 360 and 240. At a width of 100 nothing is left over, so both of them
    // become 0.
    const auto w = ListRowVelkor::columnWidths(ScenesVelkorPage::listLook(), 1010);
    EXPECT_DOUBLE_EQ(w[0], 70);
    EXPECT_DOUBLE_EQ(w[1], 140);
    EXPECT_DOUBLE_EQ(w[2], 360);
    EXPECT_DOUBLE_EQ(w[3], 100);
    EXPECT_DOUBLE_EQ(w[4], 100);
    EXPECT_DOUBLE_EQ(w[5], 240);
    const auto narrow = ListRowVelkor::columnWidths(ScenesVelkorPage::listLook(), 100);
    EXPECT_DOUBLE_EQ(narrow[2], 0);
    EXPECT_DOUBLE_EQ(narrow[5], 0);
}

TEST_F(ScenesPage, BatteryModuleEmptiesTheDates)
{
    setBatteryModule(1);
    // The battery flag is read when the view is rebuilt, so a scene event is sent to force a
    // redraw.
    eventBusVelkor().emitNew<InfoSceneModel>(-1);
    spinEventLoop();
    EXPECT_TRUE(page->header()->view().text(ScenesVelkorPage::Date).isEmpty());
    for (auto *row : page->rows())
        EXPECT_TRUE(row->view().text(ScenesVelkorPage::Date).isEmpty());
}

TEST_F(ScenesPage, RowTapSelectsButTickAndLockCellsDoNot)
{
    auto rows = page->rows();
    // Only the name cell selects a row. The tick box ticks row 3 without moving the selection. The
    // lock button on row 0 sends lock byte 1 at payload offset 38 and also leaves the selection
    // where it was.
    tap(rows[1], nameCell(rows[1]));
    EXPECT_EQ(page->logic()->selectIndex(), 1);
    EXPECT_EQ(page->rows()[1]->view().background, VelkorKColor::itemSelColors());

    tap(rows[3]->tickBox());
    EXPECT_EQ(page->logic()->exportList(), QList<int>{3});
    EXPECT_TRUE(page->rows()[3]->view().ticked);
    EXPECT_EQ(page->logic()->selectIndex(), 1);

    tap(rows[0]->button());
    EXPECT_EQ(page->logic()->selectIndex(), 1);
    EXPECT_EQ(page->rows()[0]->view().buttonImage, "imagesVelkor/bt/scene_lock.png");
    const QList<QByteArray> frames = newFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(quint8(payloadOf(frames.first()).at(38)), 1);

    tap(page->header()->tickBox());
    EXPECT_TRUE(page->header()->view().ticked);
    for (auto *row : page->rows())
        EXPECT_TRUE(row->view().ticked);
}

TEST_F(ScenesPage, LockedSelectionGreysSaveAndEditAndIgnoresTheirTaps)
{
    // With the locked row selected, Save and Edit are drawn at half opacity and their taps ask
    // nothing. Load stays fully opaque and still sends position 02.
    tap(page->rows()[2], nameCell(page->rows()[2]));
    EXPECT_DOUBLE_EQ(page->saveButton()->getLoadOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(page->rightButton(ScenesVelkorLogic::Edit)->getLoadOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(page->loadButton()->getLoadOpacity(), 1.0);
    tap(page->saveButton());
    tap(page->rightButton(ScenesVelkorLogic::Edit));
    EXPECT_TRUE(prompts.asked.isEmpty());
    render(QStringLiteral("scene_list_locked_selected"));

    tap(page->loadButton());
    EXPECT_EQ(prompts.asked, QStringList{"Are you sure to load this scene？"});
    const QList<QByteArray> frames = newFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(payloadOf(frames.first()), QByteArray::fromHex("02"));
}

TEST_F(ScenesPage, ButtonsReachTheirOperations)
{
    tap(page->rows()[1], nameCell(page->rows()[1]));
    const QStringList expected = {"Confirm to delete?", "New name of the scene", "Copy name of the scene",
                                  "Please edit the scene"};
    // Ticking row 3 gives delete something to remove while row 1 stays in place, so copy and edit
    // still act on Act One.
    page->logic()->clickExport(3);  // the selected row keeps its position
    for (int i = 0; i < 4; ++i)
        tap(page->rightButton(i));
    EXPECT_EQ(prompts.asked, expected);
    const QList<QByteArray> frames = newFrames();
    ASSERT_EQ(frames.size(), 4);
    const int ops[] = {2, 4, 6, 3};
    // Byte 6 of each frame holds the op, so the four right-hand buttons map in order to delete,
    // new, copy and edit.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(quint8(frames[i].at(6)), ops[i]) << i;
}

// The logic is registered as permanent and stays subscribed after the page is destroyed. The next
// page gets the same object, with row 3 still selected and row 1 still ticked.
TEST_F(ScenesPage, ControllerOutlivesThePageWithItsSelectionAndTicks)
{
    ScenesVelkorLogic *first = page->logic();
    tap(page->rows()[3], nameCell(page->rows()[3]));
    tap(page->rows()[1]->tickBox());
    page.reset();
    spinEventLoop();
    ASSERT_TRUE(LogicRegistryVelkor::instance().isRegistered<ScenesVelkorLogic>());
    EXPECT_TRUE(LogicRegistryVelkor::instance().isPermanent<ScenesVelkorLogic>());
    EXPECT_TRUE(first->isSubscribed());

    openPage();
    EXPECT_EQ(page->logic(), first);
    EXPECT_EQ(page->rows()[3]->view().background, VelkorKColor::itemSelColors());
    EXPECT_TRUE(page->rows()[1]->view().ticked);
}

TEST_F(ScenesPage, ANewListFromTheMixerRedrawsTheRows)
{
    // Only the InfoSceneModel event makes the page rebuild its rows from the new one-scene list.
    setScenes({record(0, "Only")});
    eventBusVelkor().emitNew<InfoSceneModel>(-1);
    spinEventLoop();
    ASSERT_EQ(page->rows().size(), 1);
    EXPECT_EQ(page->rows()[0]->view().text(ScenesVelkorPage::Name), "Only");
}

TEST_F(ScenesPage, CloseAndBackReturnToTheMainPage)
{
    int backs = 0;
    // The close button and onBackRequest each emit one BackMainEven, which makes two in total.
    // onBackRequest returns false.
    const auto sub = eventBusVelkor().onEventBus<BackMainEven>(page.get(), [&](const BackMainEven &) { ++backs; });
    tap(page->closeButton());
    EXPECT_FALSE(page->onBackRequest());
    spinEventLoop();
    EXPECT_EQ(backs, 2);
    eventBusVelkor().remove(sub);
}

TEST_F(ScenesPage, NamesFromTheMixerAreShownAsPlainText)
{
    // The markup in the name must come back as the same literal text in the view.
    setScenes({record(0, "<b>Bold</b>")});
    eventBusVelkor().emitNew<InfoSceneModel>(-1);
    spinEventLoop();
    EXPECT_EQ(page->rows()[0]->view().text(ScenesVelkorPage::Name), "<b>Bold</b>");
}

TEST_F(ScenesPage, Renders)
{
    // Thirteen scenes, one with a long name and a second locked one, are enough to make the list
    // scroll.
    QList<InfoSceneModel> many = fourScenes();
    many.append(record(5, "Interval Music Loop With A Long Name For Eliding", 12));
    for (int i = 6; i < 14; ++i)
        many.append(record(i, QByteArray("Cue ") + QByteArray::number(i + 1), i % 4, i == 9 ? 1 : 0));
    setScenes(many);
    page->logic()->clickItem(1);
    page->logic()->clickExport(3);
    page->logic()->clickExport(0);
    spinEventLoop();
    const QImage img = render(QStringLiteral("scene_list"));
    // The selected row carries the selection colour in its number cell.
    const QPoint selected = page->rows()[1]->mapTo(page.get(), QPoint(4, 4));
    EXPECT_EQ(img.pixelColor(selected), VelkorKColor::itemSelColors());
    EXPECT_GT(page->scrollArea()->verticalScrollBar()->maximum(), 0) << "a long list scrolls";

    // The edit dialog over the page, as the user sees it.
    page->logic()->setPrompts(ScenesPromptsVelkor::dialogs());
    page->logic()->clickRightBt(page.get(), ScenesVelkorLogic::Edit);
    spinEventLoop();
    auto *dialog = page->findChild<SceneEditVelkorDialogPage *>();
    ASSERT_NE(dialog, nullptr);
    QImage over = render(QStringLiteral("scene_list_edit_dialog"));
    {
        QPainter p(&over);
        // A translucent dark layer is painted over the page and the dialog is drawn centred on it,
        // so the saved image shows the dialog as it appears over the page.
        p.fillRect(over.rect(), QColor(0, 0, 0, 90));
        const QPoint at((over.width() - dialog->width()) / 2, (over.height() - dialog->height()) / 2);
        dialog->render(&p, at, QRegion(), QWidget::DrawChildren);
    }
    over.save(renderPath(QStringLiteral("scene_list_edit_dialog")));
    EXPECT_EQ(dialog->nameField()->text(), "Act One");
    // The dialog is closed with back() and the loop spun, so no dialog is left open when TearDown
    // runs.
    dialog->back();
    spinEventLoop();
}

} // namespace
