#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class ChooseTextButtonPage;
class ImageButtonVelkor;

// One row of a list of records stored on the mixer (scenes, presets), or with `isHeader` the
// captions above it: columns of text, one tick box and at most one picture button, laid out by
// the list's column table. Texts are drawn as plain text; a row's are elided, the header's are
// fixed captions that may use their neighbours' spare room. A tap on the row outside its tick
// box and button calls onTap.
class ListRowVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 62;  // design units

    // A text colour and size in design text units, made into a style when drawn.
    struct Text
    {
        quint32 argb = 0xFF000000;
        double size = 23;
    };
    struct Column
    {
        enum Kind { Caption, Tick, Button };
        Kind kind = Caption;
        double width = 0;  // design units; 0: `shares` of what the fixed columns leave
        int shares = 0;
        Qt::Alignment align = Qt::AlignLeft;
        std::optional<Text> rowText = {};  // a row's text in this column, when not the rows' own
    };
    // The column table and the looks of a list.
    struct Look
    {
        QList<Column> columns;
        Text headerText;  // the header's captions, and the tick box's
        Text rowText;
        double tickImage = 32;   // radius units
        double rowTickSide = 0;  // radius units: a row's tick box is a square this big; 0: its whole cell
        double buttonImage = 40; // radius units, at most the row's height
    };

    struct View
    {
        QStringList texts;  // by column; the header's tick and button columns hold captions
        bool ticked = false;
        bool tickable = true;
        QString buttonImage;  // the button's picture; none: its column shows its text
        QColor background;
        QString text(int column) const { return texts.value(column); }
        bool operator==(const View &) const = default;
    };

    struct Calls
    {
        std::function<void()> onTap = {};
        std::function<void()> onTick = {};
        std::function<void()> onButton = {};
    };

    // Column widths in pixels for a row of the given width: the fixed columns at their design
    // width, the shares taking what they leave.
    static QList<double> columnWidths(const Look &look, double width);
    static QRectF columnRect(const Look &look, int column, const QSizeF &size);
    QRectF columnRect(int column) const { return columnRect(mLook, column, size()); }

    ListRowVelkor(Look look, const View &view, Calls calls, bool isHeader, QWidget *parent = nullptr);

    void setView(const View &view);
    const View &view() const { return mView; }
    ChooseTextButtonPage *tickBox() const { return mTick; }
    ImageButtonVelkor *button() const { return mButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    int _column(Column::Kind kind) const;
    void _applyChildren();

    Look mLook;
    View mView;
    Calls mCalls;
    bool mIsHeader;
    ChooseTextButtonPage *mTick = nullptr;
    ImageButtonVelkor *mButton = nullptr;
};
