#pragma once

// A host window for the dialog tests, and renders of dialogs on a page-coloured background.
#include "RenderPathVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

namespace dialogs_test {

// A 1280 x 800 main window (one design unit = one pixel) under the English texts.
struct HostWindow
{
    HostWindow()
    {
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        window.resize(1280, 800);
        window.move(0, 0);
        window.show();
        QCoreApplication::processEvents();
    }
    ~HostWindow() { TextLookupVelkor::instance().setCurrentLocale(mSavedLocale); }

    QWidget window;
    QString mSavedLocale;
};

inline void click(QWidget *w, QPoint pos = {})
{
    QTest::mouseClick(w, Qt::LeftButton, {}, pos.isNull() ? w->rect().center() : pos);
}

inline void pressEscape(QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }

// Lets deleteLater and queued calls run.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QString renderPath(const QString &name) { return render_files::renderPath(QStringLiteral("dialogs"), name); }

// A widget as it looks over the page, with a margin of page around it.
inline QImage render(QWidget *w, const QString &name, int margin = 24)
{
    QCoreApplication::processEvents(); // layouts and scroll bars settle as on screen
    QImage img(w->size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    img.fill(QColor::fromRgba(0xFFCBD1D6));
    w->render(&img, QPoint(margin, margin), QRegion(), QWidget::DrawChildren);
    img.save(renderPath(name));
    return img;
}

} // namespace dialogs_test
