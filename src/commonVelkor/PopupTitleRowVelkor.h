#pragma once

#include <QWidget>
#include <functional>

class ImageButtonVelkor;
class QLabel;

// The title row of a pop-up console screen: a short black mark, the title and, at the right
// end, the close button. Sizes follow the design scaling at every layout.
class PopupTitleRowVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 80;  // design units

    PopupTitleRowVelkor(std::function<void()> onClose, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    ImageButtonVelkor *closeButton() const { return mClose; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _layout();
    QRectF _markRect() const;

    QLabel *mTitle = nullptr;
    ImageButtonVelkor *mClose = nullptr;
    std::function<void()> mOnClose;
};
