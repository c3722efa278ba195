#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class ChooseTextButtonPage;
class ImageButtonVelkor;

// One row of the scene list (and, with `isHeader`, the header above it): number, tick box, name,
// fade time, lock, date, in fixed and shared column widths. The row draws its texts itself,
// elided and always as plain text; a tap on the row outside the tick box and the lock cell calls
// onTap.
class SceneItemRowVelkor : public QWidget
{
    Q_OBJECT
public:
    enum Column { Number = 0, Tick, Name, Fade, Lock, Date, ColumnCount };
    static constexpr double kRowHeight = 62;  // design units

    struct View
    {
        QString number;
        bool ticked = false;
        QString tickCaption;  // header only
        QString name;
        QString fade;
        bool locked = false;
        bool showLock = true;  // the header has a text instead of the picture
        QString lockText;
        QString date;
        QColor background;
        bool operator==(const View &) const = default;
    };

    struct Calls
    {
        std::function<void()> onTap;
        std::function<void()> onTick;
        std::function<void()> onLock;
    };

    // Column widths in pixels for a row of the given width: 70, 140, 3 shares, 100, 100,
    // 2 shares (design units), the shares taking what the fixed columns leave.
    static std::array<double, ColumnCount> columnWidths(double width);
    static QRectF columnRect(Column column, const QSizeF &size);

    SceneItemRowVelkor(const View &view, Calls calls, bool isHeader, QWidget *parent = nullptr);

    void setView(const View &view);
    const View &view() const { return mView; }
    ChooseTextButtonPage *tickBox() const { return mTick; }
    ImageButtonVelkor *lockButton() const { return mLock; }

    static QString lockImage(bool locked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void _applyChildren();

    View mView;
    Calls mCalls;
    bool mIsHeader;
    bool mPressed = false;
    ChooseTextButtonPage *mTick = nullptr;
    ImageButtonVelkor *mLock = nullptr;
};
