#pragma once

#include <QList>
#include <QStringList>

// Channel names and the channel editor's bus-send tables. Each getter builds a new list, so a
// text that comes from the translation table follows the language in force.
class ChTitleVelkor
{
public:
    // Display names of the 39 channel ids.
    static QStringList UI_CH_TITLE();
    // Fixed names of the 39 channel ids, also the default labels.
    static QStringList CH_FIXED_TITLE();
    // Key-in sources of the compressor and gate editors (25); the last is "nothingStr".
    static QStringList KEY_IN();
    // Bus sends by position (11): name, send-matrix column, abbreviation.
    static QStringList IN_BUS_SEND();
    static QList<int> IN_BUS_SEND_CHID();
    static QStringList BS_MIC_ABBREVIATION();
    // Source channel ids (rows of the send matrix) listed by a bus's send-source editor (28).
    static QList<int> IN_SEND_SOURCE_CHID();
};
