#pragma once

#include <QString>

// One state of a text field: the text, the selection (base and extent, equal for a bare cursor)
// and the range an input method is still composing (-1 when none). Positions are UTF-16 units.
struct TextEditValueVelkor
{
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingStart = -1;
    int composingEnd = -1;

    static TextEditValueVelkor withCursor(const QString &text, int cursor)
    {
        return {text, cursor, cursor, -1, -1};
    }
    static TextEditValueVelkor atEnd(const QString &text) { return withCursor(text, int(text.size())); }

    bool isComposing() const { return composingStart >= 0 && composingEnd >= 0; }
    bool isSelectionCollapsed() const { return selectionBase == selectionExtent; }

    bool operator==(const TextEditValueVelkor &other) const = default;
};
