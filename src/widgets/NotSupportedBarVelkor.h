#pragma once

#include <QWidget>

// The body an editor page shows instead of its controls when its module does not apply to the
// bound channel: "The current channel does not support this function", black, centred. One
// panel for every module editor, the effects racks and the automatic gain page's empty bar.
// It draws on the parent's background and takes no taps.
class NotSupportedBarVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit NotSupportedBarVelkor(QWidget *parent = nullptr);

    static QString text();

protected:
    void paintEvent(QPaintEvent *event) override;
};
