/*
 * A black cover that hides the frame while the panel is locked. The constructor builds a title
 * label and an image button whose content widget carries the caption, then binds refresh() to the
 * controller's updateLock region. refresh() reads the lock state and texts, lays out, and shows,
 * raises and focuses the cover only while locked. _relayout() centres the title, a gap and the
 * button as one block, and runs again on every resize. The input handlers take every press,
 * release, wheel turn, key and Tab step, so nothing behind the cover reacts.
 */
#include "routes16/home/PanelLockVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/Home16Logic.h"
#include "widgets/ImageButtonVelkor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

using DS = DesignSizeVelkor;

namespace {
constexpr double kButton = 300;
constexpr double kTitleGap = 30;
} // namespace

PanelLockVelkor::PanelLockVelkor(Home16Logic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    // paintEvent fills the whole rect black, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lets refresh() take keyboard focus, so keys reach keyPressEvent here and not a widget
    // underneath.
    setFocusPolicy(Qt::StrongFocus);

    mTitle = new QLabel(this);
    mTitle->setTextFormat(Qt::PlainText);
    mTitle->setAlignment(Qt::AlignCenter);

    // The caption sits at the lower edge of the icon and dims with it while pressed.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    mCaption = new QLabel(content);
    mCaption->setTextFormat(Qt::PlainText);
    mCaption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    mCaption->setAttribute(Qt::WA_TranslucentBackground);
    column->addWidget(mCaption);
    content->setAttribute(Qt::WA_TranslucentBackground);
    // The button takes the content widget, so the caption is drawn inside the button's area.
    mButton = new ImageButtonVelkor(content, {}, this);

    // Without a controller the cover is never bound and refresh() sees it as unlocked, so it stays
    // hidden.
    if (logic)
        logic->bindRegion(Home16Logic::updateLock, this, [this] { refresh(); });
    refresh();
}

void PanelLockVelkor::refresh()
{
    const bool locked = mLogic && mLogic->getLockState();
    if (mLogic) {
        mTitle->setText(mLogic->getLockTitleStr());
        mCaption->setText(mLogic->getLockTypeStr());
    }
    // Lays out before showing, so the cover never appears with the geometry of its last size.
    _relayout();
    setVisible(locked);
    if (locked) {
        // Raised on each lock, so the cover stays above siblings that were created or raised after
        // it.
        raise();
        setFocus(Qt::OtherFocusReason);
    }
}

void PanelLockVelkor::_relayout()
{
    VelkorKTextStyle::make(0xFFFFFFFF, 25).applyTo(mTitle);
    VelkorKTextStyle::make(0xFFFFFFFF, 25).applyTo(mCaption);
    const double bw = DS::w(kButton), bh = DS::h(kButton);
    mButton->setParams({.normalImage = QStringLiteral("imagesVelkor/icon_lock.png"),
                        .width = bw,
                        .height = bh,
                        .onClick = [this](bool) {
                            if (mLogic)
                                mLogic->clickLock(this);
                        }});
    if (QWidget *content = mButton->child()) {
        // The content is 24 design pixels shorter than the button, and the bottom-aligned caption
        // sits at its lower edge.
        content->setFixedSize(QSizeF(bw, bh - DS::h(24)).toSize());
    }
    const double titleH = QFontMetrics(mTitle->font()).height() + DS::h(8);
    const double total = titleH + DS::h(kTitleGap) + bh;
    // Centres the block vertically: a widget 800 tall with a block 368 tall gives top = 216; a
    // block taller than the widget gives a negative top.
    const double top = (height() - total) / 2;
    mTitle->setGeometry(QRectF(0, top, width(), titleH).toRect());
    mButton->setGeometry(QRectF((width() - bw) / 2, top + titleH + DS::h(kTitleGap), bw, bh).toRect());
}

void PanelLockVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _relayout();
}

void PanelLockVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

// Nothing under the cover may be operated.
void PanelLockVelkor::mousePressEvent(QMouseEvent *event) { event->accept(); }
void PanelLockVelkor::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void PanelLockVelkor::wheelEvent(QWheelEvent *event) { event->accept(); }
void PanelLockVelkor::keyPressEvent(QKeyEvent *event) { event->accept(); }
// Returning true keeps Tab and Backtab from moving focus out from under the cover.
bool PanelLockVelkor::focusNextPrevChild(bool) { return true; }
