#pragma once

#include "dialogsVelkor/VelkorBoxDialog.h"

class QLabel;
class QScrollArea;

// A titled information text with one OK button that stays in place. The box is as tall as the
// text needs, from 65 % of the window's height up to the window less a margin; a text taller
// than that scrolls inside it. OK closes the dialog, then calls onOk; Escape and back() close it
// and call nothing.
class InfoOkVelkorDialogPage : public VelkorBoxDialog
{
    Q_OBJECT
public:
    InfoOkVelkorDialogPage(const QString &content, std::function<void()> onOk, const QString &title,
                           QWidget *parent);

    QLabel *titleLabel() const { return mTitle; }
    QScrollArea *contentArea() const { return mArea; }
    QWidget *okButton() const { return mOk; }

private:
    std::function<void()> mOnOk;
    QLabel *mTitle = nullptr;
    QScrollArea *mArea = nullptr;
    QWidget *mOk = nullptr;
};
