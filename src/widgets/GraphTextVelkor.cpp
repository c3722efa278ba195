#include "widgets/GraphTextVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>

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
    // Laid out once per text and size: the layout was most of a caption's cost. Captions are
    // a few dozen fixed texts and band names; the cache starts over should names keep coming.
    struct Caption
    {
        QStaticText text;
        double width = 0; // the advance, which the box centres as drawText() does
    };
    thread_local QHash<QPair<int, QString>, Caption> laidOut;
    const auto key = qMakePair(qMax(1, qRound(fontSize)), text);
    auto it = laidOut.find(key);
    if (it == laidOut.end()) {
        if (laidOut.size() >= 512)
            laidOut.clear();
        // As one line, every white space a space.
        QString line = text;
        for (QChar &c : line) {
            if (c.isSpace())
                c = QLatin1Char(' ');
        }
        QStaticText st(line);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), m.font);
        it = laidOut.insert(key, {st, QFontMetricsF(m.font).horizontalAdvance(line)});
    }
    p.save();
    p.setFont(m.font);
    p.setPen(color);
    p.drawStaticText(QPointF(topLeft.x() + (qMax(boxWidth, 0.0) - it->width) / 2, topLeft.y()), it->text);
    p.restore();
}
