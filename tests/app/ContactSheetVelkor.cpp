/*
 * Builds the contact sheet page. write takes a lock file in the folder, lists its PNGs sorted by
 * name, renders them with html and saves index.html in one step. html groups the pictures by the
 * tour key at the end of each name into a map ordered by key, then writes a line of links to the
 * sections followed by one section of pictures per key.
 */
#include "ContactSheetVelkor.h"

#include <QDir>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

QString ContactSheetVelkor::html(const QStringList &pictures)
{
    // One section per tour: the model, the language and the window size end each picture's name.
    static const QRegularExpression tour(QStringLiteral("_(m\\d+_[a-z]+_\\d+x\\d+)\\.png$"));
    QMap<QString, QStringList> sections;
    for (const QString &file : pictures) {
        const QRegularExpressionMatch m = tour.match(file);
        // Names without a tour key go under the empty key, which sorts first and is shown as
        // "other".
        sections[m.hasMatch() ? m.captured(1) : QString()].append(file);
    }
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Every screen</title>\n"
        "<style>body{font-family:sans-serif;background:#222;color:#eee;margin:12px}a{color:#9cf}"
        "figure{display:inline-block;margin:6px;vertical-align:top}"
        "img{width:426px;height:240px;object-fit:contain;border:1px solid #666;background:#000}"
        "figcaption{font-size:12px;max-width:426px;word-break:break-all}</style></head><body>\n");
    out += QStringLiteral("<h1>Every screen (%1 renders)</h1>\n<p>").arg(pictures.size());
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        const QString key = it.key().isEmpty() ? QStringLiteral("other") : it.key().toHtmlEscaped();
        out += QStringLiteral("<a href=\"#%1\">%1</a> (%2) ").arg(key).arg(it.value().size());
    }
    out += QStringLiteral("</p>\n");
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        const QString key = it.key().isEmpty() ? QStringLiteral("other") : it.key().toHtmlEscaped();
        out += QStringLiteral("<h2 id=\"%1\">%1</h2>\n").arg(key);
        for (const QString &file : it.value()) {
            // chopped(4) removes ".png", so the caption is the bare picture name.
            const QString name = file.chopped(4).toHtmlEscaped();
            const QString src = file.toHtmlEscaped();
            out += QStringLiteral("<figure><a href=\"%1\"><img loading=\"lazy\" src=\"%1\" alt=\"%2\"></a>"
                                  "<figcaption>%2</figcaption></figure>\n")
                       .arg(src, name);
        }
    }
    out += QStringLiteral("</body></html>\n");
    return out;
}

bool ContactSheetVelkor::write(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return false;
    QLockFile lock(dir.filePath(QStringLiteral("index.lock")));
    // Waits up to 10 seconds for another process writing the page; if the lock is still held after
    // that, no page is written and false is returned.
    if (!lock.tryLock(10'000))
        return false;
    // Listed only after the lock is held, so the page includes the pictures of every process that
    // finished writing before it; name order also fixes the order within each section.
    const QStringList pictures = dir.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QSaveFile file(dir.filePath(QString::fromLatin1(kFileName)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(html(pictures).toUtf8());
    // QSaveFile replaces index.html only when commit succeeds, so no reader ever sees a
    // half-written page.
    return file.commit();
}
