#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Captions of the graph painters: one line of theme-font text at a pixel size, centred in a
// box of a given width. The painters place captions from the measured line height, so the
// measure and the drawing use the same font.
class GraphTextVelkor
{
public:
    GraphTextVelkor() = delete;

    static QFont font(double fontSize);
    // Every "<br>" becomes two line breaks.
    static QString filterText(const QString &text);
    // Height of the text laid out as one line at fontSize within maxWidth.
    static double lineHeight(const QString &text, double fontSize, double maxWidth);
    // Draws the text centred in a box boxWidth wide whose top-left corner is topLeft. Text is
    // always plain, never markup.
    static void drawCentred(QPainter &p, QPointF topLeft, const QString &text, double fontSize, double boxWidth,
                            QColor color);
};
