/*
 * Exercises the static helpers of SceneFileVelkor. expectedLength gives 9119 bytes for model byte
 * 22, 9226 for 23, and -1 otherwise. exportContent appends the model byte. The extension test is
 * case-sensitive, and the import name is cut at the first dot. safeFileName strips path and
 * reserved characters. readImport checks emptiness, size, length and model, and writes its output
 * only on success. writeNew never replaces an existing file.
 */
#include "routes16/home/scenesVelkor/SceneFileVelkor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Read = SceneFileVelkor::ReadResult;
using Write = SceneFileVelkor::WriteResult;

// Uses EXPECT rather than ASSERT, so a failed open still returns the path and the test goes on.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// The last byte is the model byte that readImport checks.
QByteArray fileOf(int length, int lastByte, char fill = '\x11')
{
    QByteArray b(length, fill);
    if (length > 0)
        b[length - 1] = char(lastByte);
    return b;
}

TEST(SceneFile, LengthsOfTheTwoVariants)
{
    EXPECT_EQ(SceneFileVelkor::expectedLength(22), 9119);
    EXPECT_EQ(SceneFileVelkor::expectedLength(23), 9226);
    EXPECT_EQ(SceneFileVelkor::expectedLength(0), -1);
    // "ab" gets model byte 22, which is 0x16, appended.
    EXPECT_EQ(SceneFileVelkor::exportContent(QByteArray("ab"), 22), QByteArray("ab\x16"));
}

TEST(SceneFile, NamesTheFileRulesAccept)
{
    struct Case
    {
        QString name;
        bool scene;
        QString importName;
    };
    // Only an exact lowercase ".scnpack" suffix counts. The import name stops at the first dot, so
    // "live.show.scnpack" gives "live" and ".scnpack" gives "".
    const Case cases[] = {
        {"senec.scnpack", true, "senec"},
        {"live.show.scnpack", true, "live"},
        {".scnpack", true, ""},
        {"senec.SCNPACK", false, "senec"},
        {"senec.Scnpack", false, "senec"},
        {"senec.scnpack.txt", false, "senec"},
        {"senec", false, "senec"},
        {"scnpack", false, "scnpack"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SceneFileVelkor::hasSceneExtension(c.name), c.scene) << c.name.toStdString();
        EXPECT_EQ(SceneFileVelkor::importName(c.name), c.importName) << c.name.toStdString();
    }
}

TEST(SceneFile, SafeFileNameStaysInTheChosenFolder)
{
    // Separators, colon, wildcards, quotes, angle brackets, pipes and control characters are
    // removed, along with leading and trailing dots and spaces. For example, ".." becomes "", and
    // "..\\..\\win.ini" becomes "win.ini". Non-ASCII text is kept.
    const std::pair<QString, QString> cases[] = {
        {"senec.scnpack", "senec.scnpack"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\win.ini", "win.ini"},
        {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"},
        {"..", ""},
        {" .hidden ", "hidden"},
        {QString("tab\there\x01"), "tabhere"},
        {"Main Stage 场景", "Main Stage 场景"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(SceneFileVelkor::safeFileName(in), out) << in.toStdString();
}

TEST(SceneFile, ReadChecksSizeModelByteAndLength)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char *what;
        QByteArray bytes;
        int model;
        Read result;
    };
    // A file of the right length for its own model byte but for another mixer gives ModelMismatch.
    // 70000 bytes gives TooBig rather than WrongLength, so size is checked before length.
    const Case cases[] = {
        {"performance file, performance mixer", fileOf(9119, 22), 22, Read::Ok},
        {"conference file, conference mixer", fileOf(9226, 23), 23, Read::Ok},
        {"performance file, conference mixer", fileOf(9119, 22), 23, Read::ModelMismatch},
        {"conference file, performance mixer", fileOf(9226, 23), 22, Read::ModelMismatch},
        {"empty", QByteArray(), 22, Read::Empty},
        {"one byte", fileOf(1, 22), 22, Read::WrongLength},
        {"cut short", fileOf(9000, 22), 22, Read::WrongLength},
        {"one byte too many", fileOf(9120, 22), 22, Read::WrongLength},
        {"too big for any frame", fileOf(70000, 22), 22, Read::TooBig},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString path = writeFile(dir, QStringLiteral("f%1.scnpack").arg(n++), c.bytes);
        QByteArray data("untouched");
        EXPECT_EQ(SceneFileVelkor::readImport(path, c.model, &data), c.result) << c.what;
        // On success, the data is the file without its trailing model byte.
        if (c.result == Read::Ok)
            EXPECT_EQ(data, c.bytes.left(c.bytes.size() - 1)) << c.what;
        else
            EXPECT_EQ(data, QByteArray("untouched")) << c.what;
    }
    // A missing file and a directory both give Unreadable, with a null output pointer.
    EXPECT_EQ(SceneFileVelkor::readImport(dir.filePath("missing.scnpack"), 22, nullptr), Read::Unreadable);
    EXPECT_EQ(SceneFileVelkor::readImport(dir.path(), 22, nullptr), Read::Unreadable);
}

TEST(SceneFile, WriteNeverReplacesAndLeavesNoPartialFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("senec.scnpack");
    EXPECT_EQ(SceneFileVelkor::writeNew(path, QByteArray("scene")), Write::Ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("scene"));
    f.close();

    QString error;
    // The second write to the same path fails and leaves the first content.
    EXPECT_EQ(SceneFileVelkor::writeNew(path, QByteArray("other")), Write::NotCreated);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("scene")) << "an existing file stays as it was";
    f.close();

    const QString inMissingFolder = dir.filePath("nowhere/senec.scnpack");
    // A write into a missing folder fills the error text and leaves no file behind.
    EXPECT_EQ(SceneFileVelkor::writeNew(inMissingFolder, QByteArray("x"), &error), Write::NotCreated);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(inMissingFolder));
}

} // namespace
