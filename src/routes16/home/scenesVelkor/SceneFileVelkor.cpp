/*
 * Implements the scene file rules. It gives the accepted length for each model byte, checks the
 * extension, and derives the import name and a safe export name. An export is the scene data
 * followed by the model byte. A read is bounded in size and checks the model byte before the
 * length. A write only ever creates a new file and removes a partial one when the write fails.
 */
#include "routes16/home/scenesVelkor/SceneFileVelkor.h"

#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SceneLayoutVelkor.h"

#include <QFile>

// The +1 is the trailing model byte. A -1 can never equal a read size, because an empty file is
// rejected first, so readImport answers WrongLength for unknown model bytes.
int SceneFileVelkor::expectedLength(int model)
{
    if (model == DataMangerVelkor::kPerformanceModel)
        return SceneLayoutVelkor::wholeSize(false) + 1;
    if (model == DataMangerVelkor::kConferenceModel)
        return SceneLayoutVelkor::wholeSize(true) + 1;
    return -1;
}

bool SceneFileVelkor::hasSceneExtension(const QString &pathOrName)
{
    return pathOrName.endsWith(QLatin1String(kExtension), Qt::CaseSensitive);
}

QString SceneFileVelkor::importName(const QString &fileName)
{
    // Only the first dot counts, so "a.b.scnpack" gives "a" and ".scnpack" gives an empty name; a
    // name with no dot is returned whole.
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString SceneFileVelkor::safeFileName(const QString &text)
{
    static const QString reserved = QStringLiteral("<>:\"/\\|?*");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Codes below 0x20 and 0x7F (DEL) are the control characters; they are dropped together
        // with the reserved ones.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || reserved.contains(c))
            continue;
        out.append(c);
    }
    // A leading dot would hide the file or, as "..", name the folder above.
    qsizetype start = 0;
    while (start < out.size() && (out.at(start) == QLatin1Char('.') || out.at(start).isSpace()))
        ++start;
    out = out.mid(start);
    // Trailing dots and spaces are dropped by some file systems, changing the name.
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back().isSpace()))
        out.chop(1);
    return out;
}

QByteArray SceneFileVelkor::exportContent(const QByteArray &sceneData, int model)
{
    QByteArray out = sceneData;
    // quint8 keeps only the low 8 bits of model, and readImport compares the same truncation, so a
    // model above 255 would still round-trip as its low byte.
    out.append(char(quint8(model)));
    return out;
}

SceneFileVelkor::ReadResult SceneFileVelkor::readImport(const QString &path, int model, QByteArray *sceneData)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    // The size is checked before reading and the read is capped, so a file that grows while it
    // is read cannot make it larger either.
    if (file.size() > kMaxFileSize)
        return ReadResult::TooBig;
    // Reading one byte past the limit lets the size check below see an oversized file even if it
    // grew after the size() check.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    if (bytes.isEmpty())
        return ReadResult::Empty;
    if (bytes.size() > kMaxFileSize)
        return ReadResult::TooBig;
    // The model byte is checked before the length, so a file from another mixer reports
    // ModelMismatch even when its size is also wrong.
    if (quint8(bytes.back()) != quint8(model))
        return ReadResult::ModelMismatch;
    if (bytes.size() != expectedLength(model))
        return ReadResult::WrongLength;
    if (sceneData)
        *sceneData = bytes.left(bytes.size() - 1);
    return ReadResult::Ok;
}

SceneFileVelkor::WriteResult SceneFileVelkor::writeNew(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    // NewOnly makes open fail when the path already exists, so an existing file is never
    // overwritten; a missing folder or refused access lands here too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = file.errorString();
        return WriteResult::NotCreated;
    }
    // A short write counts as failure, and && skips flush() in that case.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Checking error() after close() also catches a failure from the final flush that close()
    // performs.
    if (!written || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        // The file is closed, so remove() deletes the partial file by its path.
        file.remove();
        return WriteResult::WriteFailed;
    }
    return WriteResult::Ok;
}
