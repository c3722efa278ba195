#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/copy_ch/CopyChLogic.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ChooseTextButtonPage;
class ImageButtonVelkor;
class PopupTitleRowVelkor;
class QLabel;

// Page 3 of the home frame: copy the selected channel's settings to other channels of its kind.
// The body is one redraw group, rebuilt whole at every redraw.
class CopyChPage : public QWidget
{
    Q_OBJECT
public:
    explicit CopyChPage(QWidget *parent = nullptr);
    ~CopyChPage() override;

    CopyChLogic *logic() const { return mLogic.get(); }
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }

    // What the body shows now (rebuilt at every redraw).
    QLabel *notice() const { return mNotice; }
    QLabel *sourceLine() const { return mSourceLine; }
    QLabel *optionsHeading() const { return mHeading; }
    QList<ImageButtonVelkor *> targetButtons() const;
    QList<ChooseTextButtonPage *> optionBoxes() const;
    ImageButtonVelkor *okButton() const { return mOk; }
    ImageButtonVelkor *cancelButton() const { return mCancel; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    QRectF _panelRect() const;

    LogicBindingVelkor<CopyChLogic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    QPointer<QWidget> mBody;
    QLabel *mNotice = nullptr;
    QLabel *mSourceLine = nullptr;
    QLabel *mHeading = nullptr;
    QList<ImageButtonVelkor *> mTargets;
    QList<ChooseTextButtonPage *> mOptions;
    ImageButtonVelkor *mOk = nullptr;
    ImageButtonVelkor *mCancel = nullptr;
};
