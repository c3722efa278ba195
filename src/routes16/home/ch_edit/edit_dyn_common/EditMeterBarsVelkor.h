#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

// Level bars of the dynamics editors, side by side, read at every paint: a meter frame repaints
// only the bars whose drawn height moved (refresh). Level bars fill from the bottom in green (split bar); the gain-reduction
// bar fills from the top in orange on black. Bars and the scale beside them leave the same
// margin above and below (kInset), so a scale label stands level with its mark. It paints its
// panel's colour (panelColor) behind the bars itself.
class EditMeterBarsVelkor : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Level, Reduction };
    using Value = std::function<double()>;
    static constexpr double kInset = 10; // design units (height)

    EditMeterBarsVelkor(std::vector<Value> values, Style style, QColor panelColor, QWidget *parent = nullptr);

    void setValues(std::vector<Value> values);
    // Reads the values again and repaints only the bars whose drawn height moved.
    void refresh();
    int barCount() const { return int(mValues.size()); }
    // Bar i in widget coordinates.
    QRectF barRect(int i) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double _value(int i) const;
    int _drawn(int i, double value) const;

    std::vector<Value> mValues;
    std::vector<int> mDrawn;       // per bar, as last painted
    std::vector<QRectF> mPlaces;   // where the bars were last painted
    Style mStyle;
    QColor mPanelColor;
};

// Scale labels spread evenly from the top mark to the bottom mark of EditMeterBarsVelkor.
class EditMeterScaleVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit EditMeterScaleVelkor(QStringList labels, QWidget *parent = nullptr);
    // The centre line of label i.
    double labelY(int i) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList mLabels;
};
