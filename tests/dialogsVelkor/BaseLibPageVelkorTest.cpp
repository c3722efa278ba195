// The five preset library dialogs in a 1280 x 720 window: every control answers a press at its
// centre, the rows show the list as the controller sees it, Exit closes the dialog and ends its
// controller, and each dialog is rendered with a long list in English and Chinese.
#include "dialogsVelkor/BaseLibPageVelkor.h"

#include "LibTestSupport.h"
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace lib_test;

namespace {

// Twenty presets: plain, Chinese, and names that fill the 36-byte field in both scripts.
QList<QByteArray> twentyRecords()
{
    const QList<QByteArray> names = {
        "Lead Vocal",
        QStringLiteral("主唱人声").toUtf8(),
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
        QStringLiteral("十二个汉字的预设名称很长").toUtf8().left(36),
        "Kick Drum",
        QStringLiteral("合唱团").toUtf8(),
        "Acoustic Guitar DI Warm Sweet 12345",
        "Snare Top",
        QStringLiteral("会议室讲台麦克风").toUtf8(),
        "Bass Amp",
    };
    QList<QByteArray> out;
    for (int i = 0; i < 20; ++i)
        out.append(record(i + 1, names.at(i % names.size()),
                          QByteArrayLiteral("2026/12/") + QByteArray::number(10 + i) + " 20:15:00"));
    return out;
}

class LibPage : public LinkCaptureVelkor, public ::testing::WithParamInterface<LibCase>
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        // A firmware that offers the channel libraries.
        QByteArray version("V1.2.0");
        version.resize(36, '\0');
        velkorDataManger().mSystemModel.setSystemDataByModule(36, version);
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        window.resize(1280, 720);
        window.move(0, 0);
        window.show();
        spinEventLoop();
        lib().setList(twentyRecords());
    }
    void TearDown() override
    {
        delete page.data();
        LogicRegistryVelkor::instance().clear();
        LinkCaptureVelkor::TearDown();
    }
    const LibCase &lib() const { return GetParam(); }

    void open()
    {
        page = lib().page(&window);
        ASSERT_TRUE(page);
        page->logic()->setPrompts(prompts.make());
        spinEventLoop();
        newFrames();
    }
    // A press at the control's centre (or `at`), delivered to the dialog's window.
    void tap(QWidget *w, QPointF at = {})
    {
        ASSERT_TRUE(w->isVisible());
        const QPoint local = at.isNull() ? w->rect().center() : at.toPoint();
        QWidget *top = w->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, local));
        spinEventLoop();
    }
    void tapRow(int i)
    {
        ListRowVelkor *row = page->rows().at(i);
        page->scrollArea()->ensureWidgetVisible(row);
        spinEventLoop();
        tap(row, row->columnRect(BaseLibPageVelkor::Name).center());
    }
    QImage shot()
    {
        QImage img(window.size(), QImage::Format_ARGB32);
        window.render(&img);
        QPainter p(&img);
        p.fillRect(img.rect(), QColor(0, 0, 0, 90));  // the dimmed window behind a modal dialog
        QImage box(page->size(), QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        page->render(&box, QPoint(), QRegion(), QWidget::DrawChildren);
        p.drawImage(window.mapFromGlobal(page->geometry().topLeft()), box);
        return img;
    }

    QWidget window;
    QPointer<BaseLibPageVelkor> page;
    FakePrompts prompts;
    CleanEnglishState clean;
};

} // namespace

TEST_P(LibPage, FillsNinetyPercentOfTheWindowAndEveryControlTakesAPress)
{
    open();
    EXPECT_EQ(page->size(), QSize(1152, 648));
    const QRect inWindow(window.mapFromGlobal(page->geometry().topLeft()), page->size());
    EXPECT_TRUE(window.rect().contains(inWindow));
    EXPECT_EQ(page->rows().size(), 20);
    EXPECT_EQ(page->rows().at(3)->view().text(BaseLibPageVelkor::Name), QStringLiteral("十二个汉字的预设名称很长"));

    // A row's body selects it, its tick box ticks it; the header tick ticks every row.
    tapRow(2);
    EXPECT_EQ(page->logic()->mSelectIndex, 2);
    EXPECT_EQ(page->rows().at(2)->view().background, VelkorKColor::itemSelColors());
    tap(page->rows().at(4)->tickBox());
    EXPECT_EQ(page->logic()->mExportIdList, QList<int>{4});
    EXPECT_TRUE(page->rows().at(4)->view().ticked);
    EXPECT_EQ(page->logic()->mSelectIndex, 2);
    tap(page->header()->tickBox());
    EXPECT_EQ(page->logic()->mExportIdList.size(), 20);

    // The last row scrolls into reach.
    tapRow(19);
    EXPECT_EQ(page->logic()->mSelectIndex, 19);

    // The bottom bar and the right bar.
    tap(page->bottomButton(BaseLibPageVelkor::Save));
    tap(page->bottomButton(BaseLibPageVelkor::Load));
    tap(page->bottomButton(BaseLibPageVelkor::ResetPreset));
    tap(page->rightButton(BaseLibLogicVelkor::New));
    tap(page->rightButton(BaseLibLogicVelkor::Rename));
    QList<int> modules;
    for (const QByteArray &f : newFrames())
        modules.append(quint8(f.at(6)));
    EXPECT_EQ(modules, (QList<int>{0, 1, 6, 4, 3}));
    tap(page->rightButton(BaseLibLogicVelkor::Delete));
    EXPECT_EQ(page->rows().size(), 0);
    EXPECT_EQ(newFrames().size(), 1);

    // Exit closes the dialog, and its controller goes with it.
    tap(page->bottomButton(BaseLibPageVelkor::Exit));
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(LogicRegistryVelkor::instance().count(), 0);
}

TEST_P(LibPage, RendersWithTwentyEntriesInEnglishAndChinese)
{
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        open();
        page->logic()->clickLibItemSelect(1);
        page->logic()->clickExportButton(2);
        page->logic()->clickExportButton(3);
        spinEventLoop();
        const QImage img = shot();
        EXPECT_TRUE(img.save(renderPath(QStringLiteral("%1_%2").arg(QString::fromLatin1(lib().name), locale))));
        // Every control lies inside the panel.
        for (QWidget *w : page->findChildren<ImageButtonVelkor *>())
            EXPECT_TRUE(page->rect().contains(QRect(w->mapTo(page, QPoint()), w->size()))) << locale.toStdString();
        delete page.data();
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
    }
}

TEST_P(LibPage, ChannelLibrariesNeedAFirmwareThatOffersThem)
{
    QByteArray version("V1.0.9");
    version.resize(36, '\0');
    velkorDataManger().mSystemModel.setSystemDataByModule(36, version);
    page = lib().page(&window);
    // The effect library is always there; the four channel libraries open nothing.
    EXPECT_EQ(!page.isNull(), lib().dataType == 16);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibPage, ::testing::ValuesIn(allLibraries()),
                         [](const auto &info) { return std::string(info.param.name); });
