/*
 * Loads pictures from the resource bundle at once, on a later event-loop turn, or through
 * QPixmapCache, where plain pictures are keyed by path and tinted ones by path, size and colour.
 * Failed loads are logged and never cached, so each later call tries again.
 */
#include "utilsVelkor/ImageUtils16.h"

#include "utilsVelkor/LogUtils16.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>

QString ImageUtils16::resourcePath(const QString &assetPath)
{
    if (assetPath.startsWith(QLatin1Char(':')) || assetPath.startsWith(QLatin1Char('/')))
        return assetPath;
    return QStringLiteral(":/") + assetPath;
}

QImage ImageUtils16::loadImageFromAssets(const QString &assetPath)
{
    QImage image(resourcePath(assetPath));
    if (image.isNull())
        LogUtils16::w(QStringLiteral("asset picture not loaded: ") + assetPath);
    return image;
}

void ImageUtils16::getImageFromAssets(const QString &assetPath, QObject *context,
                                      std::function<void(const QImage &)> done)
{
    QPointer<QObject> guard(context);
    // The zero-delay timer runs the load on a later turn in the context's thread; the guard also
    // drops it when the context died first.
    QTimer::singleShot(0, context, [assetPath, guard, done = std::move(done)] {
        if (!guard)
            return;
        const QImage image = loadImageFromAssets(assetPath);
        if (done)
            done(image);
    });
}

QPixmap ImageUtils16::cachedPixmap(const QString &assetPath)
{
    const QString key = QStringLiteral("velkor:") + assetPath;
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = QPixmap::fromImage(loadImageFromAssets(assetPath));
    if (!pm.isNull())
        QPixmapCache::insert(key, pm);
    return pm;
}

QPixmap ImageUtils16::tintedSvg(const QString &assetPath, const QSize &size, const QColor &tint)
{
    if (size.isEmpty())
        return {};
    const QString key = QStringLiteral("velkor-tint:%1:%2x%3:%4")
                            .arg(assetPath)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(tint.rgba(), 8, 16);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;

    // A transparent start keeps unpainted pixels clear, so the source-in fill below colours only
    // what the drawing covered, scaled by its alpha.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QString path = resourcePath(assetPath);
        // The kind is chosen by extension, in any letter case; anything else is drawn as a raster
        // picture stretched to size.
        if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer renderer(path);
            if (!renderer.isValid()) {
                LogUtils16::w(QStringLiteral("asset drawing not loaded: ") + assetPath);
                return {};
            }
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        } else {
            const QImage src = loadImageFromAssets(assetPath);
            if (src.isNull())
                return {};
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), src);
        }
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), tint);
    }
    pm = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return pm;
}
