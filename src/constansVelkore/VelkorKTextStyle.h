#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

class QWidget;

// A text style: a colour and a font size in the theme font. The named getters are the shared
// styles; their size is scaled by the text ratio at the moment of the call, so a style asked
// for again after a resize follows the new window size while an old copy keeps its size.
class VelkorKTextStyle
{
public:
    VelkorKTextStyle() = default;
    VelkorKTextStyle(QColor color, double fontSize) : mColor(color), mFontSize(fontSize) {}

    QColor color() const { return mColor; }
    double fontSize() const { return mFontSize; }
    VelkorKTextStyle withColor(QColor color) const { return {color, mFontSize}; }
    VelkorKTextStyle withSize(double fontSize) const { return {mColor, fontSize}; }

    // The theme font at this style's size (pixel size, at least 1).
    QFont font() const;
    // Sets the font and the text colours of a widget (labels, buttons, line edits).
    void applyTo(QWidget *widget) const;

    bool operator==(const VelkorKTextStyle &other) const = default;

    // The theme: its family first, then a Simplified Chinese sans-serif that the setup installs.
    static QStringList themeFamilies();
    static QFont themeFont();
    // Style of a given ARGB colour at n design text units (scaled by the text ratio now).
    static VelkorKTextStyle make(quint32 argb, double designSize);

    static VelkorKTextStyle whiteVelkorTS23();
    static VelkorKTextStyle blackVelkorTS23();
    static VelkorKTextStyle whiteVelkorTS19();
    static VelkorKTextStyle blackVelkorTS19();
    static VelkorKTextStyle whiteVelkorTS12();
    static VelkorKTextStyle blackVelkorTS15();
    static VelkorKTextStyle newWhiteTS19();
    static VelkorKTextStyle greyVelkorTS19();
    static VelkorKTextStyle greyVelkorTS23();
    static VelkorKTextStyle preferenceVelkorTS23();
    static VelkorKTextStyle redVelkorTS25();
    static VelkorKTextStyle yellowVelkorTS30();
    static VelkorKTextStyle greenTS30();
    static VelkorKTextStyle blueVelkorTS23();

private:
    QColor mColor = Qt::black;
    double mFontSize = 14;
};
