#pragma once

#include <QWidget>
#include <functional>

class EditLibAreaVelkor;
class EditTitleBarVelkor;
class ImageButtonVelkor;
class NotSupportedBarVelkor;
class QStackedLayout;

// Frame of the label, dynamics and delay editor pages: the editors' title bar (a short black
// mark and the module's title, with the preset library area at its right end) over the body, which is either the page's
// controls or, while the module does not apply to the bound channel, the not-supported panel.
class EditModulePageVelkor : public QWidget
{
    Q_OBJECT
public:
    EditModulePageVelkor(const QString &titleKey, QWidget *parent = nullptr);

    EditTitleBarVelkor *titleBar() const { return mTitleBar; }
    NotSupportedBarVelkor *notSupportedBar() const { return mNotSupported; }
    QWidget *controls() const { return mControls; }
    bool showsControls() const;

    // The preset library area at the right of the title row: "<label>" and a button with the
    // current preset's name. Hidden until showLibrary.
    ImageButtonVelkor *libraryButton() const;
    EditLibAreaVelkor *libraryArea() const { return mLibArea; }

protected:
    // The widget the page builds its controls into.
    QWidget *controlsHost() const { return mControls; }
    void showControls(bool enabled);
    void addLibraryArea(const QString &labelKey, std::function<void()> onTap);
    void showLibrary(bool visible, const QString &name);
    // Controls or the not-supported panel, and the library area while the module applies and
    // the mixer has preset libraries. Returns whether the controls are shown.
    bool showFor(bool enabled, const std::function<QString()> &libraryName);

private:
    EditTitleBarVelkor *mTitleBar = nullptr;
    QStackedLayout *mBody = nullptr;
    NotSupportedBarVelkor *mNotSupported = nullptr;
    QWidget *mControls = nullptr;
    EditLibAreaVelkor *mLibArea = nullptr;
};
