/*
 * Runs the formatter chain between a user edit and the value that came before it. mLast holds the
 * value the chain last produced, so each rule can compare the old value with the new one.
 * Program-set values go through setValue or setInitialText and do not reach the chain.
 */
#include "dialogsVelkor/FormattedLineEditVelkor.h"

FormattedLineEditVelkor::FormattedLineEditVelkor(QWidget *parent) : QLineEdit(parent)
{
    // The first edit needs an old value: empty text with the cursor at 0.
    mLast = TextEditValueVelkor::atEnd(QString());
    connect(this, &QLineEdit::textEdited, this, &FormattedLineEditVelkor::_onTextEdited);
}

void FormattedLineEditVelkor::setInitialText(const QString &text)
{
    setValue(TextEditValueVelkor::atEnd(text));
    mLast = value();
}

TextEditValueVelkor FormattedLineEditVelkor::value() const
{
    const int cursor = cursorPosition();
    if (!hasSelectedText())
        return TextEditValueVelkor::withCursor(text(), cursor);
    const int start = int(selectionStart());
    const int end = start + int(selectedText().size());
    // base is the end of the selection away from the cursor, so a right-to-left selection keeps
    // base > extent. For "abcd" selected 1..3 with the cursor at 1, this gives base 3 and extent
    // 1.
    return {text(), cursor == start ? end : start, cursor, -1, -1};
}

void FormattedLineEditVelkor::setValue(const TextEditValueVelkor &value)
{
    // setText resets the cursor and selection, so it runs only when the text really changes.
    if (text() != value.text)
        setText(value.text);
    const int len = int(value.text.size());
    // Positions outside the text, including -1, are clamped into 0..len.
    const int base = std::clamp(value.selectionBase, 0, len);
    const int extent = std::clamp(value.selectionExtent, 0, len);
    if (base == extent)
        setCursorPosition(extent);
    else
        setSelection(base, extent - base);
}

void FormattedLineEditVelkor::_onTextEdited()
{
    const TextEditValueVelkor edited = value();
    const TextEditValueVelkor kept = TextInputFormatterVelkor::applyChain(mChain, mLast, edited);
    // setValue changes the text with setText, which does not emit textEdited, so this handler is
    // not re-entered.
    if (kept != edited)
        setValue(kept);
    // mLast is read back from the widget rather than copied from kept, so it holds the clamped
    // positions that are actually shown.
    mLast = value();
}
