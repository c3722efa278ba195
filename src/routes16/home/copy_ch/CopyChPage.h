#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/copy_ch/CopyChLogic.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class ChooseTextButtonPage;
class ImageButtonVelkor;
class PopupTitleRowVelkor;
class QLabel;

// Page 3 of the home frame: copy the selected channel's settings to other channels of its kind.
// The body is one redraw group; a redraw updates its widgets in place and hides the ones the
// selection does not use.
class CopyChPage : public QWidget
{
    Q_OBJECT
public:
    explicit CopyChPage(QWidget *parent = nullptr);
    ~CopyChPage() override;

    CopyChLogic *logic() const { return mLogic.get(); }
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }

    // What the body shows now; nullptr for a part the present selection leaves out.
    QLabel *notice() const;
    QLabel *sourceLine() const;
    QLabel *optionsHeading() const;
    QList<ImageButtonVelkor *> targetButtons() const;
    QList<ChooseTextButtonPage *> optionBoxes() const;
    ImageButtonVelkor *okButton() const;
    ImageButtonVelkor *cancelButton() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    // Shows the first count target buttons from y on (more are made when needed); returns the y
    // below them.
    double _showTargets(int count, double y);
    void _showOptions(const QStringList &names, double y);
    QRectF _panelRect() const;

    LogicBindingVelkor<CopyChLogic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    QWidget *mBody = nullptr;
    QLabel *mNotice = nullptr;
    QLabel *mSourceLine = nullptr;
    QLabel *mHeading = nullptr;
    QList<ImageButtonVelkor *> mTargets;
    QList<ChooseTextButtonPage *> mOptions;
    int mTargetCount = 0;
    int mOptionCount = 0;
    ImageButtonVelkor *mOk = nullptr;
    ImageButtonVelkor *mCancel = nullptr;
};
