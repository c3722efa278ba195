#include "ScreenCheckerVelkor.h"

#include "widgets/ImageButtonVelkor.h"
#include "widgets/PointerWidgetVelkor.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace {
// Controls that read the mouse themselves rather than through the shared pointer base.
constexpr const char *kOwnMouseControls[] = {
    "HomeTopTapAreaVelkor", "BaseChItem16Widget", "UsbFileListVelkor",
    "GeqGraphWidgetVlk",    "ChTitleSound16Page", "OscilloscopeWidget16", "OscilloscopeFbaWidget16",
};

bool isScrollViewport(const QWidget *widget)
{
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(parent);
    return area && area->viewport() == widget;
}

bool ignoresPointer(const QWidget *widget)
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
    return false;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString textOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty())
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
        return label->text();
    for (const QLabel *label : widget->findChildren<const QLabel *>())
        if (!label->text().isEmpty())
            return label->text();
    if (const auto *image = qobject_cast<const ImageButtonVelkor *>(widget); image && !image->params().normalImage.isEmpty())
        return image->params().normalImage.section(QLatin1Char('/'), -1);
    return QString();
}

// Records every text drawn while widgets render into it: the text, the widget that drew it, its
// box, the room it had (the clip in force, which the toolkit sets to the box a text was given
// when the text does not fit it, and the widget's own rectangle) and the filled shape the widget
// painted under it (a badge, a chip), all in the widget's coordinates.
class TextRecorderVelkor : public QPaintDevice, private QPaintEngine
{
public:
    struct Text
    {
        QPointer<QWidget> widget;
        QString text;
        QRectF box;
        QRectF room;
        QRectF under; // null when the widget painted no shape of its own under the text
    };

    explicit TextRecorderVelkor(const QWidget *like) : QPaintEngine(QPaintEngine::AllFeatures), mLike(like) {}
    const QList<Text> &texts() const { return mTexts; }

    QPaintEngine *paintEngine() const override { return const_cast<TextRecorderVelkor *>(this); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // The fonts measure as on the screen the widgets were laid out for.
        switch (m) {
        case PdmWidth: return mLike->width();
        case PdmHeight: return mLike->height();
        case PdmWidthMM: return mLike->widthMM();
        case PdmHeightMM: return mLike->heightMM();
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX: return mLike->logicalDpiX();
        case PdmDpiY: return mLike->logicalDpiY();
        case PdmPhysicalDpiX: return mLike->physicalDpiX();
        case PdmPhysicalDpiY: return mLike->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &path) override { _filled(path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            _filled(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            _filled(QRectF(QPolygon(QList<QPoint>(points, points + count)).boundingRect()));
    }
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            _filled(rects[i]);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            _filled(QRectF(rects[i]));
    }
    void drawEllipse(const QRectF &r) override { _filled(r); }
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        QPainter *p = painter();
        auto *widget = p ? dynamic_cast<QWidget *>(p->device()) : nullptr;
        if (!widget || item.text().trimmed().isEmpty())
            return;
        const QTransform toWidget = p->worldTransform();
        const QRectF box =
            toWidget.mapRect(QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        QRectF room = widget->rect();
        if (p->hasClipping())
            room &= toWidget.mapRect(p->clipBoundingRect());
        // The smallest shape painted before the text that holds its middle and its height and is
        // no taller than a box made for one line (a chip, a badge; not a graph's plot area that
        // labels may stand across).
        QRectF under;
        for (const auto &[painter, shape] : mShapes)
            if (painter == widget && shape.contains(box.center()) && shape.top() <= box.center().y() - box.height() / 4
                && shape.bottom() >= box.center().y() + box.height() / 4 && shape.height() < 3 * box.height()
                && (under.isNull() || shape.width() * shape.height() < under.width() * under.height()))
                under = shape;
        mTexts.append({widget, item.text(), box, room, under});
    }

    // A filled shape a widget paints inside itself; its background, as wide as the widget, is the
    // room the texts already answer to.
    void _filled(const QRectF &bounds)
    {
        QPainter *p = painter();
        auto *widget = p ? dynamic_cast<QWidget *>(p->device()) : nullptr;
        if (!widget || p->brush().style() == Qt::NoBrush || p->brush().color().alpha() == 0)
            return;
        const QRectF shape = p->worldTransform().mapRect(bounds);
        if (shape.width() < widget->width() - 1)
            mShapes.append({widget, shape});
    }

    const QWidget *mLike;
    QList<Text> mTexts;
    QList<std::pair<const QWidget *, QRectF>> mShapes;
};

bool hasPicture(const QWidget *widget, const QString &fileName)
{
    const auto *button = qobject_cast<const ImageButtonVelkor *>(widget);
    return button && button->params().normalImage.section(QLatin1Char('/'), -1) == fileName;
}
} // namespace

bool ScreenCheckerVelkor::isControl(const QWidget *widget)
{
    if (!widget)
        return false;
    if (qobject_cast<const PointerWidgetVelkor *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
        qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
        qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
        qobject_cast<const QComboBox *>(widget))
        return true;
    for (const char *name : kOwnMouseControls)
        if (widget->inherits(name))
            return true;
    return false;
}

QList<QWidget *> ScreenCheckerVelkor::controls(QWidget *root)
{
    QList<QWidget *> out;
    QList<QWidget *> all{root};
    all += root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w != root && w->isWindow())
            continue;
        if (w->window() != root->window() || !w->isVisible() || !w->isEnabled() || !isControl(w))
            continue;
        if (const auto *image = qobject_cast<const ImageButtonVelkor *>(w); image && !image->params().isEnable)
            continue;
        out.append(w);
    }
    return out;
}

