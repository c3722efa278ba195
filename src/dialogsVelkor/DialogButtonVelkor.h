#pragma once

#include <QWidget>
#include <functional>

// Cancel / confirm button of the dialogs: its picture stretched to the button, the text centred
// on it, half opacity while pressed; a release after a press clicks.
class DialogButtonVelkor : public QWidget
{
    Q_OBJECT
public:
    DialogButtonVelkor(const QString &text, bool confirm, std::function<void()> onClick, QWidget *parent);

    QString text() const { return mText; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString mText;
    QString mPicture;
    std::function<void()> mOnClick;
    bool mPressed = false;
};
