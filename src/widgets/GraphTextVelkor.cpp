#include "widgets/GraphTextVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace {
// The theme font and its line height by pixel size: every graph paint draws a score of
// captions, and building and measuring the font each time was a large share of a paint.
struct MeasuredFont
{
    QFont font;
    double height = 0;
};
const MeasuredFont &measured(double fontSize)
{
    thread_local QHash<int, MeasuredFont> cache;
    const int px = qMax(1, qRound(fontSize));
    auto it = cache.find(px);
    if (it == cache.end()) {
        const QFont f = VelkorKTextStyle(Qt::black, fontSize).font();
        it = cache.insert(px, {f, QFontMetricsF(f).height()});
    }
    return *it;
}
} // namespace

QFont GraphTextVelkor::font(double fontSize)
{
    return measured(fontSize).font;
}

QString GraphTextVelkor::filterText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("<br>"), QStringLiteral("\n\n"));
    return out;
}

double GraphTextVelkor::lineHeight(const QString &, double fontSize, double)
{
    // Laid out as one line, the height is the font's line height whatever the text holds (the
    // line breaks of a filtered "<br>" still give one line) and however narrow the box.
    return measured(fontSize).height;
}

void GraphTextVelkor::drawCentred(QPainter &p, QPointF topLeft, const QString &text, double fontSize,
                                  double boxWidth, QColor color)
{
    const MeasuredFont &m = measured(fontSize);
    const QRectF box(topLeft, QSizeF(qMax(boxWidth, 0.0), m.height));
    p.save();
    p.setFont(m.font);
    p.setPen(color);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    p.restore();
}
