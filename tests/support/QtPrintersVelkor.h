#pragma once

// How a failed expectation shows a Qt value. GoogleTest prints a type it has no printer for as
// the bytes of the object (a QImage as "24-byte object <B0-64 ...>", a QString as one "2-byte
// object" per character), which tells nothing. These print what a person reads: text for
// strings and lists, hex for byte arrays, size, format and a pixel digest for images.
//
// GoogleTest finds a PrintTo by argument-dependent lookup, so each is declared in its type's
// namespace. Every file of every test program gets this header before its own first line
// (through the tests' precompiled header, or a forced include when that is off; see
// tests/CMakeLists.txt): a file that compared a type without these overloads would instantiate
// GoogleTest's printer for it differently from the others, and one program must not hold two
// versions of the same inline function. So the header stays light (declarations only) and the
// definitions live in QtPrintersVelkor.cpp.

#include <QtCore/qcontainerfwd.h>

#include <iosfwd>

QT_BEGIN_NAMESPACE

class QByteArray;
class QChar;
class QColor;
class QHostAddress;
class QImage;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QString;

// "text", with quotes, backslashes and control characters escaped.
void PrintTo(const QString &text, std::ostream *os);
// 'a' U+0061
void PrintTo(QChar c, std::ostream *os);
// Every string, not only the first 32 as GoogleTest's own container printer would.
void PrintTo(const QStringList &list, std::ostream *os);
// Entries sorted by key, so two maps print alike where they agree.
void PrintTo(const QHash<QString, QString> &map, std::ostream *os);
// 5a a5 01 (3 bytes), with the text added when every byte is printable.
void PrintTo(const QByteArray &bytes, std::ostream *os);
// Size, format and a digest of the pixels, so two images that differ only in content show it.
void PrintTo(const QImage &image, std::ostream *os);
// #aarrggbb, and the colour model when it is not RGB.
void PrintTo(const QColor &color, std::ostream *os);
// The geometry types and addresses as qDebug() writes them.
void PrintTo(const QPoint &point, std::ostream *os);
void PrintTo(const QPointF &point, std::ostream *os);
void PrintTo(const QSize &size, std::ostream *os);
void PrintTo(const QSizeF &size, std::ostream *os);
void PrintTo(const QRect &rect, std::ostream *os);
void PrintTo(const QRectF &rect, std::ostream *os);
void PrintTo(const QHostAddress &address, std::ostream *os);

QT_END_NAMESPACE
