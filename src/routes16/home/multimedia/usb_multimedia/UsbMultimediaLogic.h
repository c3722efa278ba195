#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class MultimediaMenuVelkorDialog;

// Controller of the USB tab: the mixer's USB player and recorder. Everything shown is read from
// the player block, the patches and the meters; every control writes one module of the player
// block and sends it. Nothing waits for the mixer: pushes bring its answer.
class UsbMultimediaLogic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kPlayerLeft = 24;  // "PB L" in the input patch, also its meter slot
    static constexpr int kPlayerRight = 25; // "PB R"
    static constexpr int kRecorderLeft = 28;  // meter slots of the recorder
    static constexpr int kRecorderRight = 29;
    static constexpr int kRecOutputLeft = 16; // output patch entries feeding the recorder
    static constexpr int kRecOutputRight = 17;
    static constexpr int kModeCount = 4;
    static constexpr int kVolumeSpan = 99;         // volume 0..99
    static constexpr quint32 kKnownLengthMs = 1000; // a shorter length means none is known yet
    static constexpr double kMenuWidth = 230;    // design width units
    static constexpr double kMenuRowHeight = 70; // design height units per mode

    // Play-mode pictures in mode order: single, order, random, repeat list.
    static const QStringList &listIcon();
    // Shown while the mixer reports a mode outside 0..3: the button without a mode sign.
    static const QString kUnknownModeImage;

    void onInit() override;
    void onReady() override;
    void onClose() override;

    // The play-mode button, so that the menu can open above it (set by the page).
    void setMenuButton(QWidget *button) { mMenuGK = button; }
    QWidget *menuButton() const { return mMenuGK; }

    // --- Transport ---
    QString getPlayAnPauseImage() const;
    void clickPlayAndPause();
    void clickUpper();
    void clickNext();
    QString getMenuImage() const;
    // Opens the play-mode menu above the play-mode button; returns it (null without a button).
    MultimediaMenuVelkorDialog *clickMenu(QWidget *context);
    // The menu's choice: sends the play mode.
    void chooseMode(int mode);
    bool getTapeState() const;
    void clickTape();

    // --- Progress and times ---
    double getMusicPro() const;
    QString getCurrentPro() const;
    QString getTotalPro() const;
    QString getPlayMusicName() const;
    QString getTapeDurationStr() const;

    // --- Volume ---
    double getPlayVolumePro() const;
    QString getPlayVolumeSeekBarStr() const;
    void changePlayVolumeSeekBarPro(double fraction);

    // --- Meters and labels ---
    double getPalyLevelPro(bool left) const;
    double getTapeLeveLPro(bool left) const;
    QString getPlayLRStr(bool right) const;
    QString getTapeLRStr(bool right) const;

    // --- File browser ---
    int getFoldereCount() const;
    QString getCurrentFilePathStr() const;
    QString getFileNameStr(int index) const;
    bool getFileType(int index) const;
    bool getSelectFile(int index) const;
    void clickFileItem(int index);
    void clickMusicBack();

    bool isSubscribed() const { return mAllSub.has_value(); }

private:
    void _send(int module, int value);
    quint32 _shownPositionMs() const;

    QPointer<QWidget> mMenuGK;
    std::optional<EventBusUtilsVelkor::Subscription> mAllSub;
    std::optional<EventBusUtilsVelkor::Subscription> mLevelSub;
};
