#pragma once

#include <QDialog>
#include <QSizeF>

#include <functional>

class QVBoxLayout;
class QWidget;

// Frame shared by the confirmation, information and text input dialogs: a frameless dialog
// drawn as a rounded box (fill 0xFFE1E8EE, 1 px border 0xFF9BB2C2) centred over the window of
// its parent. Hosts call open(): the dialog is window-modal without a nested event loop, so the
// link keeps running while it is shown. It deletes itself once closed. Escape or back() closes
// it and calls nothing.
class VelkorBoxDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr QRgb kFill = 0xFFE1E8EE;
    static constexpr QRgb kBorder = 0xFF9BB2C2;

    // A back request from the host: close, call nothing.
    void back() { reject(); }

    // A scrolling area that lets the box show through, with the lists' scroll bar.
    static QString scrollAreaStyle();

    // Where the box goes: centred over the parent's window (or the primary screen).
    QRect centredGeometry() const;

protected:
    // boxSize in logical pixels (already scaled).
    VelkorBoxDialog(QSizeF boxSize, QWidget *parent);

    QVBoxLayout *column() const { return mColumn; }
    // A new height for the box (logical pixels), its rounded outline following.
    void setBoxHeight(int height);

    // The dialogs' image button: 180 x 60 design units, translated text in black at 23 units on
    // the cancel or confirm picture, half opacity while pressed.
    QWidget *dialogButton(const QString &textKey, bool confirm, std::function<void()> onClick);
    // A row `height` high holding the given buttons spaced evenly, centred vertically.
    QWidget *evenButtonRow(double height, const QList<QWidget *> &buttons);

    // Closes first, then calls (on the next turn of the event loop): a host that opens another
    // dialog from its callback finds this one gone.
    void closeThenCall(const std::function<void()> &call);

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *mColumn = nullptr;
};
