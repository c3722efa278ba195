#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditElidedLabelVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

constexpr double kTitleHeight = 64;

} // namespace

EditModulePageVelkor::EditModulePageVelkor(const QString &titleKey, QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = new QWidget(this);
    title->setFixedHeight(int(DS::h(kTitleHeight)));
    mTitleRow = new QHBoxLayout(title);
    mTitleRow->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    mTitleRow->setSpacing(int(DS::w(10)));
    auto *mark = new QWidget(title);
    mark->setFixedSize(int(DS::w(5)), int(DS::h(26)));
    mark->setAutoFillBackground(true);
    QPalette pal = mark->palette();
    pal.setColor(QPalette::Window, Qt::black);
    mark->setPalette(pal);
    mTitle = new QLabel(trVelkor(titleKey), title);
    mTitle->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mTitle);
    mTitleRow->addWidget(mark);
    mTitleRow->addWidget(mTitle);
    mTitleRow->addStretch(1);
    column->addWidget(title);

    auto *body = new QWidget(this);
    mBody = new QStackedLayout(body);
    mNotSupported = new NotSupportedBarVelkor(body);
    mControls = new QWidget(body);
    mBody->addWidget(mNotSupported);
    mBody->addWidget(mControls);
    mBody->setCurrentWidget(mControls);
    column->addWidget(body, 1);
}

bool EditModulePageVelkor::showsControls() const
{
    return mBody->currentWidget() == mControls;
}

void EditModulePageVelkor::showControls(bool enabled)
{
    mBody->setCurrentWidget(enabled ? static_cast<QWidget *>(mControls) : mNotSupported);
}

void EditModulePageVelkor::addLibraryArea(const QString &labelKey, std::function<void()> onTap)
{
    mLibArea = new QWidget(this);
    auto *row = new QHBoxLayout(mLibArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(DS::w(6)));
    auto *label = new QLabel(trVelkor(labelKey), mLibArea);
    label->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS19().applyTo(label);

    auto *inner = new QWidget;
    auto *innerRow = new QHBoxLayout(inner);
    innerRow->setContentsMargins(int(DS::w(14)), 0, int(DS::w(8)), 0);
    innerRow->setSpacing(int(DS::w(4)));
    auto *name = new EditElidedLabelVelkor(inner);
    VelkorKTextStyle::blackVelkorTS19().applyTo(name);
    mLibName = name;
    auto *arrow = new QLabel(QStringLiteral("▾"), inner);
    VelkorKTextStyle::blackVelkorTS23().applyTo(arrow);
    innerRow->addWidget(name, 1);
    innerRow->addWidget(arrow);

    mLibButton = new ImageButtonVelkor(inner,
                                       {.normalImage = QStringLiteral("imagesVelkor/fx_name_bg.png"),
                                        .width = DS::w(200),
                                        .height = DS::h(55),
                                        .onClick = [onTap = std::move(onTap)](bool) {
                                            if (onTap)
                                                onTap();
                                        }},
                                       mLibArea);
    mLibButton->setFixedSize(int(DS::w(200)), int(DS::h(55)));
    row->addWidget(label);
    row->addWidget(mLibButton);
    mTitleRow->addWidget(mLibArea);
    mLibArea->hide();
}

void EditModulePageVelkor::showLibrary(bool visible, const QString &name)
{
    if (!mLibArea)
        return;
    mLibArea->setVisible(visible);
    mLibName->setText(name);
}

bool EditModulePageVelkor::showFor(bool enabled, const std::function<QString()> &libraryName)
{
    showControls(enabled);
    showLibrary(enabled && velkorDataManger().getHaveEqLib(), enabled && libraryName ? libraryName() : QString());
    return enabled;
}
