#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class OnOffSwitchVelkor;
class QLabel;

// "ON：" or "OFF：" followed by a switch, as the module editors show their on/off state (the
// dynamics and delay editors write a plain colon). A tap on the switch reports the value it would
// take; the host stores, sends and calls setOn.
class EditOnOffRowVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb kOnColor = 0xFF187EF2;

    explicit EditOnOffRowVelkor(std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    void setOn(bool on);
    // The colon after the state text.
    void setColon(const QString &colon);
    // Texts are looked up again (a new locale).
    void retranslate();
    OnOffSwitchVelkor *switchView() const { return mSwitch; }
    QLabel *label() const { return mLabel; }
    // The width the row needs.
    double preferredWidth() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _layout();

    QLabel *mLabel = nullptr;
    OnOffSwitchVelkor *mSwitch = nullptr;
    bool mOn = false;
    QString mColon = QStringLiteral("：");
};
