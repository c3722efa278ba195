// The checker itself, on small screens built to fail: a covered button, a button hanging out of
// its panel or the window, a caption cut by its label or by the box it is painted in, a caption
// meeting the edge of the box painted under it, items of a list that no scroll position the
// pointer reaches shows whole, and the clean cases that must not be reported.
#include "ContactSheetVelkor.h"
#include "ScreenCheckerVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"

#include "widgets/ImageButtonVelkor.h"
#include "widgets/ListScrollVelkor.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A badge that paints its caption into a box of its own, as the summary tiles do.
class BadgeWidget : public QWidget
{
public:
    BadgeWidget(QString caption, QRectF box, QWidget *parent) : QWidget(parent), mCaption(std::move(caption)), mBox(box)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(mBox, Qt::gray);
        p.drawText(mBox, Qt::AlignCenter, mCaption);
    }

private:
    QString mCaption;
    QRectF mBox;
};

// A list of rows in a scroll area under parent: `rows` rows of 48 px, `across` side by side
// instead of one above the other.
QScrollArea *listOf(QWidget *parent, QRect at, int rows, bool across = false)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setGeometry(at);
    auto *list = new QWidget;
    list->resize(across ? rows * 100 : at.width() - 20, across ? at.height() - 30 : rows * 50);
    for (int i = 0; i < rows; ++i)
        (new QPushButton(QStringLiteral("row %1").arg(i), list))
            ->setGeometry(across ? QRect(i * 100, 0, 98, 40) : QRect(0, i * 50, 100, 48));
    scroll->setWidget(list);
    return scroll;
}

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
        ASSERT_TRUE(windowExposed(&window));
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

TEST_F(ScreenChecker, ACaptionCutByItsLabelOrByItsPaintedBoxIsFound)
{
    // A right-aligned caption in a label too narrow for it shows only its end, "Q Library：".
    auto *caption = new QLabel(QStringLiteral("GEQ Library："), panel);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(20, 100, caption->fontMetrics().horizontalAdvance(caption->text()) / 2, 30);
    // A badge that paints a caption wider than its box.
    new BadgeWidget(QStringLiteral("Automatic gain"), QRectF(4, 4, 30, 20), panel);
    // Clean: a caption cut on purpose with an ellipsis, and a badge whose caption fits.
    auto *elided = new QLabel(panel);
    elided->setGeometry(20, 150, 80, 30);
    elided->setText(elided->fontMetrics().elidedText(QStringLiteral("A rather long preset name"), Qt::ElideRight, 80));
    (new BadgeWidget(QStringLiteral("AGC"), QRectF(4, 4, 60, 20), panel))->setGeometry(200, 150, 80, 30);
    // Chips whose caption fits its box with nothing to spare (its last letter meets the edge) or
    // overruns it by a fraction of a pixel, and one with a pixel of margin on each side.
    const double pitch = QFontMetricsF(panel->font()).horizontalAdvance(QStringLiteral("Pitch Shift"));
    (new BadgeWidget(QStringLiteral("Pitch Shift"), QRectF(4, 4, pitch, 20), panel))->setGeometry(20, 200, 120, 30);
    (new BadgeWidget(QStringLiteral("Pitch Shift"), QRectF(4, 4, pitch - 1, 20), panel))->setGeometry(20, 240, 120, 30);
    (new BadgeWidget(QStringLiteral("Pitch Shift"), QRectF(4, 4, pitch + 2.5, 20), panel))->setGeometry(200, 200, 120, 30);
    settle();
    const QStringList faults = ScreenCheckerVelkor::cutCaptions(&window);
    ASSERT_EQ(faults.size(), 4) << joined(faults).toStdString();
    // The fault names the text as drawn (a full-width colon may come in a run of its own) and the
    // widget with its whole text.
    EXPECT_TRUE(faults.at(0).startsWith(QStringLiteral("cut caption: \"GEQ Library"))) << faults.at(0).toStdString();
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("in QLabel \"GEQ Library：\""))) << faults.at(0).toStdString();
    EXPECT_TRUE(faults.at(1).startsWith(QStringLiteral("cut caption: \"Automatic gain\" in QWidget in QWidget at (100,100 100x30)")))
        << faults.at(1).toStdString();
    EXPECT_TRUE(faults.at(1).contains(QStringLiteral("in a room of 30 px"))) << faults.at(1).toStdString();
    EXPECT_TRUE(faults.at(2).startsWith(QStringLiteral("cut caption: \"Pitch Shift\" in QWidget in QWidget at (120,300 120x30)")))
        << faults.at(2).toStdString();
    EXPECT_TRUE(faults.at(2).contains(QStringLiteral("touches the box's edge"))) << faults.at(2).toStdString();
    EXPECT_TRUE(faults.at(3).contains(QStringLiteral("at (120,340 120x30)"))) << faults.at(3).toStdString();
    EXPECT_TRUE(faults.at(3).contains(QStringLiteral("the box's edge"))) << faults.at(3).toStdString();
}

