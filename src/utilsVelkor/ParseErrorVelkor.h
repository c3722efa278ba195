#pragma once

#include <QString>
#include <stdexcept>

// The one failure of the byte layer: a payload too short for its layout, an index outside a
// list or table, or a value that cannot be used (a non-finite real). Block parsers throw it;
// the receive path catches it, reports its text and closes the link. Nothing is read or
// written outside a buffer before it is thrown.
class ParseErrorVelkor : public std::out_of_range
{
public:
    explicit ParseErrorVelkor(const QString &message);

    QString message() const { return QString::fromUtf8(what()); }

    // Throws unless `bytes` holds at least `needed` values; `block` names the layout.
    static void checkLength(qsizetype have, qsizetype needed, const char *block);
    // Throws unless 0 <= index < size; `what` names the list or table.
    static void checkIndex(qint64 index, qint64 size, const char *what);
};