QRect ScreenCheckerVelkor::_visibleInWindow(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (isScrollViewport(w))
            r &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return r;
}

QStringList ScreenCheckerVelkor::unreachable(QWidget *root)
{
    QStringList out;
    QWidget *window = root->window();
    for (QWidget *w : controls(root)) {
        if (ignoresPointer(w) || w->isWindow())
            continue;
        const QRect r = _visibleInWindow(w);
        if (r.isEmpty())
            continue;
        const QPoint centre = r.center();
        QWidget *hit = window->childAt(centre);
        if (hit == w || (hit && w->isAncestorOf(hit)))
            continue;
        out << QStringLiteral("unreachable: %1: a press at its centre (%2,%3) lands on %4")
                   .arg(describe(w))
                   .arg(centre.x())
                   .arg(centre.y())
                   .arg(hit ? describe(hit) : QStringLiteral("the bare window"));
    }
    return out;
}

QStringList ScreenCheckerVelkor::clipped(QWidget *root)
{
    QStringList out;
    QWidget *window = root->window();
    for (QWidget *w : controls(root)) {
        if (w->isWindow())
            continue;
        if (w->width() <= 0 || w->height() <= 0) {
            out << QStringLiteral("clipped: %1 has no area").arg(describe(w));
            continue;
        }
        QWidget *parent = w->parentWidget();
        if (parent && !isScrollViewport(parent) && !parent->rect().contains(w->geometry()))
            out << QStringLiteral("clipped: %1 reaches outside its parent %2: %3 against the parent's %4")
                       .arg(describe(w), describe(parent), rectText(w->geometry()), rectText(parent->rect()));
        else if (const QRect visible = _visibleInWindow(w); !visible.isEmpty() && !window->rect().contains(visible))
            out << QStringLiteral("clipped: %1 lies partly outside the window %2")
                       .arg(describe(w), rectText(window->rect()));
    }
    return out;
}

