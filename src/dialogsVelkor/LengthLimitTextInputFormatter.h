#pragma once

#include "dialogsVelkor/TextInputFormatterVelkor.h"

// Plain limit of user-perceived characters. An edit that would go past the limit while the old
// text is already full (with no selection) is refused; otherwise the new text is cut.
class LengthLimitTextInputFormatter : public TextInputFormatterVelkor
{
public:
    explicit LengthLimitTextInputFormatter(int maxLength) : mMaxLength(maxLength) {}

    int maxLength() const { return mMaxLength; }
    static int characterCount(const QString &text);
    static TextEditValueVelkor truncate(const TextEditValueVelkor &value, int maxLength);

    TextEditValueVelkor formatEditUpdate(const TextEditValueVelkor &oldValue,
                                         const TextEditValueVelkor &newValue) const override;

private:
    int mMaxLength;
};
