#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "routes16/home/scenesVelkor/SceneItemRowVelkor.h"
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class ImageButtonVelkor;
class PopupTitleRowVelkor;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Page 8 of the home frame: the scenes stored on the mixer, Load and Save under the list and
// Delete, New, Copy, Edit, Import and Export on the right. Its controller is permanent: it is
// taken when the page is created and stays when the page goes.
class ScenesVelkorPage : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    explicit ScenesVelkorPage(QWidget *parent = nullptr);
    ~ScenesVelkorPage() override;

    ScenesVelkorLogic *logic() const { return mLogic; }
    ImageButtonVelkor *closeButton() const;
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    ImageButtonVelkor *loadButton() const { return mLoad; }
    ImageButtonVelkor *saveButton() const { return mSave; }
    ImageButtonVelkor *rightButton(int index) const;
    SceneItemRowVelkor *header() const { return mHeader; }
    QScrollArea *scrollArea() const { return mScroll; }
    // The rows as drawn now, in list order.
    QList<SceneItemRowVelkor *> rows() const { return mRows; }

    bool onBackRequest() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    void _layout();
    SceneItemRowVelkor::View _rowView(int position) const;

    QPointer<ScenesVelkorLogic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    SceneItemRowVelkor *mHeader = nullptr;
    QScrollArea *mScroll = nullptr;
    QWidget *mRowsHost = nullptr;
    QVBoxLayout *mRowsLayout = nullptr;
    QList<SceneItemRowVelkor *> mRows;
    ImageButtonVelkor *mLoad = nullptr;
    ImageButtonVelkor *mSave = nullptr;
    std::array<ImageButtonVelkor *, 6> mRight{};
};
