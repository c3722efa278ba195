#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModuleLogicVelkor.h"

#include <QColor>
#include <QString>

class InputTextVelkorDialogPage;
class QWidget;

// Label editor (module 0, also bound for the group tile): a channel's name, colour and icon,
// its stereo link (CH1..CH16), fader, balance, mute, and its mute-group and DCA memberships.
// Each change writes the mixer state, copies it to a linked partner and sends the channel's
// block; the group toggles copy first so the one group block sent carries the partner too.
class EditLabelLogic : public EditModuleLogicVelkor
{
    Q_OBJECT
public:
    static inline const QString updateFirstBar = QStringLiteral("updateFirstBar");
    static inline const QString updateMiddleBar = QStringLiteral("updateMiddleBar");
    static inline const QString updateGroupBar = QStringLiteral("updateGroupBar");
    static constexpr int kColorCount = 12;
    static constexpr int kIconCount = 55;
    static constexpr int kMuteGroupCount = 6;
    static constexpr int kDcaGroupCount = 4;
    static constexpr int kBalanceSpan = 100;

    EditLabelLogic() : EditModuleLogicVelkor(false) {}
    int funModel() const override { return 0; }
    void onChChange() override;

    // Which grid the label column shows: icons (true, the start) or colours.
    bool mIsIconEdit = true;

    QString getCustomizeChName() const;
    QString getFixedTitle() const;
    // The name with a zero-width space between every two characters (grapheme clusters), so an
    // elided line may be cut after any character.
    static QString breakableText(const QString &text);

    bool getColorState(int i) const;
    // The label colour; grey for a colour index the mixer sent beyond the table.
    QColor getLabelColor() const;
    // The icon asset; empty for an index beyond the table (no icon is drawn).
    QString getLabelIconPath() const;
    bool getIconState(int i) const;

    bool getLinkVisible() const { return mChId >= 0 && mChId < 16; }
    bool getLinkState() const;
    QString getLinkStr() const;
    double getGainValue() const;
    QString getGainStr() const;
    QString getSoundStr(bool left = true) const;
    double getSoundPro() const;
    bool getSoundVisible() const;
    bool getMuteState() const;
    bool getMuteGroupState(int g) const;
    bool getDcaGroupState(int d) const;
    bool getMuteGroupVisibility() const;
    bool getDcaGroupVisibility() const;

    // Opens the name dialog over `context`; returns it.
    InputTextVelkorDialogPage *clickCustomizeChName(QWidget *context);
    // The dialog's OK with a text.
    void setCustomizeChName(const QString &name);
    void clickFirstIconColor(bool isIcon);
    void clickColorSelect(int i);
    void clickIcon(int i);
    void setGainValue(double p);
    void setSoundValue(double p);
    void clickMute();
    void clickLink();
    void clickMuteGroup(int g);
    void clickDcaGroup(int d);

private:
    bool _validCh() const { return mChId >= 0 && mChId < 39; }
    void _linkAndRedraw(const QString &id, bool leftBar);
};
