#pragma once

#include "platformVelkor/BackGuardVelkor.h"

#include <QWidget>
#include <functional>

class SetTitleBarVelkor;

// Base view of the settings pages: the title bar on top and the frame's page switch. Close and
// back both return to the grid page (index 0); back never leaves the application's route.
// Subclasses lay their body out in layoutBody(), below the title bar.
class SetPageBaseVelkor : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    using PageSwitch = std::function<void(int index)>;
    static constexpr int kGridPage = 0;

    SetPageBaseVelkor(const QString &titleKey, PageSwitch onPageSwitchCall, QWidget *parent = nullptr);

    SetTitleBarVelkor *titleBar() const { return mTitleBar; }
    const PageSwitch &onPageSwitchCall() const { return mOnPageSwitchCall; }

    bool onBackRequest() override;
    // What the close button does: the grid page, unless a subclass leaves otherwise.
    virtual void closePage();

protected:
    // The part below the title bar, in the page's coordinates.
    QRectF bodyRect() const;
    virtual void layoutBody(const QRectF &body) { Q_UNUSED(body); }
    void relayout();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PageSwitch mOnPageSwitchCall;
    SetTitleBarVelkor *mTitleBar = nullptr;
};
