#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// Asset pictures by their path in the bundle ("imagesVelkor/…", also accepted with ":/").
class ImageUtils16
{
public:
    ImageUtils16() = delete;

    // ":/imagesVelkor/…" for "imagesVelkor/…"; resource and absolute paths pass unchanged.
    static QString resourcePath(const QString &assetPath);

    // Loads and decodes on a later turn of the event loop and then calls done with the image
    // (a null image when the asset is missing or cannot be decoded). Nothing is called once
    // context is destroyed.
    static void getImageFromAssets(const QString &assetPath, QObject *context,
                                   std::function<void(const QImage &)> done);
    // The same, at once.
    static QImage loadImageFromAssets(const QString &assetPath);

    // Decoded picture from the process-wide picture cache, loaded on first use; null when the
    // asset is missing.
    static QPixmap cachedPixmap(const QString &assetPath);

    // An SVG (or any) asset drawn at size with every painted pixel in one colour (source-in),
    // cached by path, size and colour. Null when the asset is missing.
    static QPixmap tintedSvg(const QString &assetPath, const QSize &size, const QColor &tint);
};
