/*
 * Tests OverlayLogicVelkor, which holds a single current item (kind, text, duration and position)
 * and hides it when its time runs out on a time source. It also tests OverlayViewVelkor, a
 * frameless window that passes input through and follows that logic over a host widget. The logic
 * tests drive a ManualTimeSourceVelkor with advance, so expiry can be checked to the exact
 * millisecond. The view tests run the real event loop, save composited images to VELKOR_RENDER_DIR
 * for a person to look at, and check geometry. Layout is tested through the static layoutFor and
 * positionFor functions on a fixed host size and font.
 */
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "platformVelkor/OverlayViewVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using Kind = OverlayLogicVelkor::Kind;
using Position = OverlayLogicVelkor::Position;

TEST(Overlay, MessagesHideAfterTheirDurations)
{
    struct Case
    {
        const char *name;
        std::function<void(OverlayLogicVelkor &)> show;
        Kind kind;
        int durationMs;
    };
    // Success and info take 2000 ms by default, while error and toast use the duration passed in.
    const std::vector<Case> cases = {
        {"success", [](auto &o) { o.showSuccess(QStringLiteral("Success")); }, Kind::Success, 2000},
        {"info", [](auto &o) { o.showInfo(QStringLiteral("Cannot be empty")); }, Kind::Info, 2000},
        {"error 4 s", [](auto &o) { o.showError(QStringLiteral("Connect Failed"), 4000); }, Kind::Error, 4000},
        {"toast 2 s", [](auto &o) { o.showToast(QStringLiteral("Meeting"), 2000); }, Kind::Toast, 2000},
        {"toast 3.5 s", [](auto &o) { o.showToast(QStringLiteral("x"), 3500, Position::Top); }, Kind::Toast, 3500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh clock and overlay, so no timer from one case can fire in the
        // next.
        ManualTimeSourceVelkor clock;
        OverlayLogicVelkor overlay(&clock);
        c.show(overlay);
        EXPECT_EQ(overlay.current().kind, c.kind);
        EXPECT_EQ(overlay.current().durationMs, c.durationMs);
        // One millisecond before the deadline the item still shows. At exactly durationMs it hides
        // and the kind goes back to None.
        clock.advance(c.durationMs - 1);
        EXPECT_TRUE(overlay.isShowing());
        clock.advance(1);
        EXPECT_FALSE(overlay.isShowing());
        EXPECT_EQ(overlay.current().kind, Kind::None);
    }
}

TEST(Overlay, OneThingAtATimeTheNewestWins)
{
    ManualTimeSourceVelkor clock;
    OverlayLogicVelkor overlay(&clock);
    int changes = 0;
    QObject::connect(&overlay, &OverlayLogicVelkor::changed, [&] { ++changes; });

    overlay.showInfo(QStringLiteral("first"));
    clock.advance(1000);
    overlay.showSuccess(QStringLiteral("second"));
    // At 2000 ms the first message reaches its deadline, but the newer item replaced it, so that
    // deadline hides nothing.
    clock.advance(1000); // the first message's time is up: it must not hide the second
    EXPECT_EQ(overlay.current().text, QStringLiteral("second"));
    clock.advance(1000);
    EXPECT_FALSE(overlay.isShowing());
    // Three changes: showing first, showing second, and second's hiding. The first message's stale
    // deadline emits nothing.
    EXPECT_EQ(changes, 3);

    // The busy indicator stays until something replaces or dismisses it.
    overlay.showBusy(QStringLiteral("Connecting..."));
    // A busy item has no duration: it still shows a minute later.
    clock.advance(60'000);
    EXPECT_EQ(overlay.current().kind, Kind::Busy);
    EXPECT_EQ(overlay.current().text, QStringLiteral("Connecting..."));
    overlay.showSuccess(QStringLiteral("Success"));
    EXPECT_EQ(overlay.current().kind, Kind::Success);
    clock.advance(2000);
    EXPECT_FALSE(overlay.isShowing());

    // A message that replaces a busy indicator, then a busy indicator that replaces a message.
    overlay.showError(QStringLiteral("err"), 4000);
    // The busy item replaces the error and with it the error's 4 s deadline, so after 10 s it is
    // still showing.
    overlay.showBusy(QStringLiteral("Searching..."));
    clock.advance(10'000);
    EXPECT_EQ(overlay.current().kind, Kind::Busy);
    overlay.dismiss();
    EXPECT_FALSE(overlay.isShowing());
    const int before = changes;
    // dismiss emits changed only when something was showing.
    overlay.dismiss(); // nothing showing: nothing to report
    EXPECT_EQ(changes, before);
}

TEST(Overlay, NegativeDurationHidesAtOnceOnTheNextTick)
{
    ManualTimeSourceVelkor clock;
    OverlayLogicVelkor overlay(&clock);
    // A negative duration still shows the item right after the call; it hides on the first
    // advance, even one of 0 ms.
    overlay.showToast(QStringLiteral("x"), -5);
    EXPECT_TRUE(overlay.isShowing());
    clock.advance(0);
    EXPECT_FALSE(overlay.isShowing());
}

namespace {
// The host window with the overlay painted where it shows, for a person to look at.
QImage composite(QWidget &host, OverlayViewVelkor &view)
{
    // The view is a separate top-level window, so its grab is drawn at its global position mapped
    // into host coordinates.
    QImage image = host.grab().toImage();
    QPainter p(&image);
    p.drawPixmap(host.mapFromGlobal(view.pos()), view.grab());
    return image;
}
} // namespace

TEST(OverlayView, FollowsTheLogicNeverTakesInputAndRenders)
{
    ManualTimeSourceVelkor clock;
    OverlayLogicVelkor overlay(&clock);
    QWidget host;
    host.resize(1280, 720);
    auto *button = new QPushButton(QStringLiteral("under"), &host);
    button->setGeometry(540, 330, 200, 60);
    OverlayViewVelkor view(&host, &overlay);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // These flags let clicks fall through to the host and keep focus and activation with it.
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(view.testAttribute(Qt::WA_ShowWithoutActivating));

    overlay.showBusy(QStringLiteral("Connecting..."));
    // The view stays hidden while its host is hidden, even with a busy item current.
    EXPECT_FALSE(view.isVisible()) << "the host is not shown yet";
    host.show();
    ASSERT_TRUE(windowExposed(&host));
    spinEventLoop();
    EXPECT_TRUE(view.isVisible());
    composite(host, view).save(QStringLiteral(VELKOR_RENDER_DIR "/overlay_busy.png"));
    // Centred on the host (the offscreen platform shifts frameless windows by its 2 px frame).
    const QRect box = view.geometry().translated(-host.mapToGlobal(QPoint(0, 0)));
    EXPECT_NEAR(box.center().x(), 640, 4);
    EXPECT_NEAR(box.center().y(), 360, 4);

    // Input beneath the overlay still arrives.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    overlay.showSuccess(QStringLiteral("Success"));
    spinEventLoop();
    composite(host, view).save(QStringLiteral(VELKOR_RENDER_DIR "/overlay_success.png"));
    overlay.showError(QStringLiteral("There is a wireless terminal connected to the mixing console"), 4000);
    spinEventLoop();
    composite(host, view).save(QStringLiteral(VELKOR_RENDER_DIR "/overlay_error.png"));
    overlay.showInfo(QStringLiteral("请选择正确的设备"));
    spinEventLoop();
    composite(host, view).save(QStringLiteral(VELKOR_RENDER_DIR "/overlay_info.png"));
    overlay.showToast(QStringLiteral("Password error"), 2000, Position::Top);
    spinEventLoop();
    composite(host, view).save(QStringLiteral(VELKOR_RENDER_DIR "/overlay_toast_top.png"));
    const QRect top = view.geometry().translated(-host.mapToGlobal(QPoint(0, 0)));
    // Position::Top puts the box within the top 120 px of the host.
    EXPECT_LT(top.top(), 120);

    // Hidden with the host, back when the host returns, gone when its time is up.
    host.showMinimized();
    spinEventLoop();
    EXPECT_FALSE(view.isVisible());
    host.showNormal();
    spinEventLoop();
    EXPECT_TRUE(view.isVisible());
    // The toast's 2000 ms run out and the view hides.
    clock.advance(2000);
    EXPECT_FALSE(view.isVisible());
}

TEST(OverlayView, LongTextWrapsWithinTheHost)
{
    QFont f;
    f.setPixelSize(20);
    // Words, and an export path that has no place to break.
    for (const QString &text : {QStringLiteral("word ").repeated(200),
                                QStringLiteral("导出至 /home/engineer/") + QStringLiteral("x").repeated(300) +
                                    QStringLiteral(".scnpack")}) {
        // The second text holds a run of 300 characters with no space, so wrapping must break
        // inside a word.
        const OverlayLogicVelkor::Item item{Kind::Toast, text, 2000, Position::Center};
        const auto layout = OverlayViewVelkor::layoutFor(item, QSize(1280, 720), f);
        // The box may take at most 70 % of the host width: 1280 × 7 / 10 = 896 px.
        EXPECT_LE(layout.box.width(), 1280 * 7 / 10);
        // Taller than two lines shows that the text wrapped.
        EXPECT_GT(layout.text.height(), 2 * QFontMetrics(f).height()) << "wrapped onto several lines";
        const QPoint at = OverlayViewVelkor::positionFor(item, QSize(1280, 720), layout.box);
        // A centred item is placed at x = (1280 − box width) / 2, using integer division.
        EXPECT_EQ(at.x(), (1280 - layout.box.width()) / 2);
    }
}
