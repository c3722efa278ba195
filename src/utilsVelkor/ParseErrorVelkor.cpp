/*
 * Builds the byte layer's out_of_range error and two checks that throw it. checkIndex(8, 8,
 * "module offset") throws "module offset: index 8 outside 0..7"; checkLength passes when have
 * equals needed.
 */
#include "utilsVelkor/ParseErrorVelkor.h"

ParseErrorVelkor::ParseErrorVelkor(const QString &message)
    : std::out_of_range(message.toStdString())
{
}

void ParseErrorVelkor::checkLength(qsizetype have, qsizetype needed, const char *block)
{
    if (have < needed)
        throw ParseErrorVelkor(QStringLiteral("%1: %2 bytes, the layout needs %3")
                                   .arg(QString::fromUtf8(block))
                                   .arg(have)
                                   .arg(needed));
}

void ParseErrorVelkor::checkIndex(qint64 index, qint64 size, const char *what)
{
    if (index < 0 || index >= size)
        throw ParseErrorVelkor(QStringLiteral("%1: index %2 outside 0..%3")
                                   .arg(QString::fromUtf8(what))
                                   .arg(index)
                                   .arg(size - 1));
}
