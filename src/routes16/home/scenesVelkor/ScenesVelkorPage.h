#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "routes16/home/scenesVelkor/ScenesVelkorLogic.h"
#include "widgets/RowListVelkor.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class ImageButtonVelkor;
class PopupTitleRowVelkor;
class QLabel;
class QScrollArea;

// Page 8 of the home frame: the scenes stored on the mixer, Load and Save under the list and
// Delete, New, Copy, Edit, Import and Export on the right. Its controller is permanent: it is
// taken when the page is created and stays when the page goes.
class ScenesVelkorPage : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    // The list's columns: number, tick box, name, fade time, lock, date.
    enum Column { Number = 0, Tick, Name, Fade, Lock, Date };
    // 70, 140, 3 shares, 100, 100, 2 shares (design units), the shares taking what the fixed
    // columns leave.
    static ListRowVelkor::Look listLook();
    static QString lockImage(bool locked);

    explicit ScenesVelkorPage(QWidget *parent = nullptr);
    ~ScenesVelkorPage() override;

    ScenesVelkorLogic *logic() const { return mLogic; }
    ImageButtonVelkor *closeButton() const;
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    ImageButtonVelkor *loadButton() const { return mLoad; }
    ImageButtonVelkor *saveButton() const { return mSave; }
    ImageButtonVelkor *rightButton(int index) const;
    RowListVelkor *list() const { return mList; }
    ListRowVelkor *header() const { return mList->header(); }
    QScrollArea *scrollArea() const { return mList->scrollArea(); }
    // The rows as drawn now, in list order.
    const QList<ListRowVelkor *> &rows() const { return mList->rows(); }

    bool onBackRequest() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    void _layout();
    ListRowVelkor::View _rowView(int position) const;

    QPointer<ScenesVelkorLogic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    RowListVelkor *mList = nullptr;
    ImageButtonVelkor *mLoad = nullptr;
    ImageButtonVelkor *mSave = nullptr;
    std::array<ImageButtonVelkor *, 6> mRight{};
};
