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
#include <QTest>
#include <QTextEdit>
#include <QWindow>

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
