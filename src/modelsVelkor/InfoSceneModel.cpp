/*
 * Converts the scene's fixed-width name and date byte fields to and from display text.
 */
#include "modelsVelkor/InfoSceneModel.h"

#include "utilsVelkor/HexUtils16.h"

QString InfoSceneModel::getNameStr() const { return HexUtils16::utf82StringOrEmpty(mName); }

void InfoSceneModel::setName(const QString &name) { mName = HexUtils16::string2FixedField(name, kNameLength); }

QString InfoSceneModel::getDateStr() const { return HexUtils16::utf82StringOrEmpty(mDate); }
