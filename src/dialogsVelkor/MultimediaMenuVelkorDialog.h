#pragma once

#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

// The USB player's play-mode menu: four rows (single, order, random, repeat list), each an icon
// and its text, standing above the play-mode button. A tap on row i calls the callback with i
// and then closes; a tap outside or back() closes without a choice. It deletes itself once
// closed. The current mode is not marked here: the button's picture shows it.
class MultimediaMenuVelkorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 4;
    static constexpr double kAnchorGap = 75; // radius units between the anchor and the menu

    struct Row
    {
        QString icon;
        QString textKey;
    };
    static const Row &row(int index);

    // width and height in logical pixels; anchor in the parent window's coordinates (the
    // play-mode button's bottom-left corner, one pixel to the left).
    MultimediaMenuVelkorDialog(double width, double height, QPointF anchor, std::function<void(int)> onSelect,
                               QWidget *parent);

    // Where the menu stands for an anchor, in window coordinates: centred about the button and
    // above it.
    static QRectF menuRect(double width, double height, QPointF anchor);
    // Row i inside the menu: the rows share the height equally.
    QRectF rowRect(int index) const;
    int rowAt(const QPointF &pos) const;

    // A tap on row i: the callback, then close.
    void selectRow(int index);
    void back() { reject(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF mRect;
    std::function<void(int)> mOnSelect;
    int mPressed = -1;
};
