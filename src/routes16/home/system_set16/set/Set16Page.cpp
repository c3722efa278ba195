/*
 * Builds the settings grid: one picture tile for each page kind this build has a page for, laid
 * out five to a row to the left of a version column. The column shows a heading, the four version
 * lines read from SetLogic, and two links that push the document route with a flag telling the
 * privacy policy from the user agreement. Tapping a tile hands its page number to the page-switch
 * callback. layoutBody places everything in design units, and paintEvent draws the column's rules.
 */
#include "routes16/home/system_set16/set/Set16Page.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"
#include "routes16/AppRoutesVelkor.h"
#include "routes16/home/system_set16/SystemSet16Logic.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
const QColor kRuleColor = QColor::fromRgba(0xFFB0B7BF);
const QColor kLinkColor = QColor::fromRgba(0xFF1E6FD9);

VelkorKTextStyle kLinkStyle() { return VelkorKTextStyle::blackVelkorTS19().withColor(kLinkColor); }

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // versions come from the mixer
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}
} // namespace

Set16Page::Set16Page(PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("setupStr"), std::move(onPageSwitchCall), parent)
{
    const bool isMeet = velkorDataManger().getDeviceIsMeet();
    const QStringList titles = SetLogic::itemTitles(isMeet);
    const QStringList images = SetLogic::itemImages(isMeet);
    const QList<SystemSetPagesVelkor::Kind> kinds = SystemSet16Logic::pageKinds(isMeet);
    for (int i = 0; i < titles.size(); ++i) {
        // A tile whose page is not built in is not offered; the others keep their pages.
        if (i < kinds.size() && !SystemSetPagesVelkor::hasPage(kinds.at(i)))
            continue;
        // Made without a parent and handed to the button; layoutBody finds it again through
        // tile->child().
        auto *title = plainLabel(titles.at(i), nullptr);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        ImageButtonVelkor::Params params;
        params.normalImage = images.value(i);
        params.onClick = [this, i](bool) {
            // A page built with an empty callback ignores taps.
            if (this->onPageSwitchCall())
                this->onPageSwitchCall()(i + 1);
        };
        mTiles.append(new ImageButtonVelkor(title, std::move(params), this));
    }
    mVersionTitle = plainLabel(trVelkor(QStringLiteral("versionInfoStr")), this);
    // Fixed order: device, fader, DSP, effects. On the conference model the last line is empty but
    // still takes up a line.
    const QStringList versions{mLogic->getDeviceVersionStr(), mLogic->getFadeVersionStr(), mLogic->getDspVersionStr(),
                               mLogic->getEffectsVersionStr()};
    for (const QString &text : versions)
        mVersions.append(plainLabel(text, this));
    // The documents open on top of the home frame; their back button returns here.
    const auto documentButton = [this](const char *key, bool agreement) {
        ImageButtonVelkor::Params params;
        params.onClick = [this, agreement](bool) {
            // If there is no navigator above the page, the tap does nothing.
            if (NavigatorVelkor *navigator = NavigatorVelkor::of(this))
                navigator->pushNamed(AppRoutesVelkor::kPrivacy, agreement);
        };
        return new ImageButtonVelkor(trVelkor(QString::fromLatin1(key)), kLinkStyle(), std::move(params), this);
    };
    // The flag is the route's argument: false opens the privacy policy, true the user agreement.
    mPrivacy = documentButton("prPoStr", false);
    mAgreement = documentButton("userAgreeStr", true);
    relayout();
}

QStringList Set16Page::versionTexts() const
{
    QStringList out;
    for (const QLabel *label : mVersions)
        out.append(label->text());
    return out;
}

// Closing the grid goes through the shared popup-close handler, not through the page switch.
void Set16Page::closePage() { PopupCloseVelkor::clickCloseBt(); }

QRectF Set16Page::_versionColumn() const
{
    const QRectF body = bodyRect();
    const double vw = DS::w(kVersionWidth);
    // The column is kVersionWidth wide at the body's right edge and as tall as the body; the tile
    // grid gets everything to its left.
    return QRectF(body.right() - vw, body.top(), vw, body.height());
}

