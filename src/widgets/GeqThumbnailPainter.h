#pragma once

#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>

#include <array>

class QPainter;

// The graphic EQ's tab-bar picture: 31 evenly spaced vertical lines with a small marker at
// each band's gain (0..300, 150 = 0 dB, on a scale that runs to 400).
class GeqThumbnailPainter
{
public:
    static constexpr int kBands = 31;
    static constexpr QRgb kLineColor = 0xFF5A6773;
    static constexpr QRgb kBlue = 0xFF2E6BE6;

    GeqThumbnailPainter(std::array<int, kBands> gainList, bool enabled);

    void paint(QPainter &p, const QSizeF &size) const;
    double lineX(int band, const QSizeF &size) const;
    // The marker of a band; a gain outside 0..300 is held to it.
    QRectF marker(int band, const QSizeF &size) const;

    std::array<int, kBands> mGainList;
    bool mEnabled;
};
