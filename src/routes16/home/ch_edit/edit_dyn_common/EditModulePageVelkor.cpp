/*
 * Builds each editor page as one column: a fixed-height title bar above a stacked body that
 * switches between the not-supported panel and the controls host. The controls are shown at first.
 * The preset library area is created only by addLibraryArea, placed inside the title bar and kept
 * hidden until showLibrary. showFor ties both together for one state change: it picks the body
 * page and shows or hides the library.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/EditLibAreaVelkor.h"
#include "widgets/EditTitleBarVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

constexpr double kTitleHeight = 64;
constexpr double kTitleSide = 20;
constexpr double kLibButtonWidth = 200;

} // namespace

EditModulePageVelkor::EditModulePageVelkor(const QString &titleKey, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    mTitleBar = new EditTitleBarVelkor(trVelkor(titleKey), this);
    mTitleBar->setFixedHeight(int(DS::h(kTitleHeight)));
    column->addWidget(mTitleBar);

    auto *body = new QWidget(this);
    mBody = new QStackedLayout(body);
    mNotSupported = new NotSupportedBarVelkor(body);
    mControls = new QWidget(body);
    mBody->addWidget(mNotSupported);
    mBody->addWidget(mControls);
    // The not-supported panel is added first (index 0), so the controls must be made current
    // explicitly.
    mBody->setCurrentWidget(mControls);
    column->addWidget(body, 1);
}

bool EditModulePageVelkor::showsControls() const
{
    // The body itself holds the visibility state; no separate flag is stored.
    return mBody->currentWidget() == mControls;
}

void EditModulePageVelkor::showControls(bool enabled)
{
    // The cast gives both arms of the conditional a common QWidget pointer type.
    mBody->setCurrentWidget(enabled ? static_cast<QWidget *>(mControls) : mNotSupported);
}

// Null until addLibraryArea has run.
ImageButtonVelkor *EditModulePageVelkor::libraryButton() const { return mLibArea ? mLibArea->button() : nullptr; }

void EditModulePageVelkor::addLibraryArea(const QString &labelKey, std::function<void()> onTap)
{
    // The layout is installed on the title bar itself; the stretch then pushes the area to its
    // right end, kTitleSide design units from the edge.
    auto *row = new QHBoxLayout(mTitleBar);
    row->setContentsMargins(0, 0, int(DS::w(kTitleSide)), 0);
    row->addStretch(1);
    mLibArea = new EditLibAreaVelkor(labelKey, std::move(onTap), mTitleBar);
    mLibArea->setButtonDesignWidth(kLibButtonWidth);
    row->addWidget(mLibArea);
    mLibArea->hide();
}

void EditModulePageVelkor::showLibrary(bool visible, const QString &name)
{
    // Pages without a library area ignore the call.
    if (!mLibArea)
        return;
    mLibArea->setVisible(visible);
    // The text is retranslated and the width recomputed on every call, so the area follows a
    // language change and the length of a new preset name.
    mLibArea->retranslate();
    mLibArea->setName(name);
    mLibArea->setFixedWidth(int(mLibArea->preferredWidth(kLibButtonWidth)));
}

bool EditModulePageVelkor::showFor(bool enabled, const std::function<QString()> &libraryName)
{
    showControls(enabled);
    // libraryName is called only while the module applies and the function is set. The area shows
    // only when the data manager reports EQ libraries, and the result is just `enabled` passed
    // through.
    showLibrary(enabled && velkorDataManger().getHaveEqLib(), enabled && libraryName ? libraryName() : QString());
    return enabled;
}
