/*
 * Caps a field's text at a count of user-perceived characters (grapheme clusters), which are found
 * with Qt's grapheme boundary finder. formatEditUpdate lets an edit that stays within the limit
 * through unchanged. It refuses an edit that would overflow a full field with a bare cursor. Any
 * other overflow goes to truncate, which cuts the text and clamps the selection and composing
 * range to the new length.
 */
#include "dialogsVelkor/LengthLimitTextInputFormatter.h"

#include <QTextBoundaryFinder>
#include <algorithm>

int LengthLimitTextInputFormatter::characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each step lands on the end of one grapheme, so a letter followed by a combining accent
    // counts 1, and empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

TextEditValueVelkor LengthLimitTextInputFormatter::truncate(const TextEditValueVelkor &value, int maxLength)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value.text);
    int end = 0;
    for (int i = 0; i < maxLength; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = int(next);
    }
    const QString text = value.text.left(end);
    const int len = int(text.size());
    TextEditValueVelkor out{text, std::min(value.selectionBase, len), std::min(value.selectionExtent, len), -1, -1};
    // A composing range survives only if it starts inside the cut text: with len 5, a range 3..8
    // becomes 3..5, while 6..8 is dropped to -1.
    if (value.isComposing() && value.composingStart < value.composingEnd && len > value.composingStart) {
        out.composingStart = value.composingStart;
        out.composingEnd = std::min(value.composingEnd, len);
    }
    return out;
}

TextEditValueVelkor LengthLimitTextInputFormatter::formatEditUpdate(const TextEditValueVelkor &oldValue,
                                                                    const TextEditValueVelkor &newValue) const
{
    // A negative limit means no limit.
    if (mMaxLength < 0 || characterCount(newValue.text) <= mMaxLength)
        return newValue;
    // Typing into a full field changes nothing rather than pushing text off the end.
    if (characterCount(oldValue.text) == mMaxLength && oldValue.isSelectionCollapsed())
        return oldValue;
    return truncate(newValue, mMaxLength);
}
