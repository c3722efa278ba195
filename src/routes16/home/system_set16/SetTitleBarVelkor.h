#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class ImageButtonVelkor;
class QLabel;

// The first row of every settings page, 62 design units high: a short vertical marker, the page
// title, the page's own extra controls (if any) and the close button at the right end.
class SetTitleBarVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 62;
    static constexpr double kMarkerWidth = 3;
    static constexpr double kMarkerHeight = 16;
    static constexpr double kClose = 50;
    static constexpr double kSide = 24;
    static constexpr double kGap = 12;

    SetTitleBarVelkor(const QString &title, std::function<void()> onClose, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setMarkerColor(QColor color);
    QColor markerColor() const { return mMarkerColor; }
    // Controls placed between the title and the close button, left to right, at their size hint
    // (or fixed size). The bar takes ownership.
    void addExtra(QWidget *widget);
    // An extra picture button of the close button's size (a page's chevrons, say).
    ImageButtonVelkor *addImageButton(const QString &image, std::function<void()> onClick);

    ImageButtonVelkor *closeButton() const { return mClose; }
    QLabel *titleLabel() const { return mTitle; }
    QRectF markerRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _layout();

    QColor mMarkerColor = Qt::black;
    QLabel *mTitle = nullptr;
    ImageButtonVelkor *mClose = nullptr;
    QList<QPointer<QWidget>> mExtras;
};
