#pragma once

// Where the tests leave their pictures for a person to look at: VELKOR_RENDER_DIR/<folder>/<name>.png.
#include <QDir>
#include <QString>

namespace render_files {

inline QString renderPath(const QString &folder, const QString &name)
{
    const QString dir = QStringLiteral(VELKOR_RENDER_DIR) + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

} // namespace render_files
