#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/level/Level16BodyPainter.h"
#include "routes16/home/level/Level16Logic.h"
#include "widgets/MeterCanvasVelkor.h"
#include "widgets/StaticKeyVelkor.h"

#include <QWidget>
#include <optional>
#include <tuple>
#include <vector>

class ImageButtonVelkor;
class PopupTitleRowVelkor;

// Page 7 of the home frame: a meter for each of the 34 metered channels beside one dB scale,
// and the PFL/AFL switches of the input and output meters.
class Level16Page : public QWidget
{
    Q_OBJECT
public:
    explicit Level16Page(QWidget *parent = nullptr);
    ~Level16Page() override;

    Level16Logic *logic() const { return mLogic.get(); }
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    ImageButtonVelkor *inputSwitch() const { return mInputSwitch; }
    ImageButtonVelkor *outputSwitch() const { return mOutputSwitch; }
    // The bar value the screen draws for a channel (0 for a channel without a bar).
    double barValue(int ch) const;
    // The body's geometry as laid out now, relative to this page.
    QRectF bodyOrigin() const;
    // How often the switches were laid out: meter frames only repaint.
    int switchLayoutCount() const { return mSwitchLayouts; }
    // How often the static parts (panels, labels, scale) were drawn again.
    int staticRenders() const { return mCanvas.renderCount(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    void _layout();
    // Repaints the bars whose drawn height moved.
    void _refreshBars();
    // Draws into the picture the bars whose drawn height moved (every bar when `all`).
    void _drawBars(bool all);
    const Level16BodyPainter &_body();
    QByteArray _staticKey();

    LogicBindingVelkor<Level16Logic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    ImageButtonVelkor *mInputSwitch = nullptr;
    ImageButtonVelkor *mOutputSwitch = nullptr;
    // What the switches show now (the texts' revision and the states), so a redraw that changes
    // none of it leaves them alone.
    std::optional<std::tuple<quint64, bool, bool>> mShownSwitches;
    int mSwitchLayouts = 0;
    MeterCanvasVelkor mCanvas;
    StaticKeyVelkor<quint64, double, double> mStaticKey;
    std::optional<Level16BodyPainter> mBody;
    QSizeF mBodyFor;
    std::vector<Level16BodyPainter::Bar> mBars;
    std::vector<int> mDrawn; // per bar, the drawn height in the picture
};
