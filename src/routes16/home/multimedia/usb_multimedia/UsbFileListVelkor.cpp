/*
 * Draws the USB file list as one tall widget of equal-height rows, sized by refresh to the
 * controller's file count, and paints only the exposed rows. Each paint reads row names, selection
 * and file type from the controller, but the count is read only in refresh. A left press marks a
 * row, and a release on that same row reports it to clickFileItem.
 */
#include "routes16/home/multimedia/usb_multimedia/UsbFileListVelkor.h"

#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaLogic.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr double kIcon = 40;
constexpr double kPad = 16;
const QString kFolderIcon = QStringLiteral("imagesVelkor/icon_folder.png");
const QString kMusicIcon = QStringLiteral("imagesVelkor/icon_music.png");
} // namespace

UsbFileListVelkor::UsbFileListVelkor(UsbMultimediaLogic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    refresh();
}

// Kept at least 1 so the divisions in rowAt and paintEvent never divide by zero.
double UsbFileListVelkor::rowHeight() const { return std::max(1.0, DS::h(kRowHeight)); }

void UsbFileListVelkor::refresh()
{
    // A widget cannot be taller than QWIDGETSIZE_MAX: rows beyond that are not reachable.
    const int fit = int(QWIDGETSIZE_MAX / std::ceil(rowHeight())) - 1;
    // A null controller or a negative count gives an empty list.
    mRowCount = mLogic ? std::clamp(mLogic->getFoldereCount(), 0, fit) : 0;
    // Clears any pressed row, since that row may no longer exist.
    mPressed = -1;
    setFixedHeight(int(std::ceil(mRowCount * rowHeight())));
    update();
}

QRectF UsbFileListVelkor::rowRect(int index) const
{
    return QRectF(0, index * rowHeight(), width(), rowHeight());
}

int UsbFileListVelkor::rowAt(const QPointF &pos) const
{
    if (pos.x() < 0 || pos.x() >= width() || pos.y() < 0)
        return -1;
    const int i = int(pos.y() / rowHeight());
    return i < mRowCount ? i : -1;
}

void UsbFileListVelkor::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double rh = rowHeight();
    const QRect exposed = event->rect();
    // Only rows that overlap the exposed rectangle are painted: exposed 100..250 with rows 56 high
    // paints rows 1 through 4.
    const int first = std::max(0, int(exposed.top() / rh));
    const int last = std::min(mRowCount - 1, int(exposed.bottom() / rh));
    const VelkorKTextStyle style = VelkorKTextStyle::blackVelkorTS23();
    p.setFont(style.font());
    const double icon = std::min(DS::r(kIcon), rh * 0.8);
    for (int i = first; i <= last; ++i) {
        const QRectF row = rowRect(i);
        // Rows alternate between two shades, selection overrides the shade, and a pressed row gets
        // a translucent dark overlay on top.
        QColor shade = i % 2 == 0 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors();
        if (mLogic->getSelectFile(i))
            shade = VelkorKColor::itemSelColors();
        p.fillRect(row, shade);
        if (i == mPressed)
            p.fillRect(row, QColor(0, 0, 0, 28));
        const QRectF iconBox(row.left() + DS::w(kPad), row.center().y() - icon / 2, icon, icon);
        const QPixmap pic = ImageUtils16::cachedPixmap(mLogic->getFileType(i) ? kFolderIcon : kMusicIcon);
        if (!pic.isNull())
            p.drawPixmap(iconBox, pic, QRectF(pic.rect()));
        const QRectF textBox(iconBox.right() + DS::w(kPad), row.top(), row.right() - iconBox.right() - 2 * DS::w(kPad),
                             row.height());
        p.setPen(style.color());
        p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(mLogic->getFileNameStr(i), Qt::ElideRight, int(textBox.width())));
    }
}

void UsbFileListVelkor::mousePressEvent(QMouseEvent *event)
{
    // A press with any other button clears the mark, so the later release cannot fire.
    mPressed = event->button() == Qt::LeftButton ? rowAt(event->position()) : -1;
    update();
}

void UsbFileListVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    const int row = mPressed;
    mPressed = -1;
    update();
    // A click fires only when the left-button release lands on the pressed row; moving off that
    // row cancels it.
    if (row >= 0 && event->button() == Qt::LeftButton && rowAt(event->position()) == row)
        mLogic->clickFileItem(row);
}
