#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>

class ChooseTextButtonPage;

// One row of a preset library list (and, with `isHeader`, the header above it): number, tick
// box, name and date, in columns of 70, 140, the rest and 250 design units. The
// texts are drawn as plain text and elided; a tap on the row outside the tick box calls onTap.
class LibItemRowVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    enum Column { Number = 0, Tick, Name, Date, ColumnCount };
    static constexpr double kRowHeight = 62;  // design units

    struct View
    {
        QString number;
        bool ticked = false;
        bool tickable = true;
        QString tickCaption;  // header only
        QString name;
        QString date;
        QColor background;
        bool operator==(const View &) const = default;
    };

    struct Calls
    {
        std::function<void()> onTap;
        std::function<void()> onTick;
    };

    static std::array<double, ColumnCount> columnWidths(double width);
    static QRectF columnRect(Column column, const QSizeF &size);

    LibItemRowVelkor(const View &view, Calls calls, bool isHeader, QWidget *parent = nullptr);

    void setView(const View &view);
    const View &view() const { return mView; }
    ChooseTextButtonPage *tickBox() const { return mTick; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    void _applyTick();

    View mView;
    Calls mCalls;
    bool mIsHeader;
    ChooseTextButtonPage *mTick = nullptr;
};
