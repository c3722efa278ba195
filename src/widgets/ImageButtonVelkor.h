#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/BoxDecorationVelkor.h"
#include "widgets/ClockVelkor.h"

#include "widgets/PointerWidgetVelkor.h"

#include <QPointer>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;

enum class ButtonState { tap_down, tap_up };
QString buttonStateText(ButtonState state);

// Parameters of ImageButtonVelkor (the child is given apart).
struct ImageButtonVelkorParams
{
    bool isEnable = true;              // false: drawn at 0.5, clicks not reported
    bool isSelect = false;             // picks selectImage and is handed to onClick
    QString normalImage = {};          // asset path of the background, stretched to the box
    QString selectImage = {};          // background while selected; the normal one when empty
    std::optional<double> width = {};  // absent: decided by the parent
    double height = 0;                 // 0 or infinite: fills the parent
    std::optional<BoxDecorationVelkor> decoration = {}; // replaces both pictures
    std::function<void(bool)> onClick = {};
    std::function<void()> onLongClick = {}; // release after more than 3 s held
    double pressOpacity = 0.5;
};

// The button of the whole application: a background picture (or a box decoration) with a
// content view centred on it. Reports a click (with its selected flag) when a press ends, also
// when it ends away from the button or the grab is lost; a press held for more than 3 s ends in
// the long click instead, when one is given, even while disabled. The host decides what a click
// means and rebuilds the button with setParams.
class ImageButtonVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using Params = ImageButtonVelkorParams;
    static constexpr qint64 kLongClickMicros = 3'000'000;

    // child may be null (a picture-only button); the button takes ownership of it.
    ImageButtonVelkor(QWidget *child, Params params, QWidget *parent = nullptr);
    // A button whose child is one centred line (or lines) of plain text.
    ImageButtonVelkor(const QString &text, const VelkorKTextStyle &style, Params params, QWidget *parent = nullptr);

    // Rebuild: new parameters, the press state and time are kept.
    void setParams(Params params);
    const Params &params() const { return mParams; }
    void setSelect(bool isSelect);
    void setEnable(bool isEnable);
    void setText(const QString &text);
    QWidget *child() const { return mChild; }

    void setClock(ClockVelkor::Source clock) { mClock = std::move(clock); }

    ButtonState buttonState() const { return mState; }
    double getLoadOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    void _applyParams();
    void _onClickEnd();
    void _preload();
    void _updateChildOpacity();

    Params mParams;
    QPointer<QWidget> mChild;
    QGraphicsOpacityEffect *mChildOpacity = nullptr;
    ButtonState mState = ButtonState::tap_up;
    qint64 mPressTime = 0;
    ClockVelkor::Source mClock = ClockVelkor::steady();
};
