/*
 * Paints the translated "not supported" text, black and centred, over the whole widget. It ignores
 * the mouse.
 */
#include "widgets/NotSupportedBarVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"

#include <QPainter>

NotSupportedBarVelkor::NotSupportedBarVelkor(QWidget *parent) : QWidget(parent)
{
    // Presses and taps go through to whatever lies beneath the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("notSupportedBar"));
}

// The text is looked up by key on every call, so it follows the current translation.
QString NotSupportedBarVelkor::text() { return trVelkor(QStringLiteral("noEnableFunStr")); }

void NotSupportedBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Black, size 23, through the shared text style.
    const VelkorKTextStyle style = VelkorKTextStyle::make(0xff000000, 23);
    p.setFont(style.font());
    p.setPen(style.color());
    // Wraps rather than clips on a narrow page.
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}
