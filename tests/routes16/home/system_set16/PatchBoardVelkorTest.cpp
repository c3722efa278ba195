// The patch board: places as described, taps through the window, locked places deaf and drawn at
// full strength, redraws in place, and the action row's three parts where they belong.
#include "routes16/home/system_set16/PatchBoardVelkor.h"

#include "SetTestSupport.h"

#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

using namespace set_test;
using Cell = PatchBoardVelkor::Cell;
using Row = PatchBoardVelkor::Row;
using Section = PatchBoardVelkor::Section;

namespace {

class PatchBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetRegistry();
        window.resize(1280, 720);
        // The board is a child of the window so clickThroughWindow reaches it through the window's
        // own handle; the 62-pixel strip above it stays empty.
        board = new PatchBoardVelkor(&window);
        board->setGeometry(0, 62, 1280, 658);
        window.show();
    }
    // Builds a present cell. onTap captures text by value, so each redraw's cell records its own
    // new text when tapped.
    Cell cell(const QString &text, bool lit = false, bool locked = false)
    {
        Cell c;
        c.present = true;
        c.text = text;
        c.image = QStringLiteral("imagesVelkor/ib_middle.png");
        c.selImage = QStringLiteral("imagesVelkor/ib_middle_sel.png");
        c.lit = lit;
        c.locked = locked;
        c.onTap = [this, text] { tapped.append(text); };
        return c;
    }

    QWidget window;
    PatchBoardVelkor *board = nullptr;
    QStringList tapped;
};

TEST_F(PatchBoardTest, PlacesTapLockAndRedrawInPlace)
{
    // Cell{} is not present, so column 1 of the top row gets no button; column 5 lies past the
    // row's three cells, and row 3 past the one source row.
    board->setTopRows({{cell("A", true), Cell{}, cell("B")}});
    board->setSourceRows({{cell("S1"), cell("S2", false, true)}});
    EXPECT_EQ(board->button(Section::Top, 0, 1), nullptr);
    EXPECT_EQ(board->button(Section::Top, 0, 5), nullptr);
    EXPECT_EQ(board->cell(Section::Source, 3, 0), nullptr);
    ImageButtonVelkor *a = board->button(Section::Top, 0, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->params().isSelect);
    EXPECT_EQ(qobject_cast<QLabel *>(a->child())->text(), "A");

    // Taps B, S1, then the locked S2; only the first two may be recorded.
    clickThroughWindow(board->button(Section::Top, 0, 2));
    clickThroughWindow(board->button(Section::Source, 0, 0));
    // A locked cell shows a lock instead of its label, keeps full opacity and stays enabled, yet
    // its tap runs nothing.
    ImageButtonVelkor *locked = board->button(Section::Source, 0, 1);
    EXPECT_EQ(qobject_cast<QLabel *>(locked->child()), nullptr) << "a lock in place of the title";
    EXPECT_DOUBLE_EQ(locked->params().pressOpacity, 1.0);
    EXPECT_TRUE(locked->params().isEnable) << "full strength, not dimmed";
    clickThroughWindow(locked);
    EXPECT_EQ(tapped, (QStringList{"B", "S1"}));

    // Same places: the buttons stay and take the new text and light.
    board->setTopRows({{cell("A2"), Cell{}, cell("B2", true)}});
    // Pointer identity proves the button was reused, not rebuilt.
    EXPECT_EQ(board->button(Section::Top, 0, 0), a);
    EXPECT_EQ(qobject_cast<QLabel *>(a->child())->text(), "A2");
    EXPECT_FALSE(a->params().isSelect);
    EXPECT_TRUE(board->button(Section::Top, 0, 2)->params().isSelect);
    clickThroughWindow(a);
    EXPECT_EQ(tapped.last(), "A2") << "the tap action follows the redraw";

    // A place that locks changes its content: the row is built anew.
    board->setSourceRows({{cell("S1", false, true), cell("S2")}});
    EXPECT_EQ(qobject_cast<QLabel *>(board->button(Section::Source, 0, 1)->child())->text(), "S2");
    // S1, now locked, loses its label, while S2, now unlocked, gets one.
    EXPECT_EQ(qobject_cast<QLabel *>(board->button(Section::Source, 0, 0)->child()), nullptr);
}

TEST_F(PatchBoardTest, ActionRowHasItsEndsAndACentredMiddle)
{
    // Left end, two middle cells and right end; places 0 to 3 follow that order.
    board->setActions(cell("L"), {cell("M1"), cell("M2")}, cell("R"));
    const QRect left = board->button(Section::Action, 0, 0)->geometry();
    const QRect m1 = board->button(Section::Action, 0, 1)->geometry();
    const QRect m2 = board->button(Section::Action, 0, 2)->geometry();
    const QRect right = board->button(Section::Action, 0, 3)->geometry();
    EXPECT_LT(left.right(), m1.left());
    EXPECT_LE(m1.right(), m2.left());
    EXPECT_LT(m2.right(), right.left());
    // The middle pair's midpoint must sit within 2 pixels of the board's centre.
    EXPECT_NEAR((m1.left() + m2.right()) / 2.0, board->width() / 2.0, 2);
    EXPECT_LE(right.right(), board->width());
    EXPECT_LE(left.bottom(), board->height());
    // Each part must also be reachable through the window, tapped in the order L, M1, M2, R.
    for (int place = 0; place < 4; ++place)
        clickThroughWindow(board->button(Section::Action, 0, place));
    EXPECT_EQ(tapped, (QStringList{"L", "M1", "M2", "R"}));
}

} // namespace
