/*
 * Keeps three fixed string tables, each built on the first call into a function-local static and
 * returned by const reference, so every caller shares one list. The icon table turns 55 base names
 * into resource paths; the two title tables hold the input-strip labels and the output-side
 * labels.
 */
#include "constansVelkore/DataConstantVelkor.h"

namespace {
// Converts each C string from UTF-8 in the given order, reserving the list's size first.
QStringList fromUtf8(std::initializer_list<const char *> texts)
{
    QStringList out;
    out.reserve(qsizetype(texts.size()));
    for (const char *t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}
} // namespace

const QStringList &DataConstantVelkor::CH_ICON_LIST()
{
    // The lambda runs once even with concurrent first callers, as C++ guarantees for
    // function-local statics.
    static const QStringList table = [] {
        const QStringList names = fromUtf8({
            "A_Bass", "A_Guitar", "Audience", "BassAmp", "Choir", "Condenser", "Cymbal", "DI", "Dollar",
            "Drumkit", "Dynamic01", "Dynamic", "E_Bass", "E_Guitar", "Exclamation", "F_TOM", "Female",
            "Flute", "FoH", "FX", "GuitarAmp", "Headset", "Hi_Hat", "In_Ears", "Keyboard", "Kick", "Left",
            "Male", "Mallet", "Media_1", "Media_2", "Media_3", "Mixer", "Monitor", "Organ", "PC", "Perc",
            "Piano", "Podium", "Processor", "Right", "Saxophone", "Smile", "Snare", "Speaker", "Star1",
            "Star2", "Strings", "Sub", "Tom", "Trombone", "Trumpet", "Video", "Wedge", "Wireless",
        });
        QStringList paths;
        for (const QString &name : names)
            paths.append(QStringLiteral("imagesVelkor/icon/icon1_") + name + QStringLiteral(".svg"));
        return paths;
    }();
    return table;
}

const QStringList &DataConstantVelkor::INPUT_TOP_TITLE()
{
    // 22 labels: 16 mono channels, then the three stereo inputs as separate L and R entries.
    static const QStringList table = fromUtf8({
        "CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8",
        "CH9", "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
        "STIN 1L", "STIN 1R", "STIN 2L", "STIN 2R", "STIN 3L", "STIN 3R",
    });
    return table;
}

const QStringList &DataConstantVelkor::OUTPUT_BOTTOM_TITLE()
{
    // Entry 12 really is "IN3", without the space the other inputs have.
    static const QStringList table = fromUtf8({
        "AUX 1", "AUX 2", "AUX 3", "AUX 4", "AUX 5", "AUX 6",                                // 0 .. 5
        "MTRX 1", "MTRX 2",                                                                  // 6, 7
        "MAIN L", "MAIN R",                                                                  // 8, 9
        "IN 1", "IN 2", "IN3", "IN 4", "IN 5", "IN 6", "IN 7", "IN 8",                       // 10 .. 17
        "IN 9", "IN 10", "IN 11", "IN 12", "IN 13", "IN 14", "IN 15", "IN 16",               // 18 .. 25
        "USB 1", "USB 2", "USB 3", "USB 4", "USB 5", "USB 6", "USB 7", "USB 8",              // 26 .. 33
        "PB L", "PB R",                                                                      // 34, 35
        "BT L", "BT R",                                                                      // 36, 37
        "None",                                                                              // 38
    });
    // The table lives until program exit, so callers may keep the returned reference.
    return table;
}
