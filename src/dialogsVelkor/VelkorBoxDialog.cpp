/*
 * Base for fixed-size rounded dialogs. The constructor makes a frameless window that deletes
 * itself on close, shapes its corners and creates the vertical column that subclasses fill.
 * Helpers build image buttons and evenly spaced button rows. closeThenCall accepts the dialog and
 * defers the result. showEvent centres the dialog over its parent's window or the primary screen,
 * and paintEvent draws the rounded fill and border.
 */
#include "dialogsVelkor/VelkorBoxDialog.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/RoundedWindowVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/ListScrollVelkor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using DS = DesignSizeVelkor;

VelkorBoxDialog::VelkorBoxDialog(QSizeF boxSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    RoundedWindowVelkor::prepare(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(QSize(int(std::round(boxSize.width())), int(std::round(boxSize.height()))));
    RoundedWindowVelkor::shape(this, DS::r(20));
    mColumn = new QVBoxLayout(this);
    mColumn->setSpacing(0);
    // There are horizontal margins only, so title and button rows reach the top and bottom edges.
    mColumn->setContentsMargins(int(std::round(DS::w(20))), 0, int(std::round(DS::r(20))), 0);
}

void VelkorBoxDialog::setBoxHeight(int height)
{
    setFixedHeight(height);
    // The corner shape is applied again after the height changes, just as in the constructor.
    RoundedWindowVelkor::shape(this, DS::r(20));
}

QWidget *VelkorBoxDialog::dialogButton(const QString &textKey, bool confirm, std::function<void()> onClick)
{
    ImageButtonVelkor::Params params;
    params.normalImage = confirm ? QStringLiteral("imagesVelkor/bt/dialog_confirm_bt.png")
                                 : QStringLiteral("imagesVelkor/bt/dialog_cancel_bt.png");
    params.width = DS::w(180);
    params.height = DS::h(60);
    params.pressOpacity = 0.5;
    // The button's bool argument is dropped, and an empty callback does nothing.
    params.onClick = [onClick = std::move(onClick)](bool) {
        if (onClick)
            onClick();
    };
    return new ImageButtonVelkor(trVelkor(textKey), VelkorKTextStyle::make(0xFF000000, 23), std::move(params), this);
}

QWidget *VelkorBoxDialog::evenButtonRow(double height, const QList<QWidget *> &buttons)
{
    auto *row = new QWidget(this);
    row->setFixedHeight(int(std::round(height)));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A stretch goes before each button and one after the last, so two buttons get three equal
    // gaps.
    layout->addStretch(1);
    for (QWidget *b : buttons) {
        layout->addWidget(b, 0, Qt::AlignVCenter);
        layout->addStretch(1);
    }
    return row;
}

QString VelkorBoxDialog::scrollAreaStyle()
{
    return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
           + ListScrollVelkor::barStyle();
}

void VelkorBoxDialog::closeThenCall(const std::function<void()> &call)
{
    // The call runs once the button's event has been handled, so a host may tear down the page
    // this dialog belongs to; it is dropped if that page is already gone.
    QObject *context = parentWidget() ? static_cast<QObject *>(parentWidget()) : QCoreApplication::instance();
    // accept comes before the call is queued. With WA_DeleteOnClose the dialog is deleted
    // afterwards, so the call must not rely on it.
    accept();
    if (call)
        QTimer::singleShot(0, context, call);
}

QRect VelkorBoxDialog::centredGeometry() const
{
    QRect area;
    // The area is the parent's top-level window in global coordinates, or else the primary
    // screen's available area.
    if (const QWidget *p = parentWidget())
        area = QRect(p->window()->mapToGlobal(QPoint(0, 0)), p->window()->size());
    else if (const QScreen *s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    QRect box(QPoint(0, 0), size());
    box.moveCenter(area.center());
    return box;
}

void VelkorBoxDialog::showEvent(QShowEvent *event)
{
    // The box is centred again on every show, so a parent that moved in the meantime is followed.
    move(centredGeometry().topLeft());
    QDialog::showEvent(event);
}

void VelkorBoxDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(kBorder), 1));
    p.setBrush(QColor::fromRgba(kFill));
    const double radius = DS::r(20);
    // The half-pixel inset puts the one-pixel border on pixel centres so it is drawn crisp.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
