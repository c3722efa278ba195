// The input rules of the name fields: allow pattern, weighted 36-unit cut, plain length limit.
#include "dialogsVelkor/CustomizedInputFormatter.h"
#include "dialogsVelkor/CustomizedLengthTextInputFormatter.h"
#include "dialogsVelkor/CustomizedTextInputFormatter.h"
#include "dialogsVelkor/LengthLimitTextInputFormatter.h"

#include <gtest/gtest.h>

namespace {

using V = TextEditValueVelkor;

QString rep(const char *s, int n)
{
    return QString::fromUtf8(s).repeated(n);
}

const QString kHan = QString::fromUtf8("\u4E2D"); // 中
const QString kEmoji = QString::fromUtf8("\U0001F600");

std::string show(const V &v)
{
    return QStringLiteral("\"%1\" sel %2..%3 comp %4..%5")
        .arg(v.text)
        .arg(v.selectionBase)
        .arg(v.selectionExtent)
        .arg(v.composingStart)
        .arg(v.composingEnd)
        .toStdString();
}

} // namespace

TEST(InputRules, AllowPatternKeepsLettersDigitsAndIdeographs)
{
    const CustomizedTextInputFormatter allow(CustomizedTextInputFormatter::nameAllowPattern());
    const struct
    {
        V in;
        V out;
    } cases[] = {
        {V::atEnd("Kick01"), V::atEnd("Kick01")},
        {V::atEnd(QString::fromUtf8("\u4E3B\u6301\u4EBA2")), V::atEnd(QString::fromUtf8("\u4E3B\u6301\u4EBA2"))},
        // Spaces, punctuation and symbols typed or pasted are removed; the cursor follows.
        {V::atEnd("Lead Vox-2!"), V::atEnd("LeadVox2")},
        {V::withCursor("a--b", 2), V::withCursor("ab", 1)},
        {V{"a b c", 0, 5, -1, -1}, V{"abc", 0, 3, -1, -1}},
        // Outside the ranges: accented and full-width letters, kana, emoji, the ideograph edges.
        {V::atEnd(QString::fromUtf8("\u00E9\uFF21\u30AB") + kEmoji), V::atEnd("")},
        {V::atEnd(QString::fromUtf8("\u4E00\u9FA5\u4DFF\u9FA6")), V::atEnd(QString::fromUtf8("\u4E00\u9FA5"))},
        // While an input method composes, nothing is touched.
        {V{"ni hao", 6, 6, 0, 6}, V{"ni hao", 6, 6, 0, 6}},
        {V{"a b", 3, 3, 3, 3}, V{"a b", 3, 3, 3, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(allow.formatEditUpdate(V(), c.in), c.out) << show(c.in) << " -> " << show(c.out);

    // The scene-edit dialog's rule is the same rule with its creator's pattern.
    const CustomizedInputFormatter digits(QRegularExpression(QStringLiteral("[0-9]")));
    EXPECT_EQ(digits.formatEditUpdate(V(), V::atEnd("a1b2")), V::atEnd("12"));
}

TEST(InputRules, WeightedCutAt36Units)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"", ""},
        {rep("a", 36), rep("a", 36)},
        {rep("a", 37), rep("a", 36)},
        {rep("7", 40), rep("7", 36)},
        {kHan.repeated(12), kHan.repeated(12)},
        {kHan.repeated(13), kHan.repeated(12)},
        {rep("a", 33) + kHan, rep("a", 33) + kHan},
        {rep("a", 34) + kHan, rep("a", 34)},
        {rep("a", 34) + kHan + "bc", rep("a", 34)},
        // 'z' (122) weighs 1, '{' (123) weighs 3.
        {rep("z", 36), rep("z", 36)},
        {rep("z", 34) + "{", rep("z", 34)},
        // A surrogate pair that does not fit goes whole.
        {rep("a", 33) + kEmoji, rep("a", 33)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CustomizedLengthTextInputFormatter::checkStrLength(c.in), c.out) << c.in.toStdString();
}

TEST(InputRules, LengthRuleMovesTheCursorToTheEndAndLeavesCompositionAlone)
{
    const CustomizedLengthTextInputFormatter rule;
    const struct
    {
        V oldValue;
        V in;
        V out;
    } cases[] = {
        // An edit in the middle puts the cursor at the end.
        {V::withCursor("abc", 2), V::withCursor("abXc", 3), V::atEnd("abXc")},
        {V{"abcd", 1, 3, -1, -1}, V::withCursor("ad", 1), V::atEnd("ad")},
        // The 37th unit is cut wherever it was typed: the cut is by position.
        {V::withCursor(rep("a", 36), 0), V::withCursor("X" + rep("a", 36), 1), V::atEnd("X" + rep("a", 35))},
        {V::atEnd(rep("a", 33)), V::atEnd(rep("a", 33) + kHan + kHan), V::atEnd(rep("a", 33) + kHan)},
        // Composing text is neither cut nor moved.
        {V::atEnd(rep("a", 36)), V{rep("a", 36) + "ni", 38, 38, 36, 38}, V{rep("a", 36) + "ni", 38, 38, 36, 38}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rule.formatEditUpdate(c.oldValue, c.in), c.out) << show(c.in);
}

TEST(InputRules, PlainLimitAfterTheAllowRule)
{
    // The four-character code prompt: allow rule, then a plain limit of 4.
    const TextInputFormatterVelkor::Chain chain{
        std::make_shared<CustomizedTextInputFormatter>(CustomizedTextInputFormatter::nameAllowPattern()),
        std::make_shared<LengthLimitTextInputFormatter>(4)};
    const struct
    {
        V oldValue;
        V in;
        V out;
    } cases[] = {
        {V::atEnd("abc"), V::atEnd("abcd"), V::atEnd("abcd")},
        // Characters the allow rule removes do not use up the limit.
        {V::atEnd("ab"), V::atEnd("ab-c d"), V::atEnd("abcd")},
        {V::atEnd("ab"), V::atEnd("abcdef"), V::atEnd("abcd")},
        // A full field refuses more text rather than pushing text off its end.
        {V::withCursor("abcd", 2), V::withCursor("abXcd", 3), V::withCursor("abcd", 2)},
        // With a selection the replacement is cut.
        {V{"abcd", 0, 4, -1, -1}, V::atEnd("wxyz1"), V::atEnd("wxyz")},
        {V::atEnd(""), V::atEnd(kHan.repeated(5)), V::atEnd(kHan.repeated(4))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextInputFormatterVelkor::applyChain(chain, c.oldValue, c.in), c.out) << show(c.in);
    EXPECT_EQ(LengthLimitTextInputFormatter::characterCount(QString::fromUtf8("e\u0301") + kEmoji), 2);
}
