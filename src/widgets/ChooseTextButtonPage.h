#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/InkCustomWidget.h"

#include <optional>

// Parameters of ChooseTextButtonPage (sizes in logical pixels).
struct ChooseTextButtonPageParams
{
    std::optional<double> width = {};  // of the tap area; absent: decided by the parent
    double height = 0;                 // of the tap area
    double imageHeight = 0;            // of the tick picture
    double imageWidth = 0;
    std::optional<double> spacing = {}; // picture to text; 10 design width units when absent
    QString text = {};
    bool isSelect = false;
    bool exclusive = false;            // one of a set of which one is chosen: a round marker
    VelkorKTextStyle textStyle = {};
    std::function<void()> onTap = {};
};

// A tick box with an optional caption: the tick picture (selected or not), a gap and the text,
// centred in a row; a tap anywhere on it calls onTap. It keeps no state. An exclusive choice
// draws a round marker in place of the tick box.
class ChooseTextButtonPage : public InkCustomWidget
{
    Q_OBJECT
public:
    using Params = ChooseTextButtonPageParams;
    static constexpr quint32 kSplashColor = 0xFFE1E8EE;

    explicit ChooseTextButtonPage(Params params, QWidget *parent = nullptr);
    void setParams(Params params);
    void setSelect(bool isSelect);
    const Params &params() const { return mParams; }

    QString imagePath() const;
    // Where the picture and the text are drawn in a box of the given size.
    QRectF imageRect(const QSizeF &size) const;
    QRectF textRect(const QSizeF &size) const;

protected:
    void paintContent(QPainter &p, const QRectF &rect) override;

private:
    static InkCustomWidgetParams inkParams(const Params &params);
    double spacing() const;

    Params mParams;
};
