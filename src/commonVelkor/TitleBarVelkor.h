#pragma once

#include <QAbstractButton>
#include <QWidget>

// A page's title bar: a back button at the left and the title centred, as plain text.
class TitleBarVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 80.0; // design pixels

    explicit TitleBarVelkor(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return mTitle; }
    QAbstractButton *backButton() const { return mBack; }

    QSize sizeHint() const override;

signals:
    void backClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString mTitle;
    QAbstractButton *mBack = nullptr;
};
