/*
 * Lays out a settings title bar from both ends. The close button sits at the right margin, a
 * coloured marker at the left margin, the title after the marker, and any extra widgets are packed
 * leftward from the close button. Every change of title, extras or size reruns _layout, which
 * places everything from scratch. paintEvent draws only the marker, so the rest of the bar shows
 * what lies behind it.
 */
#include "routes16/home/system_set16/SetTitleBarVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>

using DS = DesignSizeVelkor;

SetTitleBarVelkor::SetTitleBarVelkor(const QString &title, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
{
    mTitle = new QLabel(title, this);
    // Plain text, so a title is never read as rich text.
    mTitle->setTextFormat(Qt::PlainText);
    mTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ImageButtonVelkor::Params params;
    params.normalImage = QStringLiteral("imagesVelkor/close.png");
    // A null onClose leaves the button doing nothing.
    params.onClick = [call = std::move(onClose)](bool) {
        if (call)
            call();
    };
    mClose = new ImageButtonVelkor(nullptr, std::move(params), this);
    _layout();
}

void SetTitleBarVelkor::setTitle(const QString &title)
{
    mTitle->setText(title);
    _layout();
}

QString SetTitleBarVelkor::title() const { return mTitle->text(); }

void SetTitleBarVelkor::setMarkerColor(QColor color)
{
    mMarkerColor = color;
    update();
}

void SetTitleBarVelkor::addExtra(QWidget *widget)
{
    if (!widget)
        return;
    // Reparenting makes the bar own the widget, and show() is needed because a child added to an
    // already visible parent stays hidden otherwise.
    widget->setParent(this);
    widget->show();
    mExtras.append(widget);
    _layout();
}

ImageButtonVelkor *SetTitleBarVelkor::addImageButton(const QString &image, std::function<void()> onClick)
{
    // Extra image buttons take the close button's size and are fixed to it, so the size-based
    // packing in _layout gives them that slot.
    const double w = DS::w(kClose), h = DS::h(kClose);
    auto *b = new ImageButtonVelkor(nullptr,
                                    {.normalImage = image,
                                     .width = w,
                                     .height = h,
                                     .onClick = [call = std::move(onClick)](bool) {
                                         if (call)
                                             call();
                                     }},
                                    this);
    b->setFixedSize(int(w), int(h));
    addExtra(b);
    return b;
}

QRectF SetTitleBarVelkor::markerRect() const
{
    const double mh = DS::h(kMarkerHeight);
    // The marker is centred vertically: a bar 100 high with a marker 40 high puts the marker at y
    // 30.
    return QRectF(DS::w(kSide), (height() - mh) / 2, DS::w(kMarkerWidth), mh);
}

void SetTitleBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(markerRect(), mMarkerColor);
}

void SetTitleBarVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void SetTitleBarVelkor::_layout()
{
    const double W = width(), H = height();
    const double cw = DS::w(kClose), ch = DS::h(kClose);
    // The params are set before the geometry, so the picture is drawn at the slot size.
    auto params = mClose->params();
    params.width = cw;
    params.height = ch;
    mClose->setParams(std::move(params));
    const double closeX = W - DS::w(kSide) - cw;
    mClose->setGeometry(QRectF(closeX, (H - ch) / 2, cw, ch).toRect());

    // The style is applied before sizeHint is read, so the title width is measured in the font it
    // is drawn with.
    VelkorKTextStyle::blackVelkorTS23().applyTo(mTitle);
    const QRectF marker = markerRect();
    const double titleX = marker.right() + DS::w(kGap);
    const double titleW = mTitle->sizeHint().width();
    mTitle->setGeometry(QRectF(titleX, 0, titleW, H).toRect());

    // Extras stand right-aligned against the close button, in the order they were added.
    double right = closeX - DS::w(kGap);
    for (int i = mExtras.size() - 1; i >= 0; --i) {
        QWidget *w = mExtras.at(i);
        if (!w)
            continue;
        // Each dimension takes the larger of sizeHint and minimumSize, so a widget is never packed
        // below its minimum.
        const QSize s = w->sizeHint().expandedTo(w->minimumSize());
        right -= s.width();
        w->setGeometry(QRectF(right, (H - s.height()) / 2, s.width(), s.height()).toRect());
        right -= DS::w(kGap);
    }
}
