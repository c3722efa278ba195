/*
 * Builds the frame shared by module pages: a fixed-height title row with a black bar and a
 * plain-text name, and below it a stacked body. The body holds the not-supported panel from
 * construction and the module's controls once setContent has added them. showContent decides which
 * of the two is visible; setTitle only changes the label.
 */
#include "routes16/home/ch_edit/edit_in_patch/RoutingModulePageVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/NotSupportedBarVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

RoutingModulePageVelkor::RoutingModulePageVelkor(QWidget *parent) : QWidget(parent)
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *titleRow = new QWidget(this);
    titleRow->setFixedHeight(int(DS::h(kTitleHeight)));
    auto *h = new QHBoxLayout(titleRow);
    h->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    h->setSpacing(int(DS::w(12)));
    auto *bar = new QWidget(titleRow);
    bar->setFixedSize(int(DS::w(6)), int(DS::h(28)));
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::black);
    bar->setPalette(pal);
    mTitle = new QLabel(titleRow);
    mTitle->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mTitle);
    h->addWidget(bar);
    h->addWidget(mTitle);
    h->addStretch(1);
    root->addWidget(titleRow);

    auto *bodyHost = new QWidget(this);
    // The panel is the first widget in the stack, so it is what shows until showContent picks the
    // controls.
    mBody = new QStackedLayout(bodyHost);
    mEmpty = new NotSupportedBarVelkor(bodyHost);
    mBody->addWidget(mEmpty);
    root->addWidget(bodyHost, 1);
}

// Adding to the stack reparents the widget to the body host but does not show it; a second call
// adds another widget, and mContent then points only to the newest one.
void RoutingModulePageVelkor::setContent(QWidget *content)
{
    mContent = content;
    mBody->addWidget(content);
}

void RoutingModulePageVelkor::setTitle(const QString &text) { mTitle->setText(text); }

void RoutingModulePageVelkor::showContent(bool applies)
{
    // Falls back to the panel while no content has been set, even when applies is true.
    mBody->setCurrentWidget(applies && mContent ? mContent : mEmpty);
}
