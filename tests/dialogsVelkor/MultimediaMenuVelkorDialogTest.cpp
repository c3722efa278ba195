/*
 * Opens the multimedia menu over a host window and checks where it stands and how points map to
 * its four 70-pixel rows. It also checks that only a tap on a row reports a choice before the menu
 * closes.
 */
#include "dialogsVelkor/MultimediaMenuVelkorDialog.h"

#include "DialogTestSupport.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace dialogs_test;

namespace {

struct MenuFixture : ::testing::Test
{
    HostWindow host;
    QList<int> chosen;
    QPointer<MultimediaMenuVelkorDialog> d;

    void SetUp() override { DesignSizeVelkor::setWindowSize(QSizeF(1280, 800)); }
    void TearDown() override
    {
        // d is a QPointer, so it is null when a test has already closed and deleted the menu.
        if (d)
            d->back();
        settle();
    }
    void open(QPointF anchor = {600, 700})
    {
        d = new MultimediaMenuVelkorDialog(230, 280, anchor, [this](int i) { chosen << i; }, &host.window);
        d->open();
        QCoreApplication::processEvents();
    }
};

TEST_F(MenuFixture, StandsAboveTheButtonAboutCentredOnIt)
{
    // At 1280 x 800 the gap is 75 pixels: a 70-pixel button whose bottom-left is (601, 700).
    const QRectF r = MultimediaMenuVelkorDialog::menuRect(230, 280, {600, 700});
    // Traced: x = 600 - 230/2 + 37.5 = 522.5, and y = 700 - 280 - 75 = 345.
    EXPECT_EQ(r, QRectF(600 - 115 + 37.5, 700 - 280 - 75, 230, 280));
    open();
    EXPECT_EQ(QRect(host.window.mapFromGlobal(d->pos()), d->size()), r.toRect());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d->rowRect(i), QRectF(0, 70 * i, 230, 70)) << i;
    EXPECT_EQ(d->rowAt({10, 69}), 0);
    EXPECT_EQ(d->rowAt({10, 279}), 3);
    // y = 281 lies below the 280-pixel menu and x = -1 lies left of it, so neither point hits a
    // row.
    EXPECT_EQ(d->rowAt({10, 281}), -1);
    EXPECT_EQ(d->rowAt({-1, 10}), -1);
}

TEST_F(MenuFixture, ARowTapChoosesThenCloses)
{
    open();
    click(d, d->rowRect(2).center().toPoint());
    settle();
    EXPECT_EQ(chosen, QList<int>{2});
    EXPECT_TRUE(d.isNull() || !d->isVisible());
}

TEST_F(MenuFixture, BackAndOutOfRangeChooseNothing)
{
    open();
    // 4 and -1 fall outside rows 0 to 3, so neither call chooses a row or closes the menu.
    d->selectRow(4);
    d->selectRow(-1);
    EXPECT_TRUE(d->isVisible());
    pressEscape(d);
    settle();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(d.isNull() || !d->isVisible());
}

TEST_F(MenuFixture, Render)
{
    open();
    render(d, QStringLiteral("multimedia_menu"));
}

} // namespace
