/*
 * Keeps preset names and dates in fixed-width byte fields, converting text on the way in and on
 * the way out.
 */
#include "modelsVelkor/BaseLibModel.h"

#include "utilsVelkor/HexUtils16.h"

BaseLibModel::BaseLibModel(int id, const QString &name, const QString &date)
    : mId(id),
      mName(HexUtils16::string2FixedField(name, kNameLength)),
      mDate(HexUtils16::string2FixedField(date, kDateLength))
{
}

QString BaseLibModel::getNameStr() const { return HexUtils16::utf82StringOrEmpty(mName); }

// Renaming cuts the name to 36 bytes again, so the entry keeps its 56-byte wire length.
void BaseLibModel::setName(const QString &name) { mName = HexUtils16::string2FixedField(name, kNameLength); }

QString BaseLibModel::getDateStr() const { return HexUtils16::utf82StringOrEmpty(mDate); }
