#pragma once

#include <QWidget>

// The title row of a channel-editor module page: a short black bar and the title (black, font
// size 23) at the left. Hosts place their own controls to the right of titleEnd().
class EditTitleBarVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit EditTitleBarVelkor(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return mTitle; }
    // x just after the title text.
    double titleEnd() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mTitle;
};
