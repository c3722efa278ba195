// The title bar every settings page shares: marker, title, extras and the close button in place.
#include "routes16/home/system_set16/SetTitleBarVelkor.h"

#include "SetTestSupport.h"

#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace set_test;

TEST(SetTitleBar, LaysOutMarkerTitleExtrasAndClose)
{
    resetRegistry();
    // Without this setting, sizes are scaled and the pixel checks below would not hold.
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800)); // one design unit is one pixel
    int closed = 0;
    SetTitleBarVelkor bar(QStringLiteral("TITLE"), [&] { ++closed; });
    bar.setMarkerColor(QColor(Qt::red));
    auto *extra = new QLabel(QStringLiteral("extra"));
    extra->setFixedSize(100, 40);
    bar.addExtra(extra);
    bar.resize(1280, 62);
    bar.show();
    spinEventLoop();

    EXPECT_EQ(bar.markerRect().size(), QSizeF(3, 16));
    // The close button is 50 by 50, 24 pixels from the right edge at x 1206, and 6 from the top,
    // which centres it in the 62-pixel bar: (62 - 50) / 2 = 6.
    EXPECT_EQ(bar.closeButton()->geometry(), QRect(1280 - 24 - 50, 6, 50, 50));
    EXPECT_LT(bar.titleLabel()->geometry().left(), extra->geometry().left());
    EXPECT_LE(extra->geometry().right(), bar.closeButton()->geometry().left());
    const QImage img = render(&bar, QStringLiteral("title_bar"));
    // The marker's centre pixel in the render must carry the marker colour.
    EXPECT_EQ(img.pixelColor(bar.markerRect().center().toPoint()), QColor(Qt::red));
    tap(bar.closeButton());
    EXPECT_EQ(closed, 1);
    // Restores the 720 height that resetRegistry sets for the other settings tests.
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
}
