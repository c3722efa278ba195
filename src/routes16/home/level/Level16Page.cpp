#include "routes16/home/level/Level16Page.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/level/Level16BodyPainter.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

Level16Page::Level16Page(QWidget *parent) : QWidget(parent)
{
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
    mInputSwitch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    mOutputSwitch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    // One redraw group: the bars are painted from the models, the switches rebuilt.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

Level16Page::~Level16Page() = default;

double Level16Page::barValue(int ch) const
{
    if (ch >= 16 && ch <= 21)
        return mLogic->getStinLevel((ch - 16) / 2, ch % 2 == 0);
    if (ch == 22 || ch == 23)
        return mLogic->getFxLevelPro(ch - 22);
    if ((ch >= 0 && ch <= 15) || (ch >= 24 && ch <= 33))
        return mLogic->getInputLevel(ch);
    return 0;
}

QRectF Level16Page::bodyOrigin() const
{
    return QRectF(0, DS::h(PopupTitleRowVelkor::kHeight), width(),
                  std::max(0.0, height() - DS::h(PopupTitleRowVelkor::kHeight)));
}

void Level16Page::_rebuild()
{
    // Every meter frame comes here: the bars repaint from the models, and the switches and the
    // title are touched only when what they show changed (a pushed PFL/AFL, a new language).
    const QString title = trVelkor(QStringLiteral("levelMeterStr"));
    const QString shown = title + QLatin1Char('|') + trVelkor(QStringLiteral("aflStr")) + QLatin1Char('|')
        + trVelkor(QStringLiteral("pflStr")) + QLatin1Char('|') + QString::number(mLogic->getInputState())
        + QString::number(mLogic->getOutputState());
    if (shown == mShownSwitches)
        return;
    mShownSwitches = shown;
    mTitleRow->setTitle(title);
    _layout();
}

void Level16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void Level16Page::_layout()
{
    ++mSwitchLayouts;
    mTitleRow->setGeometry(QRectF(0, 0, width(), DS::h(PopupTitleRowVelkor::kHeight)).toRect());
    const QRectF origin = bodyOrigin();
    const Level16BodyPainter body(origin.size());
    auto place = [&](ImageButtonVelkor *button, bool isInput, bool afl, std::function<void(bool)> click) {
        const QRectF r = body.switchRect(isInput).translated(origin.topLeft());
        button->setText(trVelkor(afl ? QStringLiteral("aflStr") : QStringLiteral("pflStr")));
        button->setParams({.normalImage = afl ? QStringLiteral("imagesVelkor/bt_bg_nor.png")
                                              : QStringLiteral("imagesVelkor/bt_bg_green.png"),
                           .width = r.width(),
                           .height = r.height(),
                           .onClick = std::move(click)});
        button->setGeometry(r.toRect());
    };
    place(mInputSwitch, true, mLogic->getInputState(), [this](bool) { mLogic->clickInputState(); });
    place(mOutputSwitch, false, mLogic->getOutputState(), [this](bool) { mLogic->clickOutputState(); });
}

void Level16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    const QRectF origin = bodyOrigin();
    p.translate(origin.topLeft());
    Level16BodyPainter(origin.size())
        .paint(p, [this](int ch) { return barValue(ch); }, trVelkor(QStringLiteral("inStr")),
               trVelkor(QStringLiteral("outStr")));
}
