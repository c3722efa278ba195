/*
 * Drives a line edit that carries the name rules, an allow pattern followed by the weighted length
 * rule, through typing, pasting, an initial text and input-method events, and checks the text and
 * cursor after each. Every test builds a fresh NameField, so no state passes between tests.
 */
#include "dialogsVelkor/CustomizedLengthTextInputFormatter.h"
#include "dialogsVelkor/CustomizedTextInputFormatter.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct NameField
{
    NameField()
    {
        // The allow pattern runs first, so only the characters that survive it are weighed against
        // the length limit.
        edit.setFormatters(
            {std::make_shared<CustomizedTextInputFormatter>(CustomizedTextInputFormatter::nameAllowPattern()),
             std::make_shared<CustomizedLengthTextInputFormatter>()});
    }
    FormattedLineEditVelkor edit;
};

} // namespace

TEST(FormattedLineEditVelkor, TypingAndPastingAreFiltered)
{
    NameField f;
    QTest::keyClicks(&f.edit, "Vox 1!");
    EXPECT_EQ(f.edit.text(), QStringLiteral("Vox1"));
    f.edit.insert(QStringLiteral(" Lead-") + QString(40, QLatin1Char('x')));
    // The space and hyphen go, leaving "Vox1Lead" plus 40 x's. That is 8 + 40 = 48 units, which is
    // cut to 36 by keeping 28 x's, with the cursor at the end.
    EXPECT_EQ(f.edit.text(), QStringLiteral("Vox1Lead") + QString(28, QLatin1Char('x')));
    EXPECT_EQ(f.edit.cursorPosition(), 36);
}

TEST(FormattedLineEditVelkor, InitialTextKeptUntilTheFirstEdit)
{
    NameField f;
    f.edit.setInitialText(QStringLiteral("Drum Kit-L"));
    EXPECT_EQ(f.edit.text(), QStringLiteral("Drum Kit-L"));
    EXPECT_EQ(f.edit.cursorPosition(), 10);
    f.edit.setCursorPosition(0);
    QTest::keyClicks(&f.edit, "A");
    // The first edit cleans the whole text and puts the cursor at the end.
    EXPECT_EQ(f.edit.text(), QStringLiteral("ADrumKitL"));
    EXPECT_EQ(f.edit.cursorPosition(), 9);
}

TEST(FormattedLineEditVelkor, CompositionIsFilteredOnlyWhenCommitted)
{
    NameField f;
    f.edit.setInitialText(QString(35, QLatin1Char('a')));
    QInputMethodEvent composing(QStringLiteral("zhong wen"), {});
    QCoreApplication::sendEvent(&f.edit, &composing);
    EXPECT_EQ(f.edit.text(), QString(35, QLatin1Char('a')));
    // Committed: the space goes, and only what fits the 36 units stays.
    QInputMethodEvent commit;
    // 35 a's plus the b fill the 36 units. Each ideograph weighs 3, so neither of them fits.
    commit.setCommitString(QStringLiteral("b ") + QString::fromUtf8("\u4E2D\u6587"));
    QCoreApplication::sendEvent(&f.edit, &commit);
    EXPECT_EQ(f.edit.text(), QString(35, QLatin1Char('a')) + QLatin1Char('b'));
}
