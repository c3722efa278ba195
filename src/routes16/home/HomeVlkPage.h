#pragma once

#include <QPointer>
#include <QWidget>

// The page of "/homePage". For now a plain frame: the top-bar band, a separator line and the
// main page (page 6) when one has been registered with HomePagesVelkor.
class HomeVlkPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kTopBarHeight = 91.5; // design pixels

    explicit HomeVlkPage(QWidget *parent = nullptr);
    QWidget *currentPage() const { return mPage; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _layoutPage();

    QPointer<QWidget> mPage;
};
