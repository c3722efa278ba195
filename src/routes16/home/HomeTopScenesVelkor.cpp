/*
 * Paints the scene area from the controller's state on each paint. It draws the page marker when
 * the scene list is the shown page, the current scene's name bottom-aligned above the marker, and,
 * when the scene state is set, a white badge with an E at the top right. twoLines breaks the name
 * with QTextLayout and elides whatever does not fit on the second line.
 */
#include "routes16/home/HomeTopScenesVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

using DS = DesignSizeVelkor;

namespace {
constexpr double kBadge = 22;
constexpr double kMarkerWidth = 48;
constexpr double kMarkerHeight = 6;
constexpr double kBottom = 6;
constexpr double kSide = 8;
} // namespace

HomeTopScenesVelkor::HomeTopScenesVelkor(Home16Logic *logic, QWidget *parent)
    : HomeTopTapAreaVelkor(logic, Home16Logic::kScenesPage, parent)
{
}

QFont HomeTopScenesVelkor::nameFont() const { return VelkorKTextStyle::make(0xFFFFFFFF, 18).font(); }

// Empty text or a width of zero or less gives an empty list, and then nothing is drawn for the
// name.
QStringList HomeTopScenesVelkor::twoLines(const QString &text, const QFont &font, double width)
{
    if (text.isEmpty() || width <= 0)
        return {};
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // When the loop reaches the second line, that line takes the whole rest of the text from
        // its start and elides it, so the result never has more than two entries.
        if (lines.size() == 1) {
            // The second line takes the rest of the text, cut to fit.
            const QString rest = text.mid(line.textStart());
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // Trimmed so the space at a word-wrap point does not shift the centred line.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void HomeTopScenesVelkor::paintEvent(QPaintEvent *)
{
    const Home16Logic *home = logic();
    if (!home)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = DS::w(1), sy = DS::h(1);
    const QRectF area(QPointF(0, 0), QSizeF(size()));

    const QRectF marker((area.width() - kMarkerWidth * sx) / 2, area.height() - (kBottom + kMarkerHeight) * sy,
                        kMarkerWidth * sx, kMarkerHeight * sy);
    if (isPageShown()) {
        const QPixmap pm = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_indicator.png"));
        if (!pm.isNull())
            p.drawPixmap(marker, pm, QRectF(pm.rect()));
    }

    // Bottom-aligned above the marker: the name, and the badge row above it.
    const QFont font = nameFont();
    const QFontMetricsF fm(font);
    const double textWidth = area.width() - 2 * kSide * sx;
    const QStringList lines = twoLines(home->getCurrentSceneName(), font, textWidth);
    // y starts so that the last line ends 4 design units above the marker. With a 22-px line
    // height and the marker top at 78, two lines start at 30 and one line at 52.
    double y = marker.top() - 4 * sy - lines.size() * fm.height();
    p.setFont(font);
    p.setPen(Qt::white);
    for (const QString &line : lines) {
        p.drawText(QRectF(kSide * sx, y, textWidth, fm.height()), Qt::AlignCenter, line);
        y += fm.height();
    }
    if (home->getCurrentSceneState()) {
        const double b = DS::r(kBadge);
        // The badge top is always worked out for two lines, so the badge does not move with the
        // length of the name; it is kept at least 2 design units below the top.
        const double top = marker.top() - 4 * sy - 2 * fm.height() - b - 2 * sy;
        // Right-aligned kSide design units in from the right edge.
        const QRectF badge(area.width() - kSide * sx - b, std::max(2 * sy, top), b, b);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(badge, DS::r(4), DS::r(4));
        QFont bf = VelkorKTextStyle::make(0xFF000000, 15).font();
        bf.setBold(true);
        p.setFont(bf);
        p.setPen(Qt::black);
        p.drawText(badge, Qt::AlignCenter, QStringLiteral("E"));
    }
}