void Set16Page::layoutBody(const QRectF &body)
{
    const QRectF column = _versionColumn();
    const double gridW = column.left() - body.left();
    const double tw = DS::w(kTileWidth), th = DS::h(kTileHeight);
    const double cellW = gridW / kColumns;
    const double rowGap = DS::h(40);
    const double top = body.top() + DS::h(kVersionTop);
    const auto titleStyle = VelkorKTextStyle::blackVelkorTS19();
    for (int i = 0; i < mTiles.size(); ++i) {
        ImageButtonVelkor *tile = mTiles.at(i);
        auto params = tile->params();
        params.width = tw;
        params.height = th;
        tile->setParams(std::move(params));
        // Grid position comes from the tile's place in mTiles. The eighth tile (i = 7) goes to row
        // 1, column 2, centred in a cell of width gridW / 5.
        const int row = i / kColumns, col = i % kColumns;
        tile->setGeometry(QRectF(body.left() + col * cellW + (cellW - tw) / 2, top + row * (th + rowGap), tw, th).toRect());
        // The title's centre stands a fixed distance below the tile's centre.
        if (auto *title = qobject_cast<QLabel *>(tile->child())) {
            titleStyle.applyTo(title);
            const double lineH = QFontMetricsF(title->font()).height();
            // At scale 1 with a 20-pixel line, the label is 2 × 30 + 20 = 80 tall.
            title->setFixedSize(QSizeF(tw, 2 * DS::h(kTitleBelowCentre) + lineH).toSize());
        }
    }

    VelkorKTextStyle::greyVelkorTS23().applyTo(mVersionTitle);
    const double headTop = column.top() + DS::h(kVersionTop);
    const double headH = DS::h(kVersionTitleHeight);
    mVersionTitle->setGeometry(QRectF(column.left(), headTop, column.width(), headH).toRect());
    // The four lines stand centred in what is left of the column.
    const auto style = VelkorKTextStyle::blackVelkorTS23();
    const double restTop = headTop + headH;
    // Each version line is 1.6 font heights tall.
    const double lineH = QFontMetricsF(style.font()).height() * 1.6;
    // The two document entries take the column's foot; the versions stand centred above them.
    const double linkH = DS::h(kDocumentLineHeight);
    const double linksTop = column.bottom() - DS::h(kDocumentBottom) - 2 * linkH;
    // At scale 1 in a column 600 tall: the heading ends at 116, the links start at 600 − 24 − 112
    // = 464, and four lines of 32 start at 116 + (348 − 128) / 2 = 226.
    double y = restTop + (linksTop - restTop - lineH * mVersions.size()) / 2;
    for (QLabel *label : mVersions) {
        style.applyTo(label);
        label->setGeometry(QRectF(column.left(), y, column.width(), lineH).toRect());
        y += lineH;
    }
    // The links are inset 24 on each side and stacked directly, privacy above agreement.
    const double linkW = column.width() - 2 * DS::w(24);
    mPrivacy->setGeometry(QRectF(column.left() + DS::w(24), linksTop, linkW, linkH).toRect());
    mAgreement->setGeometry(QRectF(column.left() + DS::w(24), linksTop + linkH, linkW, linkH).toRect());
}

void Set16Page::paintEvent(QPaintEvent *event)
{
    SetPageBaseVelkor::paintEvent(event);
    QPainter p(this);
    const QRectF column = _versionColumn();
    // A one-pixel rule along the column's left edge divides it from the grid.
    p.fillRect(QRectF(column.left(), column.top(), 1, column.height()), kRuleColor);
    const double headTop = column.top() + DS::h(kVersionTop);
    const double inset = DS::w(24);
    // Two rules, inset 24, frame the version heading: one on its top edge and one on its last
    // pixel row.
    p.fillRect(QRectF(column.left() + inset, headTop, column.width() - 2 * inset, 1), kRuleColor);
    p.fillRect(QRectF(column.left() + inset, headTop + DS::h(kVersionTitleHeight) - 1, column.width() - 2 * inset, 1),
               kRuleColor);
}
