/*
 * Supplies the settings grid's tile tables and version texts. Titles and pictures are both built
 * by walking SystemSet16Logic::pageKinds for the variant, so entry i of each matches kind i and
 * the tile built from it. Each version text reads one module of the mixer's system data, decodes
 * its bytes as UTF-8, and puts a label ending in a fullwidth colon in front.
 */
#include "routes16/home/system_set16/set/SetLogic.h"

#include "routes16/home/system_set16/SystemSet16Logic.h"
#include "utilsVelkor/HexUtils16.h"
#include "velkorManger/DataMangerVelkor.h"

QStringList SetLogic::itemTitles(bool isMeet)
{
    QStringList titles;
    for (auto kind : SystemSet16Logic::pageKinds(isMeet))
        titles.append(SystemSet16Logic::titleOf(kind));
    return titles;
}

QStringList SetLogic::itemImages(bool isMeet)
{
    using Kind = SystemSetPagesVelkor::Kind;
    QStringList images;
    for (auto kind : SystemSet16Logic::pageKinds(isMeet)) {
        switch (kind) {
        case Kind::InputConfig: images.append(QStringLiteral("imagesVelkor/bt_input_bg.png")); break;
        case Kind::OutputConfig: images.append(QStringLiteral("imagesVelkor/bt_output_bg.png")); break;
        case Kind::DcaGroup: images.append(QStringLiteral("imagesVelkor/bt_dca_bg.png")); break;
        case Kind::MuteGroupConfig: images.append(QStringLiteral("imagesVelkor/bt_mute_group_bg.png")); break;
        case Kind::AutoMixer: images.append(QStringLiteral("imagesVelkor/bt_auto_mixer_bg.png")); break;
        case Kind::Layer1:
        // Both layer pages share one picture.
        case Kind::Layer2: images.append(QStringLiteral("imagesVelkor/bt_layout_bg.png")); break;
        case Kind::Preference: images.append(QStringLiteral("imagesVelkor/bt_preference_bg.png")); break;
        }
    }
    return images;
}

QString SetLogic::_versionText(const QString &label, int module)
{
    // Static, because it needs no controller state, only the shared data manager's system model.
    return label + HexUtils16::utf82StringOrEmpty(velkorDataManger().mSystemModel.getSystemDataByModule(module));
}

QString SetLogic::getDeviceVersionStr() const
{
    return _versionText(QStringLiteral("APP\uFF1A"), SystemModelVelkor::VersionApp);
}

QString SetLogic::getFadeVersionStr() const
{
    return _versionText(QStringLiteral("Fader\uFF1A"), SystemModelVelkor::VersionFader);
}

QString SetLogic::getDspVersionStr() const
{
    return _versionText(QStringLiteral("DSP\uFF1A"), SystemModelVelkor::VersionDsp);
}

QString SetLogic::getEffectsVersionStr() const
{
    // On the conference model the text is empty, label included, so the grid shows a blank line.
    if (velkorDataManger().getDeviceIsMeet())
        return QString();
    return _versionText(QStringLiteral("Effects\uFF1A"), SystemModelVelkor::VersionEffects);
}
