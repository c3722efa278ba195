/*
 * Keeps only the pattern's matches from each edited text and moves the selection so it points at
 * the same place in the filtered text. Composing values and invalid patterns pass through
 * untouched.
 */
#include "dialogsVelkor/CustomizedTextInputFormatter.h"

#include <QList>
#include <utility>

CustomizedTextInputFormatter::CustomizedTextInputFormatter(const QRegularExpression &allow) : mAllow(allow) {}

QRegularExpression CustomizedTextInputFormatter::nameAllowPattern()
{
    return QRegularExpression(QStringLiteral("[a-zA-Z]|[\u4E00-\u9FA5]|[0-9]"));
}

TextEditValueVelkor CustomizedTextInputFormatter::formatEditUpdate(const TextEditValueVelkor &,
                                                                   const TextEditValueVelkor &newValue) const
{
    if (newValue.isComposing() || !mAllow.isValid())
        return newValue;

    QList<std::pair<int, int>> kept; // [start, end) of every match
    QString text;
    auto it = mAllow.globalMatch(newValue.text);
    while (it.hasNext()) {
        const auto m = it.next();
        // An empty match adds no text, and a zero-width span in kept would add nothing to the
        // mapping.
        if (m.capturedLength() == 0)
            continue;
        kept.append({int(m.capturedStart()), int(m.capturedEnd())});
        text += m.captured();
    }
    // A position keeps the number of kept units before it, so one inside a removed part lands
    // where that part was.
    const auto map = [&kept](int pos) {
        // A negative position, meaning no selection, passes through unchanged.
        if (pos < 0)
            return pos;
        int out = 0;
        for (const auto &[start, end] : kept) {
            // globalMatch yields matches left to right, so kept is ascending and the loop can stop
            // early. For "a-b" kept is [0,1),[2,3): pos 2 maps to 1 and pos 3 maps to 2.
            if (start >= pos)
                break;
            out += std::min(end, pos) - start;
        }
        return out;
    };
    return {text, map(newValue.selectionBase), map(newValue.selectionExtent), -1, -1};
}