QStringList ScreenCheckerVelkor::cutCaptions(QWidget *root)
{
    TextRecorderVelkor recorder(root);
    root->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    QStringList out;
    for (const TextRecorderVelkor::Text &t : recorder.texts()) {
        if (!t.widget || !t.widget->isVisible())
            continue;
        // A text wholly outside its room is not shown at all, which is no cut caption. Half a
        // pixel of antialiased edge is no cut either.
        const double left = t.room.left() - t.box.left();
        const double right = t.box.right() - t.room.right();
        if (t.box.right() <= t.room.left() || t.box.left() >= t.room.right())
            continue;
        QString line;
        if (std::max(left, right) > 1.0) {
            line = QStringLiteral("cut caption: \"%1\" in %2 is %3 px wide in a room of %4 px (%5 px cut)")
                       .arg(t.text, describe(t.widget))
                       .arg(qRound(t.box.width()))
                       .arg(qRound(t.room.width()))
                       .arg(qRound(std::max(0.0, left) + std::max(0.0, right)));
        } else if (!t.under.isNull()) {
            // A caption painted on a box of its own reads as cut once a letter meets the box's
            // edge: it needs a pixel of the box clear beside it on each side.
            const double gap = std::min(t.box.left() - t.under.left(), t.under.right() - t.box.right());
            if (gap < 1.0)
                line = QStringLiteral("cut caption: \"%1\" in %2 is %3 px wide on a box of %4 px at %5 (it %6 the "
                                      "box's edge)")
                           .arg(t.text, describe(t.widget))
                           .arg(qRound(t.box.width()))
                           .arg(qRound(t.under.width()))
                           .arg(rectText(t.under.toAlignedRect()))
                           .arg(gap < 0 ? QStringLiteral("crosses") : QStringLiteral("touches"));
        }
        if (!line.isEmpty() && !out.contains(line))
            out << line;
    }
    return out;
}

