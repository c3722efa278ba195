#pragma once

#include "widgets/ch_title_sound/ChTitleSound16Painter.h"

#include <QWidget>
#include <functional>

class SoundImage16Widget;

// The named inputs of the title row: the pan slider takes drags only with soundEnable.
struct ChTitleSound16Options
{
    bool soundEnable = false;
    std::function<void(double)> seekBarProgress{};
    std::function<void(double)> seekBarFinished{};
};

// The foot of a channel strip and of the channel editor's label tile: balance readouts around
// the pan slider, the channel's fixed title with its icon, and the coloured box with the
// channel's own name. It reads no mixer state: the host passes values in and gets title taps and
// balance drags back.
class ChTitleSound16Page : public QWidget
{
    Q_OBJECT
public:
    using Options = ChTitleSound16Options;

    ChTitleSound16Page(QColor mLabelColor, const QString &mChName, bool mIsEdit, const QString &mIconPath,
                       std::function<void()> mOnTitleTap, double mSoundValue, bool mSoundVisible,
                       const QString &mTitle, Options options = {}, QWidget *parent = nullptr);

    // Rebuild by the host with values read back from the mixer state.
    void setLabelColor(QColor color);
    void setChName(const QString &name);
    void setIconPath(const QString &path);
    void setTitle(const QString &title);
    void setSoundValue(double value);
    void setSoundVisible(bool visible);
    void setOnTitleTap(std::function<void()> onTap) { mOnTitleTap = std::move(onTap); }

    const ChTitleSound16Painter::State &state() const { return mState; }
    ChTitleSound16Painter::Geometry geometryNow() const { return ChTitleSound16Painter::layout(size()); }
    SoundImage16Widget *soundSlider() const { return mSlider; }

    // The icon picture for a channel's icon index; empty (no icon drawn) outside the table, as
    // an index read from the mixer may be.
    static QString iconPathForIndex(int iconIndex);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void _placeSlider();

    ChTitleSound16Painter::State mState;
    std::function<void()> mOnTitleTap;
    Options mOptions;
    SoundImage16Widget *mSlider = nullptr;
    bool mTitlePressed = false;
};
