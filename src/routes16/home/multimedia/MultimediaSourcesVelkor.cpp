/*
 * Provides helpers shared by the USB and Bluetooth tabs: naming the input channels that a player
 * output feeds, and choosing the play/pause picture.
 */
#include "routes16/home/multimedia/MultimediaSourcesVelkor.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

const QString MultimediaSourcesVelkor::kPlayImage = QStringLiteral("imagesVelkor/mult_play.png");
const QString MultimediaSourcesVelkor::kPauseImage = QStringLiteral("imagesVelkor/mult_pause.png");

QString MultimediaSourcesVelkor::inputsOnSource(int source)
{
    const auto &patch = velkorDataManger().mInputPatchList;
    const QStringList &titles = DataConstantVelkor::INPUT_TOP_TITLE();
    int first = -1;
    int count = 0;
    // One pass over the whole patch records the first match and counts all matches. For example,
    // matches at 3 and 7 give titles[3] followed by "+".
    for (int i = 0; i < int(patch.size()); ++i) {
        if (patch[size_t(i)] != source)
            continue;
        if (first < 0)
            first = i;
        ++count;
    }
    // The result is also empty when the first match has no title at that index.
    if (first < 0 || first >= titles.size())
        return {};
    return count > 1 ? titles.at(first) + QLatin1Char('+') : titles.at(first);
}

QString MultimediaSourcesVelkor::playPauseImage(int playState)
{
    return playState == 1 ? kPlayImage : kPauseImage;
}
