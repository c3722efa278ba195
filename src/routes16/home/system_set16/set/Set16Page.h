#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/set/SetLogic.h"

#include <QList>

class ImageButtonVelkor;
class QLabel;

// The settings grid: one tile per settings page and the mixer's version texts. Its close button
// and back leave the settings frame for the main page.
class Set16Page : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    static constexpr int kColumns = 5;
    static constexpr double kTileWidth = 152;
    static constexpr double kTileHeight = 115;
    static constexpr double kTitleBelowCentre = 30;
    static constexpr double kVersionWidth = 300;
    static constexpr double kVersionTop = 60;
    static constexpr double kVersionTitleHeight = 56;
    static constexpr double kDocumentLineHeight = 56;
    static constexpr double kDocumentBottom = 24;

    explicit Set16Page(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    SetLogic *logic() const { return mLogic.get(); }
    // The tiles offered, in order (a page that is not built in has none).
    QList<ImageButtonVelkor *> tiles() const { return mTiles; }
    // The four version lines as shown, top to bottom.
    QStringList versionTexts() const;
    // Below the versions: the privacy policy and the user agreement, each opening its document.
    ImageButtonVelkor *privacyButton() const { return mPrivacy; }
    ImageButtonVelkor *agreementButton() const { return mAgreement; }

    void closePage() override;

protected:
    void layoutBody(const QRectF &body) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF _versionColumn() const;

    LogicBindingVelkor<SetLogic> mLogic;
    QList<ImageButtonVelkor *> mTiles;
    QLabel *mVersionTitle = nullptr;
    QList<QLabel *> mVersions;
    ImageButtonVelkor *mPrivacy = nullptr;
    ImageButtonVelkor *mAgreement = nullptr;
};
