#pragma once

#include <QWidget>

class QLabel;

// The title row of a module page of the channel editor: a short black bar and the page's name.
class EditPageTitleVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 64;  // design units

    explicit EditPageTitleVelkor(QWidget *parent = nullptr);
    void setText(const QString &text);
    QLabel *label() const { return mLabel; }

private:
    QLabel *mLabel = nullptr;
};
