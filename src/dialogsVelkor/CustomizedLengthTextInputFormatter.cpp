/*
 * Cuts text to a weighted length and applies that cut as an edit rule, followed by a plain
 * character limit of the same number.
 */
#include "dialogsVelkor/CustomizedLengthTextInputFormatter.h"

#include "dialogsVelkor/LengthLimitTextInputFormatter.h"

QString CustomizedLengthTextInputFormatter::checkStrLength(const QString &text, int limit)
{
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit up to 'z' weighs 1 and every other unit weighs 3, so a surrogate pair
        // weighs 6. With limit 36, twelve ideographs fit, and a thirteenth brings sum to 39, so
        // the result is text.left(12).
        sum += text.at(i).unicode() <= u'z' ? 1 : 3;
        if (sum > limit) {
            // Never leave half of a surrogate pair behind.
            if (i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
                --i;
            return text.left(i);
        }
    }
    return text;
}

TextEditValueVelkor CustomizedLengthTextInputFormatter::formatEditUpdate(const TextEditValueVelkor &oldValue,
                                                                         const TextEditValueVelkor &newValue) const
{
    if (newValue.isComposing())
        return newValue;
    // The cut value drops the edited selection and puts the cursor at the end of the cut text
    // before the plain limit runs.
    const TextEditValueVelkor cut = TextEditValueVelkor::atEnd(checkStrLength(newValue.text, mLimit));
    return LengthLimitTextInputFormatter(mLimit).formatEditUpdate(oldValue, cut);
}
