#pragma once

#include "platformVelkor/BaseLogicVelkor.h"

#include <QStringList>

// Controller of the settings grid: the version texts the mixer reported and the tiles' tables.
class SetLogic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    // The tile titles and pictures for the variant, in tile order; the tile at i opens page i + 1.
    static QStringList itemTitles(bool isMeet);
    static QStringList itemImages(bool isMeet);

    QString getDeviceVersionStr() const;
    QString getFadeVersionStr() const;
    QString getDspVersionStr() const;
    // Empty on the conference model, which has no effects processor of its own.
    QString getEffectsVersionStr() const;

private:
    static QString _versionText(const QString &label, int module);
};
