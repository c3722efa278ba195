#pragma once

#include "dialogsVelkor/TextInputFormatterVelkor.h"

// Weighted length rule for names stored in the mixer's fixed UTF-8 fields: letters and digits
// weigh 1, anything else 3 (an ideograph's UTF-8 size), at most `limit` in total. The cut text
// gets the cursor at its end; a plain limit of `limit` characters follows.
class CustomizedLengthTextInputFormatter : public TextInputFormatterVelkor
{
public:
    static constexpr int kNameLimit = 36;

    explicit CustomizedLengthTextInputFormatter(int limit = kNameLimit) : mLimit(limit) {}

    // The longest prefix whose weighted length is at most `limit`. A surrogate pair is never split.
    static QString checkStrLength(const QString &text, int limit = kNameLimit);

    TextEditValueVelkor formatEditUpdate(const TextEditValueVelkor &oldValue,
                                         const TextEditValueVelkor &newValue) const override;

private:
    int mLimit;
};
