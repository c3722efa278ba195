#pragma once

#include "SpinEventLoop.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// Waits for a shown widget's window to be exposed (mapped and drawable) or active, within the
// shared bound rather than QtTest's own 5 s: a busy machine may take longer to map a window,
// and only one that never comes should fail. The failure names the widget.
namespace windowwait {
inline ::testing::AssertionResult notWithinBound(const QWidget *widget, const char *what)
{
    QString name = widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("no widget");
    if (widget && !widget->objectName().isEmpty())
        name += QStringLiteral(" '%1'").arg(widget->objectName());
    return ::testing::AssertionFailure() << "the window of " << name.toStdString() << " was not " << what << " within "
                                         << kWaitMs << " ms";
}
} // namespace windowwait

inline ::testing::AssertionResult windowExposed(QWidget *widget)
{
    if (widget && QTest::qWaitForWindowExposed(widget, kWaitMs))
        return ::testing::AssertionSuccess();
    return windowwait::notWithinBound(widget, "exposed");
}

inline ::testing::AssertionResult windowActive(QWidget *widget)
{
    if (widget && QTest::qWaitForWindowActive(widget, kWaitMs))
        return ::testing::AssertionSuccess();
    return windowwait::notWithinBound(widget, "active");
}
