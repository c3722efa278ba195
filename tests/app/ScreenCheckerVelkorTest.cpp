// The checker itself, on small screens built to fail: a covered button, a button hanging out of
// its panel or the window, and the clean cases that must not be reported.
#include "ContactSheetVelkor.h"
#include "ScreenCheckerVelkor.h"
#include "SpinEventLoop.h"

#include "widgets/ImageButtonVelkor.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ScreenChecker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(1280, 720);
        panel = new QWidget(&window);
        panel->setGeometry(100, 100, 400, 300);
        ok = new QPushButton(QStringLiteral("OK"), panel);
        ok->setGeometry(20, 20, 100, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void settle()
    {
        for (QWidget *w : window.findChildren<QWidget *>())
            w->show();
        spinEventLoop();
    }
    static QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

    QWidget window;
    QWidget *panel = nullptr;
    QPushButton *ok = nullptr;
};

TEST_F(ScreenChecker, ACleanScreenHasNoFaults)
{
    // A picture laid over a button but letting the pointer through is no fault.
    auto *badge = new QLabel(QStringLiteral("badge"), panel);
    badge->setGeometry(ok->geometry());
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Rows of a scroll view beyond its visible part are no fault either.
    auto *scroll = new QScrollArea(panel);
    scroll->setGeometry(150, 20, 200, 100);
    auto *list = new QWidget;
    list->resize(150, 400);
    for (int i = 0; i < 8; ++i)
        (new QPushButton(QStringLiteral("row %1").arg(i), list))->setGeometry(0, i * 50, 150, 48);
    scroll->setWidget(list);
    settle();
    EXPECT_EQ(ScreenCheckerVelkor::controls(&window).size(), 9 + 1) << "the buttons and the scroll bar";
    EXPECT_TRUE(ScreenCheckerVelkor::faults(&window).isEmpty()) << joined(ScreenCheckerVelkor::faults(&window)).toStdString();

    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { clicked = true; });
    ScreenCheckerVelkor::clickThroughWindow(ok);
    EXPECT_TRUE(clicked);
}

TEST_F(ScreenChecker, ACoveredButtonIsUnreachableAndAPressMissesIt)
{
    auto *cover = new QLabel(QStringLiteral("cover"), panel);
    cover->setGeometry(10, 10, 200, 80);
    settle();
    const QStringList faults = ScreenCheckerVelkor::unreachable(&window);
    ASSERT_EQ(faults.size(), 1) << joined(faults).toStdString();
    EXPECT_TRUE(faults.first().contains(QStringLiteral("QPushButton \"OK\" in QWidget at (120,120 100x40)")))
        << faults.first().toStdString();
    EXPECT_TRUE(faults.first().contains(QStringLiteral("lands on QLabel \"cover\""))) << faults.first().toStdString();
    EXPECT_TRUE(ScreenCheckerVelkor::clipped(&window).isEmpty());

    // The checker's press goes through the window, so it misses the covered button as a finger would.
    bool clicked = false;
    QObject::connect(ok, &QPushButton::clicked, [&] { clicked = true; });
    ScreenCheckerVelkor::clickThroughWindow(ok);
    EXPECT_FALSE(clicked);
}

TEST_F(ScreenChecker, ControlsHangingOutOfTheirParentOrTheWindowAreClipped)
{
    // A chevron half outside its panel; a button inside a panel that runs past the window's edge.
    auto *chevron = new ImageButtonVelkor(nullptr, {.normalImage = QStringLiteral("imagesVelkor/right.png")}, panel);
    chevron->setGeometry(380, 100, 60, 60);
    auto *side = new QWidget(&window);
    side->setGeometry(1200, 600, 200, 100);
    auto *edge = new QPushButton(QStringLiteral("edge"), side);
    edge->setGeometry(50, 20, 80, 40);
    settle();
    const QStringList faults = ScreenCheckerVelkor::clipped(&window);
    ASSERT_EQ(faults.size(), 2) << joined(faults).toStdString();
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("ImageButtonVelkor \"right.png\"")));
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("reaches outside its parent QWidget")));
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("(380,100 60x60) against the parent's (0,0 400x300)")));
    EXPECT_TRUE(faults.at(1).contains(QStringLiteral("QPushButton \"edge\"")));
    EXPECT_TRUE(faults.at(1).contains(QStringLiteral("lies partly outside the window (0,0 1280x720)")));
    // Their centres lie where nothing of them is drawn, so neither takes a press there.
    const QStringList unreachable = ScreenCheckerVelkor::unreachable(&window);
    ASSERT_EQ(unreachable.size(), 2) << joined(unreachable).toStdString();
    EXPECT_TRUE(unreachable.at(0).contains(QStringLiteral("ImageButtonVelkor")));
    EXPECT_TRUE(unreachable.at(1).contains(QStringLiteral("lands on the bare window")));
}

TEST_F(ScreenChecker, TheLeaveControlIsTheCloseButtonOrTheDialogsCancel)
{
    auto picture = [](const char *file, QWidget *parent, QRect at) {
        auto *button = new ImageButtonVelkor(nullptr, {.normalImage = QString::fromLatin1(file)}, parent);
        button->setGeometry(at);
        return button;
    };
    // A screen leaves by its close picture only: a cancel-looking button elsewhere is no way out.
    picture("imagesVelkor/bt/dialog_cancel_bt.png", panel, {20, 200, 100, 40});
    settle();
    EXPECT_EQ(ScreenCheckerVelkor::leaveControl(&window), nullptr);
    auto *close = picture("imagesVelkor/close.png", &window, {1200, 10, 60, 60});
    settle();
    EXPECT_EQ(ScreenCheckerVelkor::leaveControl(&window), close);

    QDialog box(&window);
    box.resize(400, 200);
    auto *confirm = picture("imagesVelkor/bt/dialog_confirm_bt.png", &box, {20, 100, 100, 40});
    box.show();
    spinEventLoop();
    EXPECT_EQ(ScreenCheckerVelkor::leaveControl(&box), confirm) << "the only button of an information box";
    auto *cancel = picture("imagesVelkor/bt/dialog_cancel_bt.png", &box, {200, 100, 100, 40});
    cancel->show();
    EXPECT_EQ(ScreenCheckerVelkor::leaveControl(&box), cancel);
}

TEST(ContactSheet, ShowsEveryPictureUnderItsName)
{
    const QString page = ContactSheetVelkor::html({QStringLiteral("home0-Multimedia16Page_m22.png"),
                                                   QStringLiteral("a<b>_m23.png")});
    EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"home0-Multimedia16Page_m22.png\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<figcaption>home0-Multimedia16Page_m22</figcaption>")));
    EXPECT_TRUE(page.contains(QStringLiteral("a&lt;b&gt;_m23"))) << "names are escaped";
    EXPECT_TRUE(page.contains(QStringLiteral("(2 renders)")));
}

} // namespace
