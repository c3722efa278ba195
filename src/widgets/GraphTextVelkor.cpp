#include "widgets/GraphTextVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"

#include <QFontMetricsF>
#include <QPainter>

QFont GraphTextVelkor::font(double fontSize)
{
    return VelkorKTextStyle(Qt::black, fontSize).font();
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
    return QFontMetricsF(font(fontSize)).height();
}

void GraphTextVelkor::drawCentred(QPainter &p, QPointF topLeft, const QString &text, double fontSize,
                                  double boxWidth, QColor color)
{
    const QFont f = font(fontSize);
    const QRectF box(topLeft, QSizeF(qMax(boxWidth, 0.0), QFontMetricsF(f).height()));
    p.save();
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    p.restore();
}
