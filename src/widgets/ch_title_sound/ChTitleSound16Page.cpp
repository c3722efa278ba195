/*
 * Hosts the channel title row as a widget. ChTitleSound16Painter draws the row from the State held
 * here, while the pan slider is a child SoundImage16Widget kept at the layout's slider rectangle.
 * Each setter changes mState and repaints; value and size changes also re-place and refresh the
 * slider through _placeSlider. A title tap needs a left-button press and release both inside
 * titleRect.
 */
#include "widgets/ch_title_sound/ChTitleSound16Page.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/SoundImage16Widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

ChTitleSound16Page::ChTitleSound16Page(QColor mLabelColor, const QString &mChName, bool mIsEdit,
                                       const QString &mIconPath, std::function<void()> mOnTitleTap,
                                       double mSoundValue, bool mSoundVisible, const QString &mTitle,
                                       Options options, QWidget *parent)
    : QWidget(parent), mOnTitleTap(std::move(mOnTitleTap)), mOptions(std::move(options))
{
    mState.labelColor = mLabelColor;
    mState.chName = mChName;
    mState.isEdit = mIsEdit;
    mState.iconPath = mIconPath;
    // Stored through safeValue, so a NaN becomes 0.5 and other values are clamped to 0..1 before
    // they reach either the readouts or the slider.
    mState.soundValue = ChTitleSound16Painter::safeValue(mSoundValue);
    mState.soundVisible = mSoundVisible;
    mState.title = mTitle;

    // The slider is created once, with its enable flag and callbacks taken from the options; it
    // must exist before _placeSlider, which uses it without a check.
    mSlider = new SoundImage16Widget(mState.soundValue, DesignSizeVelkor::h(20), mOptions.soundEnable,
                                     mOptions.seekBarProgress, mOptions.seekBarFinished, this);
    mSlider->setVisible(mSoundVisible);
    _placeSlider();
}

QString ChTitleSound16Page::iconPathForIndex(int iconIndex)
{
    const QStringList &icons = DataConstantVelkor::CH_ICON_LIST();
    // An index of −1, or one past the table's end, gives an empty path, and the painter draws no
    // icon for an empty path.
    return iconIndex >= 0 && iconIndex < icons.size() ? icons.at(iconIndex) : QString();
}

QSize ChTitleSound16Page::sizeHint() const
{
    // Both sizes are rounded up, so the integer hint never cuts off the painter's fractional
    // preferred height.
    return QSize(int(std::ceil(DesignSizeVelkor::w(120))), int(std::ceil(ChTitleSound16Painter::preferredHeight())));
}

void ChTitleSound16Page::setLabelColor(QColor color)
{
    mState.labelColor = color;
    update();
}

void ChTitleSound16Page::setChName(const QString &name)
{
    mState.chName = name;
    update();
}

void ChTitleSound16Page::setIconPath(const QString &path)
{
    mState.iconPath = path;
    update();
}

void ChTitleSound16Page::setTitle(const QString &title)
{
    mState.title = title;
    update();
}

void ChTitleSound16Page::setSoundValue(double value)
{
    mState.soundValue = ChTitleSound16Painter::safeValue(value);
    // The slider is re-placed as well, so a value pushed by the host also moves the thumb.
    _placeSlider();
    update();
}

void ChTitleSound16Page::setSoundVisible(bool visible)
{
    mState.soundVisible = visible;
    mSlider->setVisible(visible);
    update();
}

void ChTitleSound16Page::_placeSlider()
{
    // The rectangle is recomputed from the current size each time; toAlignedRect rounds it outward
    // to whole pixels.
    mSlider->setGeometry(geometryNow().slider.toAlignedRect());
    // This also pushes the current value and callbacks, so the slider is refreshed after every
    // resize or value change.
    mSlider->updateData(mState.soundValue, DesignSizeVelkor::h(20), mOptions.seekBarProgress,
                        mOptions.seekBarFinished);
}

void ChTitleSound16Page::resizeEvent(QResizeEvent *)
{
    _placeSlider();
}

void ChTitleSound16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    ChTitleSound16Painter::paint(p, size(), mState, devicePixelRatioF());
}

void ChTitleSound16Page::mousePressEvent(QMouseEvent *event)
{
    // Records whether a left press began inside the title; the event is accepted in either case.
    mTitlePressed = event->button() == Qt::LeftButton && geometryNow().titleRect.contains(event->position());
    event->accept();
}

void ChTitleSound16Page::mouseReleaseEvent(QMouseEvent *event)
{
    // Both press and release must fall inside the title, so dragging off the title before release
    // cancels the tap.
    const bool tap = mTitlePressed && event->button() == Qt::LeftButton &&
                     geometryNow().titleRect.contains(event->position());
    mTitlePressed = false;
    if (tap && mOnTitleTap) {
        // Copied: the host may rebuild this row from its handler.
        const auto onTap = mOnTitleTap;
        onTap();
    }
}
