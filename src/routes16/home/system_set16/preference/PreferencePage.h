/*
 * Declares the preference page: its layout sizes in design units, read-only access to its logic
 * and controls, and the private helpers that build rows and choice buttons and place them. The
 * constructor creates everything in a fixed row order. layoutBody and paintEvent both use these
 * constants, so changing a size here moves both the controls and the drawn heading strip.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/system_set16/SetPageBaseVelkor.h"
#include "routes16/home/system_set16/preference/PreferenceLogic.h"

#include <QList>

class ChooseTextButtonPage;
class ImageButtonVelkor;
class QLabel;
class QScrollArea;
class SeekBarVlk;

// Settings page: the mixer's preferences (baud rate, brightness, power save, scene-modify
// permissions, panel lock) and the application's version.
class PreferencePage : public SetPageBaseVelkor
{
    Q_OBJECT
public:
    // Design units, converted through DesignSizeVelkor's w, h or r before use.
    static constexpr double kHeadHeight = 60;
    static constexpr double kRowHeight = 81;
    static constexpr double kSide = 40;
    static constexpr double kLabelWidth = 360;
    static constexpr double kFooterHeight = 56;
    static constexpr double kSliderWidth = 404;
    static constexpr double kValueWidth = 80;
    static constexpr double kLockWidth = 160;
    static constexpr double kLockHeight = 65;
    static constexpr double kMarker = 30;
    static constexpr double kMarkerGap = 30;

    explicit PreferencePage(PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    PreferenceLogic *logic() const { return mLogic.get(); }
    // Button i in each list matches index i in the logic's state getters and click handlers.
    const QList<ChooseTextButtonPage *> &baudButtons() const { return mBaud; }
    const QList<ChooseTextButtonPage *> &energyButtons() const { return mEnergy; }
    const QList<ChooseTextButtonPage *> &sceneSetButtons() const { return mSceneSet; }
    const QList<ImageButtonVelkor *> &lockButtons() const { return mLock; }
    SeekBarVlk *brightnessSlider() const { return mBrightness; }
    QLabel *brightnessText() const { return mBrightnessText; }
    QLabel *footer() const { return mFooter; }
    // The rows' widgets, top to bottom.
    const QList<QWidget *> &rows() const { return mRows; }

protected:
    void layoutBody(const QRectF &body) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_addRow(const QString &labelKey);
    // Exclusive rows (one of them chosen) draw round markers, switch rows tick boxes.
    QList<ChooseTextButtonPage *> _choices(QWidget *row, const QStringList &texts, std::function<void(int)> tap,
                                           bool exclusive);
    void _relightChoices();
    void _layoutRow(int index, const QList<QWidget *> &controls);
    QRectF _headRect() const;

    // Binding to the page's controller; logic() returns its raw pointer.
    LogicBindingVelkor<PreferenceLogic> mLogic;
    QScrollArea *mScroll = nullptr;
    QWidget *mRowsHost = nullptr;
    QLabel *mFunctionHead = nullptr;
    QLabel *mParameterHead = nullptr;
    // Filled only by _addRow; an index is the row's position from the top, and mRowLabels holds
    // each row's label at the same index.
    QList<QWidget *> mRows;
    QList<QLabel *> mRowLabels;
    QList<ChooseTextButtonPage *> mBaud;
    QList<ChooseTextButtonPage *> mEnergy;
    QList<ChooseTextButtonPage *> mSceneSet;
    // Entry 0 asks for lock type 1, entry 1 for type 2.
    QList<ImageButtonVelkor *> mLock;
    SeekBarVlk *mBrightness = nullptr;
    QLabel *mBrightnessText = nullptr;
    QLabel *mFooter = nullptr;
};
