#include "dialogsVelkor/InfoOkVelkorDialogPage.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
// Height units of the window left clear above and below a box grown to its text.
constexpr double kWindowMargin = 20;
} // namespace

InfoOkVelkorDialogPage::InfoOkVelkorDialogPage(const QString &content, std::function<void()> onOk,
                                               const QString &title, QWidget *parent)
    : VelkorBoxDialog(QSizeF(DS::sw(0.8), DS::sh(0.65)), parent), mOnOk(std::move(onOk))
{
    mTitle = new QLabel(title, this);
    mTitle->setTextFormat(Qt::PlainText);
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setFixedHeight(int(std::round(DS::h(60))));
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mTitle);

    auto *text = new QLabel(content);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VelkorKTextStyle::preferenceVelkorTS23().applyTo(text);

    mArea = new QScrollArea(this);
    mArea->setWidget(text);
    mArea->setWidgetResizable(true);
    mArea->setFrameShape(QFrame::NoFrame);
    mArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mArea->setStyleSheet(scrollAreaStyle());

    mOk = dialogButton(QStringLiteral("iKnowStr"), true, [this] { closeThenCall(mOnOk); });
    auto *row = new QWidget(this);
    row->setFixedHeight(int(std::round(DS::h(80))));
    auto *rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(mOk, 0, Qt::AlignHCenter | Qt::AlignTop);

    column()->addWidget(mTitle);
    column()->addWidget(mArea, 1);
    column()->addWidget(row);

    // The box grows from its usual height to show the whole text where the window has the room,
    // keeping a margin of the window around it; only a text taller than that scrolls.
    const QMargins margins = column()->contentsMargins();
    const int textWidth = width() - margins.left() - margins.right();
    const double whole = mTitle->height() + text->heightForWidth(textWidth) + row->height();
    const double usual = DS::sh(0.65);
    const double most = std::max(usual, DS::sh(1.0) - 2 * DS::h(kWindowMargin));
    setBoxHeight(int(std::ceil(std::clamp(whole, usual, most))));
}
