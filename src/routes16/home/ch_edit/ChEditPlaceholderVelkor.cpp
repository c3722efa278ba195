/*
 * Fills a module's page slot when no page is registered for that module. paintEvent() draws the
 * module's translated title in a top band, and resizeEvent() places the not-supported bar under
 * that band to fill the rest of the widget.
 */
#include "routes16/home/ch_edit/ChEditPlaceholderVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr double kTitleH = 56;
}

ChEditPlaceholderVelkor::ChEditPlaceholderVelkor(int module, QWidget *parent)
    : QWidget(parent), mModule(module), mBar(new NotSupportedBarVelkor(this))
{
    setObjectName(QStringLiteral("chEditPlaceholder%1").arg(module));
}

QString ChEditPlaceholderVelkor::moduleTitle(int module)
{
    // The keys are indexed by module number, so this order has to follow the module numbering.
    static const char *const keys[] = {"chLabelStr",   "inputPatchStr", "sendFromStr",  "EQ", "noiseGateStr",
                                       "compressorStr", "delayStr",      "sendToStr",    "effectStr",  "GEQ",
                                       "groupStr",      "autoGainControlStr", "autoNotchStr"};
    // A module number outside the table gives an empty title rather than an out-of-range read.
    if (module < 0 || module >= int(std::size(keys)))
        return {};
    return trVelkor(QString::fromLatin1(keys[module]));
}

void ChEditPlaceholderVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The bar starts below the scaled title band, and its height is clamped at 0.
    const int top = qRound(DS::h(kTitleH));
    mBar->setGeometry(0, top, width(), std::max(0, height() - top));
}

void ChEditPlaceholderVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const VelkorKTextStyle style = VelkorKTextStyle::greyVelkorTS23();
    p.setFont(style.font());
    p.setPen(style.color());
    p.drawText(QRectF(DS::w(16), 0, width() - DS::w(32), DS::h(kTitleH)), Qt::AlignLeft | Qt::AlignVCenter,
               moduleTitle(mModule));
}
