/*
 * A popup menu placed above an anchor point. The constructor works out its rect in window
 * coordinates with menuRect, and showEvent turns that rect into a global position. A left press
 * marks the row under the pointer in mPressed. A release over the same row queues selectRow, which
 * runs the callback and then accepts. Qt::Popup closes the menu on an outside press, and
 * WA_DeleteOnClose frees it after any close.
 */
#include "dialogsVelkor/MultimediaMenuVelkorDialog.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/RoundedWindowVelkor.h"
#include "utilsVelkor/ImageUtils16.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
const QString kBackground = QStringLiteral("imagesVelkor/mult_menu_dialog_bg.png");
constexpr double kIconSize = 40;
constexpr double kIconGap = 14;
constexpr double kSidePadding = 28;
} // namespace

const MultimediaMenuVelkorDialog::Row &MultimediaMenuVelkorDialog::row(int index)
{
    static const Row rows[kRowCount] = {
        {QStringLiteral("imagesVelkor/icon_dqxh.png"), QStringLiteral("singleStr")},
        {QStringLiteral("imagesVelkor/icon_sxbf.png"), QStringLiteral("orderStr")},
        {QStringLiteral("imagesVelkor/icon_sjbf.png"), QStringLiteral("randomStr")},
        {QStringLiteral("imagesVelkor/icon_xh.png"), QStringLiteral("repeatListStr")},
    };
    // An index out of range is clamped: row(7) gives the repeat-list row and row(-1) the first
    // row.
    return rows[std::clamp(index, 0, kRowCount - 1)];
}

MultimediaMenuVelkorDialog::MultimediaMenuVelkorDialog(double width, double height, QPointF anchor,
                                                       std::function<void(int)> onSelect, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), mOnSelect(std::move(onSelect))
{
    RoundedWindowVelkor::prepare(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // A non-finite or sub-pixel size becomes 1, so setFixedSize and the row heights stay positive.
    if (!std::isfinite(width) || width < 1)
        width = 1;
    if (!std::isfinite(height) || height < 1)
        height = 1;
    mRect = menuRect(width, height, anchor);
    setFixedSize(QSize(int(std::round(width)), int(std::round(height))));
    RoundedWindowVelkor::shape(this, DS::r(12));
}

QRectF MultimediaMenuVelkorDialog::menuRect(double width, double height, QPointF anchor)
{
    const double r = DS::r(kAnchorGap);
    // At one pixel per unit, a width of 300 at anchor (500, 900) gives left = 500 - 150 + 37.5 =
    // 387.5, and top = 900 - height - 75, which is above the anchor.
    return QRectF(anchor.x() - width / 2 + r / 2, anchor.y() - height - r, width, height);
}

QRectF MultimediaMenuVelkorDialog::rowRect(int index) const
{
    const double h = double(height()) / kRowCount;
    return QRectF(0, index * h, width(), h);
}

int MultimediaMenuVelkorDialog::rowAt(const QPointF &pos) const
{
    if (!QRectF(rect()).contains(pos))
        return -1;
    // With a height of 200, each row is 50 tall, so y = 120 gives row 2. A point on the bottom
    // edge gives 4, which is rejected.
    const int i = int(pos.y() / (double(height()) / kRowCount));
    return i >= 0 && i < kRowCount ? i : -1;
}

void MultimediaMenuVelkorDialog::selectRow(int index)
{
    if (index < 0 || index >= kRowCount)
        return;
    // The callback is copied and the dialog is watched through a QPointer because the callback may
    // delete this dialog, for example by removing its parent. accept then runs only while the
    // dialog still exists.
    const auto onSelect = mOnSelect;
    const QPointer<MultimediaMenuVelkorDialog> self(this);
    if (onSelect)
        onSelect(index);
    if (self)
        accept();
}

void MultimediaMenuVelkorDialog::showEvent(QShowEvent *event)
{
    QPointF topLeft = mRect.topLeft();
    // mRect is relative to the top-level window, so that window's global origin is added. Without
    // a parent, mRect is used as a global position.
    if (const QWidget *p = parentWidget())
        topLeft += p->window()->mapToGlobal(QPointF(0, 0));
    move(topLeft.toPoint());
    QDialog::showEvent(event);
}

void MultimediaMenuVelkorDialog::mousePressEvent(QMouseEvent *event)
{
    // A press outside a popup closes it (Qt's popup handling).
    if (!rect().contains(event->position().toPoint())) {
        QDialog::mousePressEvent(event);
        return;
    }
    // A press with any other button clears the mark.
    mPressed = event->button() == Qt::LeftButton ? rowAt(event->position()) : -1;
    update();
}

void MultimediaMenuVelkorDialog::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = mPressed;
    // The mark is cleared on every release, whether or not a row is chosen.
    mPressed = -1;
    update();
    // Chosen once this event is handled: the host may rebuild the page under the menu.
    if (pressed >= 0 && event->button() == Qt::LeftButton && rowAt(event->position()) == pressed)
        QMetaObject::invokeMethod(this, [this, pressed] { selectRow(pressed); }, Qt::QueuedConnection);
}

void MultimediaMenuVelkorDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap bg = ImageUtils16::cachedPixmap(kBackground);
    // If the background image is missing, a white rounded box with a border is drawn instead.
    if (!bg.isNull()) {
        p.drawPixmap(QRectF(rect()), bg, QRectF(bg.rect()));
    } else {
        p.setPen(QPen(QColor::fromRgba(0xFF9BB2C2), 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), DS::r(12), DS::r(12));
    }

    const VelkorKTextStyle style = VelkorKTextStyle::make(0xFF000000, 23);
    p.setFont(style.font());
    p.setPen(style.color());
    const qreal dpr = devicePixelRatioF();
    // The icon is capped at 80% of the row height so it still fits in short menus.
    const double icon = std::min(DS::r(kIconSize), rowRect(0).height() * 0.8);
    for (int i = 0; i < kRowCount; ++i) {
        const QRectF rowBox = rowRect(i);
        if (i == mPressed)
            p.fillRect(rowBox.adjusted(DS::w(6), 2, -DS::w(6), -2), QColor(0, 0, 0, 28));
        const QRectF iconBox(rowBox.left() + DS::w(kSidePadding), rowBox.center().y() - icon / 2, icon, icon);
        // The icon is rendered at device-pixel size so it stays sharp on high-DPI screens.
        const QPixmap tinted = ImageUtils16::tintedSvg(row(i).icon, (iconBox.size() * dpr).toSize(), Qt::black);
        if (!tinted.isNull())
            p.drawPixmap(iconBox, tinted, QRectF(tinted.rect()));
        const QRectF textBox(iconBox.right() + DS::w(kIconGap), rowBox.top(),
                             rowBox.right() - iconBox.right() - DS::w(kIconGap), rowBox.height());
        const QString text = p.fontMetrics().elidedText(trVelkor(row(i).textKey), Qt::ElideRight, int(textBox.width()));
        p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text);
    }
}
