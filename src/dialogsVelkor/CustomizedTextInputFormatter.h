#pragma once

#include "dialogsVelkor/TextInputFormatterVelkor.h"

#include <QRegularExpression>

// Allow rule: keeps only the parts of the text that match the pattern, the selection moving with
// the remaining text. Text an input method is still composing is left alone until committed.
class CustomizedTextInputFormatter : public TextInputFormatterVelkor
{
public:
    explicit CustomizedTextInputFormatter(const QRegularExpression &allow);

    // One ASCII letter, one ideograph U+4E00..U+9FA5 or one ASCII digit: what names may hold.
    static QRegularExpression nameAllowPattern();

    TextEditValueVelkor formatEditUpdate(const TextEditValueVelkor &oldValue,
                                         const TextEditValueVelkor &newValue) const override;

private:
    QRegularExpression mAllow;
};
