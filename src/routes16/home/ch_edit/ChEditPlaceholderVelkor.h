#pragma once

#include <QWidget>

class NotSupportedBarVelkor;

// What a page slot of the channel editor shows while no page is registered for its module: the
// module's title and the not-supported panel.
class ChEditPlaceholderVelkor : public QWidget
{
    Q_OBJECT
public:
    ChEditPlaceholderVelkor(int module, QWidget *parent = nullptr);

    int module() const { return mModule; }
    static QString moduleTitle(int module);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int mModule;
    NotSupportedBarVelkor *mBar;
};