TEST_F(ScreenChecker, AListItemNoScrollPositionThePointerReachesShowsIsOutOfReach)
{
    // Rows below the view of a list with no scroll bar: only a wheel would reach them.
    QScrollArea *hidden = listOf(panel, {10, 10, 120, 130}, 5);
    hidden->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns to the right of a sideways list whose bar is shown but that the wheel does not move.
    QScrollArea *sideways = listOf(&window, {600, 100, 300, 120}, 6, true);
    sideways->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Clean: the same sideways list that the wheel scrolls, and a list with its bar shown.
    QScrollArea *wheeled = listOf(&window, {600, 300, 300, 120}, 6, true);
    wheeled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListScrollVelkor::wheelScrollsSideways(wheeled);
    listOf(&window, {600, 500, 150, 130}, 5);
    settle();

    const QStringList faults = ScreenCheckerVelkor::outOfScrollReach(&window);
    ASSERT_EQ(faults.size(), 2) << joined(faults).toStdString();
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("row 3"))) << faults.at(0).toStdString();
    EXPECT_FALSE(faults.at(0).contains(QStringLiteral("row 1"))) << "rows in view are no fault";
    EXPECT_TRUE(faults.at(0).contains(QStringLiteral("scrolls up and down by the wheel alone, with no scroll bar shown")));
    EXPECT_TRUE(faults.at(1).contains(QStringLiteral("row 5"))) << faults.at(1).toStdString();
    EXPECT_TRUE(faults.at(1).contains(QStringLiteral("the wheel over the list does not scroll it sideways")));
    EXPECT_EQ(wheeled->horizontalScrollBar()->value(), 0) << "the check leaves each list where it was";

    // A row laid out past the end of its list is never shown whole, whatever the scrolling.
    hidden->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    delete sideways;
    (new QPushButton(QStringLiteral("past the end"), hidden->widget()))->setGeometry(0, 240, 100, 48);
    settle();
    const QStringList past = ScreenCheckerVelkor::outOfScrollReach(&window);
    ASSERT_EQ(past.size(), 1) << joined(past).toStdString();
    EXPECT_TRUE(past.first().contains(QStringLiteral("\"past the end\""))) << past.first().toStdString();
    EXPECT_TRUE(past.first().contains(QStringLiteral("it reaches outside the list's 100x250")));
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

TEST(ContactSheet, ShowsEveryPictureUnderItsNameInItsTour)
{
    const QString page = ContactSheetVelkor::html({QStringLiteral("home0-Multimedia16Page_m22_en_1280x720.png"),
                                                   QStringLiteral("home0-Multimedia16Page_m22_zh_1440x900.png"),
                                                   QStringLiteral("a<b>_m23_zh_1440x900.png")});
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"home0-Multimedia16Page_m22_en_1280x720.png\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<figcaption>home0-Multimedia16Page_m22_en_1280x720</figcaption>")));
    EXPECT_TRUE(page.contains(QStringLiteral("a&lt;b&gt;_m23_zh_1440x900"))) << "names are escaped";
    EXPECT_TRUE(page.contains(QStringLiteral("(3 renders)")));
    // A section per tour, each picture under its own.
    const qsizetype english = page.indexOf(QStringLiteral("<h2 id=\"m22_en_1280x720\">"));
    const qsizetype chinese = page.indexOf(QStringLiteral("<h2 id=\"m22_zh_1440x900\">"));
    const qsizetype conference = page.indexOf(QStringLiteral("<h2 id=\"m23_zh_1440x900\">"));
    ASSERT_TRUE(english >= 0 && chinese > english && conference > chinese) << page.toStdString();
    const qsizetype zhPicture = page.indexOf(QStringLiteral("src=\"home0-Multimedia16Page_m22_zh_1440x900.png\""));
    EXPECT_TRUE(zhPicture > chinese && zhPicture < conference);
}

} // namespace
