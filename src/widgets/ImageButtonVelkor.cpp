/*
 * Builds the application's image button. Its parameters fix its size and pick a background picture
 * or a decoration, and one opacity fades both that background and the centred child. A press
 * records its start on the injectable clock. When the press ends, the button resets its state and
 * then reports either the long click or the click.
 */
#include "widgets/ImageButtonVelkor.h"

#include "utilsVelkor/ImageUtils16.h"
#include "widgets/CentredChildVelkor.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

// Any state other than tap_down reads as tap_up.
QString buttonStateText(ButtonState state)
{
    return state == ButtonState::tap_down ? QStringLiteral("ButtonState.tap_down") : QStringLiteral("ButtonState.tap_up");
}

namespace {
// Makes the child of a text button: a centred, see-through label in the given style.
QLabel *textChild(const QString &text, const VelkorKTextStyle &style)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText); // texts may come from the mixer
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    style.applyTo(label);
    return label;
}
} // namespace

ImageButtonVelkor::ImageButtonVelkor(QWidget *child, Params params, QWidget *parent)
    : PointerWidgetVelkor(parent), mParams(std::move(params)), mChild(child)
{
    mChildOpacity = CentredChildVelkor::install(this, mChild); // presses on the content are the button's
    _applyParams();
}

ImageButtonVelkor::ImageButtonVelkor(const QString &text, const VelkorKTextStyle &style, Params params, QWidget *parent)
    : ImageButtonVelkor(textChild(text, style), std::move(params), parent)
{
}

void ImageButtonVelkor::setParams(Params params)
{
    mParams = std::move(params);
    _applyParams();
}

void ImageButtonVelkor::setSelect(bool isSelect)
{
    mParams.isSelect = isSelect;
    update();
}

void ImageButtonVelkor::setEnable(bool isEnable)
{
    mParams.isEnable = isEnable;
    // The opacity depends on isEnable, so the child's effect has to follow; setSelect needs only a
    // repaint.
    _updateChildOpacity();
    update();
}

void ImageButtonVelkor::setText(const QString &text)
{
    // Only a QLabel child takes the text; any other child, or one already deleted, leaves the call
    // without effect.
    if (auto *label = qobject_cast<QLabel *>(mChild.data()))
        label->setText(text);
}

void ImageButtonVelkor::_applyParams()
{
    // A width that is absent, NaN, infinite or at most 0, or a height that is not finite or at
    // most 0, lets that side follow the parent; otherwise the value is rounded, so a width of 48.6
    // fixes 49 px.
    const bool fillWidth = !mParams.width || !std::isfinite(*mParams.width) || *mParams.width <= 0;
    const bool fillHeight = !std::isfinite(mParams.height) || mParams.height <= 0;
    if (fillWidth) {
        // Both limits are reset because an earlier setFixedWidth left min and max at the fixed
        // value.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(qRound(*mParams.width));
    }
    if (fillHeight) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(qRound(mParams.height));
    }
    setSizePolicy(fillWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  fillHeight ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    _preload();
    _updateChildOpacity();
    update();
}

void ImageButtonVelkor::_preload()
{
    // Decode the pictures ahead of the first paint (the cache keeps them).
    if (!mParams.selectImage.isEmpty())
        ImageUtils16::cachedPixmap(mParams.selectImage);
    if (!mParams.normalImage.isEmpty())
        ImageUtils16::cachedPixmap(mParams.normalImage);
}

double ImageButtonVelkor::getLoadOpacity() const
{
    // Disabled wins over pressed: a press on a disabled button still reads 0.5, not pressOpacity.
    if (!mParams.isEnable)
        return 0.5;
    if (mState == ButtonState::tap_down)
        return mParams.pressOpacity;
    return 1.0;
}

void ImageButtonVelkor::_updateChildOpacity() { CentredChildVelkor::setOpacity(mChildOpacity, getLoadOpacity()); }

QSize ImageButtonVelkor::sizeHint() const
{
    QSize s = mChild ? mChild->sizeHint() : QSize(0, 0);
    // Given sizes replace the child's hint by the same test as _applyParams, so the hint matches
    // the fixed size.
    if (mParams.width && std::isfinite(*mParams.width) && *mParams.width > 0)
        s.setWidth(qRound(*mParams.width));
    if (std::isfinite(mParams.height) && mParams.height > 0)
        s.setHeight(qRound(mParams.height));
    return s;
}

void ImageButtonVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(getLoadOpacity());
    const QRectF box(QPointF(0, 0), QSizeF(size()));
    // The decoration replaces both pictures, and the opacity set above fades it as it would a
    // picture.
    if (mParams.decoration) {
        mParams.decoration->paint(p, box);
        return;
    }
    const QString &path = mParams.isSelect && !mParams.selectImage.isEmpty() ? mParams.selectImage
                                                                             : mParams.normalImage;
    if (path.isEmpty())
        return; // neither picture nor decoration: only the content shows
    const QPixmap pm = ImageUtils16::cachedPixmap(path);
    if (!pm.isNull())
        p.drawPixmap(box, pm, QRectF(pm.rect())); // stretched, aspect not kept
}

void ImageButtonVelkor::pointerDown(const QPointF &)
{
    mState = ButtonState::tap_down;
    mPressTime = mClock();
    _updateChildOpacity();
}

// Every end of a press counts: a release away from the button and a press taken over (grab
// lost) end in _onClickEnd too.
void ImageButtonVelkor::pointerUp(const QPointF &, bool) { _onClickEnd(); }

void ImageButtonVelkor::_onClickEnd()
{
    // The state and the child's opacity are reset before any callback, so a host that reads
    // buttonState() or rebuilds the button sees it released.
    mState = ButtonState::tap_up;
    _updateChildOpacity();
    update();
    // The check uses more than kLongClickMicros, ignoring isEnable; a press held exactly that
    // long, or with no onLongClick, falls through to the click, which needs the button enabled.
    if (mClock() - mPressTime > kLongClickMicros && mParams.onLongClick) {
        auto call = mParams.onLongClick; // a copy: the host may rebuild the button inside
        call();
        return;
    }
    if (mParams.isEnable && mParams.onClick) {
        auto call = mParams.onClick;
        call(mParams.isSelect);
    }
}
