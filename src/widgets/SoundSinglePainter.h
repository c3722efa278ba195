#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

// Painter of the five-bar signal indicator: bars 18 design units wide spread over the full width,
// growing from half to the full height; the first mLitCount bars lit yellow, yellow, green,
// orange, red, the others grey.
class SoundSinglePainter
{
public:
    static constexpr int kBars = 5;
    static constexpr quint32 kUnlit = 0xFF838998;
    static const quint32 kLit[kBars];

    explicit SoundSinglePainter(int mLitCount);

    static QRectF barRect(int i, const QSizeF &size);
    void paint(QPainter &p, const QSizeF &size) const;

private:
    int mLitCount;
};
