#pragma once

#include <QByteArray>
#include <QString>

// The scene file: the whole current scene data followed by the model byte of the mixer it came
// from (no header, no checksum). Only the rules live here: which names and sizes are accepted,
// how a file is read without trusting its size, and how one is created without replacing
// anything. Messages belong to the scene list's controller.
class SceneFileVelkor
{
public:
    static constexpr const char *kExtension = ".scnpack";
    static constexpr const char *kDefaultName = "senec.scnpack";
    // Nothing larger is read: every real scene file is about 9 KB.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

    // The file for the given model byte: 9,119 bytes (22) or 9,226 (23); -1 for another byte.
    static int expectedLength(int model);

    // The path or name ends in ".scnpack" exactly (case matters).
    static bool hasSceneExtension(const QString &pathOrName);

    // What the import record is named after: the file name up to its first '.'.
    static QString importName(const QString &fileName);

    // A name made from free text that stays a plain file name in the chosen folder: characters
    // reserved in file names (< > : " / \ | ? *) and control characters are dropped, leading dots
    // and spaces too (no "..", no hidden names); empty when nothing usable is left.
    static QString safeFileName(const QString &text);

    // The content an export writes: the scene data, then the model byte.
    static QByteArray exportContent(const QByteArray &sceneData, int model);

    enum class ReadResult {
        Ok,
        Empty,          // zero bytes
        TooBig,         // larger than any scene file; not read
        Unreadable,     // cannot be opened or read
        ModelMismatch,  // last byte is not the current model byte
        WrongLength,    // right model byte, wrong size for that model
    };
    // Reads and checks a file for the mixer of model byte `model`; on Ok `sceneData` gets the
    // bytes without the trailing model byte.
    static ReadResult readImport(const QString &path, int model, QByteArray *sceneData);

    enum class WriteResult {
        Ok,
        NotCreated,   // exists already, missing folder, refused: nothing was written
        WriteFailed,  // created but not written completely; the partial file was removed
    };
    // Creates a new file (never replaces one) and writes the bytes in one piece.
    static WriteResult writeNew(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};