QStringList ScreenCheckerVelkor::outOfScrollReach(QWidget *root)
{
    QStringList out;
    QList<QScrollArea *> areas = root->findChildren<QScrollArea *>();
    if (auto *self = qobject_cast<QScrollArea *>(root))
        areas.prepend(self);
    for (QScrollArea *area : areas) {
        QWidget *content = area->widget();
        if (!content || area->window() != root->window() || !area->isVisible()
            || area->viewport()->size().isEmpty())
            continue;
        const ScrollReach across = _scrollReach(area, Qt::Horizontal);
        const ScrollReach down = _scrollReach(area, Qt::Vertical);
        QList<QWidget *> missed;
        QStringList items;
        QStringList why;
        for (QWidget *w : content->findChildren<QWidget *>()) {
            if (w->isWindow() || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            // An item out of reach is named once, not again with each control in it.
            if (std::any_of(missed.cbegin(), missed.cend(), [w](const QWidget *m) { return m->isAncestorOf(w); }))
                continue;
            // The list's items and the controls in them; a widget of a list nested inside this
            // one answers to its own list.
            QWidget *p = w->parentWidget();
            while (p && p != content && !qobject_cast<QAbstractScrollArea *>(p))
                p = p->parentWidget();
            if (p != content || !(isControl(w) || w->parentWidget() == content))
                continue;
            // One pixel of rounding at the content's edge is no cut.
            const QRect r = QRect(w->mapTo(content, QPoint(0, 0)), w->size()).adjusted(1, 1, -1, -1);
            const bool outside = !content->rect().contains(r);
            const bool seenAcross = across.shows(r.x(), r.width());
            const bool seenDown = down.shows(r.y(), r.height());
            if (!outside && seenAcross && seenDown)
                continue;
            missed << w;
            items << QStringLiteral("%1 (%2x%3 at %4,%5)")
                         .arg(describe(w))
                         .arg(w->width())
                         .arg(w->height())
                         .arg(r.x() - 1)
                         .arg(r.y() - 1);
            if (outside)
                why << QStringLiteral("it reaches outside the list's %1x%2").arg(content->width()).arg(content->height());
            if (!seenAcross && !across.why.isEmpty())
                why << across.why;
            else if (!seenAcross && r.width() > across.view)
                why << QStringLiteral("it is wider than the view's %1 px").arg(across.view);
            if (!seenDown && !down.why.isEmpty())
                why << down.why;
            else if (!seenDown && r.height() > down.view)
                why << QStringLiteral("it is taller than the view's %1 px").arg(down.view);
        }
        why.removeDuplicates();
        if (!items.isEmpty())
            out << QStringLiteral("out of reach: in %1, no scroll position that the pointer reaches shows whole %2; %3")
                       .arg(describe(area), items.join(QStringLiteral(", ")), why.join(QStringLiteral("; ")));
    }
    return out;
}

bool ScreenCheckerVelkor::ScrollReach::shows(int from, int length) const
{
    // At value s the view shows [s + offset, s + offset + view] of the content.
    return std::max(from + length - view - offset, low) <= std::min(from - offset, high);
}

ScreenCheckerVelkor::ScrollReach ScreenCheckerVelkor::_scrollReach(QScrollArea *area, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    QScrollBar *bar = horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    const QWidget *content = area->widget();
    ScrollReach reach;
    reach.view = horizontal ? area->viewport()->width() : area->viewport()->height();
    reach.offset = -bar->value() - (horizontal ? content->x() : content->y());
    reach.low = reach.high = bar->value();
    if (bar->minimum() == bar->maximum())
        return reach;
    const QString way = horizontal ? QStringLiteral("sideways") : QStringLiteral("up and down");
    // A person sees that a list scrolls by its scroll bar, and can take it by the pointer.
    const bool barShown = bar->isVisible() && bar->isEnabled() && !_visibleInWindow(bar).isEmpty();
    // A person at a mouse turns the wheel over the list: the turn goes to the widget under the
    // pointer and up through its parents until one takes it, as the toolkit delivers it.
    const int before = bar->value();
    const QWidget *viewport = area->viewport();
    const QPoint centre = viewport->rect().center();
    QWidget *window = area->window();
    const QPoint inWindow = viewport->mapTo(window, centre);
    bool wheelMoves = false;
    for (int step : {-120, 120}) {
        for (QWidget *w = window->childAt(inWindow); w; w = w->parentWidget()) {
            QWheelEvent wheel(QPointF(w->mapFrom(window, inWindow)), QPointF(window->mapToGlobal(inWindow)), QPoint(),
                              QPoint(0, step), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &wheel);
            if (wheel.isAccepted() || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
                break;
        }
        wheelMoves = wheelMoves || bar->value() != before;
        bar->setValue(before);
    }
    if (barShown && wheelMoves) {
        reach.low = bar->minimum();
        reach.high = bar->maximum();
    } else {
        if (!barShown && !wheelMoves)
            reach.why = QStringLiteral("the list scrolls %1 by neither a scroll bar nor the wheel").arg(way);
        else if (!barShown)
            reach.why = QStringLiteral("the list scrolls %1 by the wheel alone, with no scroll bar shown").arg(way);
        else
            reach.why = QStringLiteral("the wheel over the list does not scroll it %1").arg(way);
    }
    return reach;
}

QWidget *ScreenCheckerVelkor::leaveControl(QWidget *root)
{
    const QList<QWidget *> all = controls(root);
    auto withPicture = [&all](const QString &picture) -> QWidget * {
        for (QWidget *w : all)
            if (hasPicture(w, picture))
                return w;
        return nullptr;
    };
    if (!qobject_cast<QDialog *>(root)) {
        if (QWidget *close = withPicture(QStringLiteral("close.png")))
            return close;
        for (QWidget *w : all)
            if (w->objectName() == QLatin1String("backButton"))
                return w;
        return nullptr;
    }
    // A dialog: its cancel or exit button, else the confirm button of a box that has only that one.
    for (QWidget *w : all)
        if (w->objectName() == QLatin1String("backButton"))
            return w;
    if (QWidget *cancel = withPicture(QStringLiteral("dialog_cancel_bt.png")))
        return cancel;
    QWidget *confirm = nullptr;
    for (QWidget *w : all)
        if (hasPicture(w, QStringLiteral("dialog_confirm_bt.png"))) {
            if (confirm)
                return nullptr;
            confirm = w;
        }
    return confirm;
}

QWidget *ScreenCheckerVelkor::controlWithText(QWidget *root, const QString &text)
{
    for (QWidget *w : controls(root))
        if (textOf(w).simplified() == text)
            return w;
    return nullptr;
}

void ScreenCheckerVelkor::clickThroughWindow(QWidget *widget)
{
    // Through the platform window, so the toolkit finds the widget under the point itself (as for
    // a real press); a press sent to the top-level widget would stop there.
    QWindow *window = widget->window()->windowHandle();
    if (window)
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, _visibleInWindow(widget).center());
}

QString ScreenCheckerVelkor::describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QStringLiteral(" '%1'").arg(widget->objectName());
    const QString text = textOf(widget).simplified();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(40));
    const QWidget *parent = widget->parentWidget();
    if (parent && !widget->isWindow())
        name += QStringLiteral(" in %1").arg(QString::fromLatin1(parent->metaObject()->className()));
    if (!widget->isWindow())
        name += QStringLiteral(" at ") + rectText(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
    return name;
}
