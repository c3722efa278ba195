// Build-time helper: renders SVG drawings to PNG files at the pixel size the drawing declares
// (its width and height attributes), so that the repository keeps only the vector sources.
//
//   velkor_svg2png <source root> <output root> <relative/path.svg>...
// writes <output root>/<relative/path>.png for each drawing.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: velkor_svg2png <source root> <output root> <file.svg>...\n");
        return 2;
    }
    const QDir src(args.at(1));
    const QDir out(args.at(2));
    int failures = 0;
    for (int i = 3; i < args.size(); ++i) {
        const QString rel = args.at(i);
        QSvgRenderer renderer(src.filePath(rel));
        const QSize size = renderer.defaultSize();
        if (!renderer.isValid() || size.isEmpty()) {
            std::fprintf(stderr, "velkor_svg2png: cannot read %s\n", qPrintable(rel));
            ++failures;
            continue;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const QString target = out.filePath(rel.left(rel.size() - 4) + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(target).path());
        if (!image.save(target, "PNG")) {
            std::fprintf(stderr, "velkor_svg2png: cannot write %s\n", qPrintable(target));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
