#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

class QPainter;

// The digital-gain meters of the input patch page: two level bars with the dB scale between
// them; on a mono channel the right bar's place stays empty. Label i (0 = "OVR") stands level
// with height (12 - i) / 12 of the bars, where the processing meter scale puts that level.
class DGainMeterPainter
{
public:
    static constexpr double kBarWidth = 24;    // design units
    static constexpr double kScaleWidth = 70;
    static constexpr double kEndMargin = 14;   // above and below the bars, for the end labels
    static constexpr double kSplitLineWidth = 4;
    static constexpr double kSplitLineY = 10;

    static const QStringList &scaleLabels();

    DGainMeterPainter(double left, std::optional<double> right);

    QRectF barRect(bool left, const QSizeF &size) const;
    double labelY(int i, const QSizeF &size) const;
    void paint(QPainter &p, const QSizeF &size) const;

private:
    double mLeft;
    std::optional<double> mRight;
};
