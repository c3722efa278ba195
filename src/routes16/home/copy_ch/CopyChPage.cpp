/*
 * Lays out the copy screen under a title row. A rounded panel holds either a notice alone or, for
 * a copyable source, the source line, an eight-column grid of target buttons, an optional row of
 * extra-parameter boxes and OK/Cancel centred at the bottom. _rebuild runs at construction, on
 * resize and on each logic update. It reads the logic again, sets texts, images and geometry, and
 * hides whatever the state leaves out. Taps go straight to the logic, whose update then triggers
 * the rebuild.
 */
#include "routes16/home/copy_ch/CopyChPage.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

#include <algorithm>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Design geometry of the body.
constexpr double kSide = 40;
constexpr double kPanelTop = 10;
constexpr double kBottom = 20;
constexpr double kPad = 30;
constexpr double kLineHeight = 50;
// Targets per row; for example, sixteen channels make two rows and three stereo inputs make one.
constexpr int kColumns = 8;
constexpr double kTargetWidth = 128;
constexpr double kTargetHeight = 64;
constexpr double kTargetGap = 16;
constexpr double kSectionGap = 30;
constexpr double kOptionWidth = 250;
constexpr double kOptionHeight = 50;
constexpr double kTick = 34;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 64;
constexpr double kButtonGap = 60;
constexpr double kRadius = 10;
} // namespace

CopyChPage::CopyChPage(QWidget *parent) : QWidget(parent)
{
    // The title row's close button closes the popup the same way Cancel does.
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
    // The body's widgets are made once and updated in place at each redraw, so a redraw never
    // takes away the control under a press in progress.
    mBody = new QWidget(this);
    const auto label = [this] {
        auto *l = new QLabel(mBody);
        // Plain text, so channel names are never read as rich-text markup.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    mNotice = label();
    mNotice->setAlignment(Qt::AlignCenter);
    mNotice->setWordWrap(true);
    mSourceLine = label();
    mHeading = label();
    mOk = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(),
                                {.normalImage = QStringLiteral("imagesVelkor/confirm_bg.png"),
                                 .onClick = [this](bool) { mLogic->clickConfirm(); }},
                                mBody);
    mCancel = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(),
                                    {.normalImage = QStringLiteral("imagesVelkor/connect_bg.png"),
                                     .onClick = [this](bool) { mLogic->clickCloseBt(); }},
                                    mBody);
    // Each logic update redraws the body, and the direct call fills it before any update arrives.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

CopyChPage::~CopyChPage() = default;

namespace {
// The widget when it shows, nothing when this redraw left it out.
template <class W>
W *shown(W *w)
{
    // Checks the widget's own hidden flag, which _rebuild sets, not whether an ancestor is hidden.
    return w && !w->isHidden() ? w : nullptr;
}
} // namespace

QLabel *CopyChPage::notice() const { return shown(mNotice); }
QLabel *CopyChPage::sourceLine() const { return shown(mSourceLine); }
QLabel *CopyChPage::optionsHeading() const { return shown(mHeading); }
ImageButtonVelkor *CopyChPage::okButton() const { return shown(mOk); }
ImageButtonVelkor *CopyChPage::cancelButton() const { return shown(mCancel); }

QList<ImageButtonVelkor *> CopyChPage::targetButtons() const
{
    // Buttons past mTargetCount are kept, hidden, for later redraws, so only the leading ones
    // count as shown.
    return mTargets.mid(0, mTargetCount);
}

QList<ChooseTextButtonPage *> CopyChPage::optionBoxes() const
{
    return mOptions.mid(0, mOptionCount);
}

QRectF CopyChPage::_panelRect() const
{
    // The panel starts below the title row, and on a small page its size shrinks to zero rather
    // than going negative.
    const double top = DS::h(PopupTitleRowVelkor::kHeight + kPanelTop);
    return QRectF(DS::w(kSide), top, std::max(0.0, width() - 2 * DS::w(kSide)),
                  std::max(0.0, height() - top - DS::h(kBottom)));
}

void CopyChPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // All geometry depends on the page size, so a resize lays everything out again.
    _rebuild();
}

void CopyChPage::_rebuild()
{
    mTitleRow->setTitle(trVelkor(QStringLiteral("channelCopyStr")));
    mTitleRow->setGeometry(QRectF(0, 0, width(), DS::h(PopupTitleRowVelkor::kHeight)).toRect());

    const QRectF panel = _panelRect();
    mBody->setGeometry(panel.toRect());
    mBody->show();
    const double W = panel.width(), H = panel.height();
    const bool copy = mLogic->isCopy();

    mNotice->setVisible(!copy);
    for (QWidget *w : std::initializer_list<QWidget *>{mSourceLine, mOk, mCancel})
        w->setVisible(copy);
    // Without a copyable source only the notice fills the body; zero counts and an empty name list
    // hide every target and option box.
    if (!copy) {
        mNotice->setText(trVelkor(QStringLiteral("noEnableFunStr")));
        VelkorKTextStyle::blackVelkorTS23().applyTo(mNotice);
        mNotice->setGeometry(QRectF(0, 0, W, H).toRect());
        _showTargets(0, 0);
        _showOptions({}, 0);
        mHeading->hide();
        return;
    }

    const double pad = DS::w(kPad);
    double y = DS::h(kPad) / 2;
    // Reads as the translated copy word, the source name, the translated to word and a full-width
    // colon.
    mSourceLine->setText(trVelkor(QStringLiteral("copyStr")) + QLatin1Char(' ') + mLogic->getCopySourceTitle() +
                         QLatin1Char(' ') + trVelkor(QStringLiteral("toStr")) + QStringLiteral("："));
    VelkorKTextStyle::make(0xFF23272E, 26).applyTo(mSourceLine);
    mSourceLine->setGeometry(QRectF(pad, y, W - 2 * pad, DS::h(kLineHeight)).toRect());
    y += DS::h(kLineHeight) + DS::h(kTargetGap);

    // Continues from the y below the target grid and its section gap, which is where the options
    // start.
    y = _showTargets(int(mLogic->dItemData().size()), y);

    const QStringList names = mLogic->getFunName();
    // An empty option set (FX) hides the heading, and _showOptions then shows no boxes.
    mHeading->setVisible(!names.isEmpty());
    if (!names.isEmpty()) {
        mHeading->setText(trVelkor(QStringLiteral("extendParamStr")));
        VelkorKTextStyle::greyVelkorTS23().applyTo(mHeading);
        mHeading->setGeometry(QRectF(pad, y, W - 2 * pad, DS::h(kLineHeight)).toRect());
        y += DS::h(kLineHeight);
    }
    _showOptions(names, y);

    const double bw = DS::w(kButtonWidth), bh = DS::h(kButtonHeight);
    // The buttons sit just above the panel's bottom padding, however tall the grid above them is.
    const double by = H - DS::h(kPad) - bh;
    // Centres the pair with kButtonGap between them; for example, W 1000, bw 180 and gap 60 give
    // bx (1000 - 360 - 60) / 2 = 290.
    const double bx = (W - 2 * bw - DS::w(kButtonGap)) / 2;
    const auto placeButton = [&](ImageButtonVelkor *b, const char *key, double x) {
        // Starts from the button's current params, so its image and click handler are kept.
        ImageButtonVelkor::Params params = b->params();
        params.width = bw;
        params.height = bh;
        b->setParams(std::move(params));
        b->setText(trVelkor(QString::fromLatin1(key)));
        b->setGeometry(QRectF(x, by, bw, bh).toRect());
    };
    placeButton(mOk, "okStr", bx);
    placeButton(mCancel, "cancelStr", bx + bw + DS::w(kButtonGap));
}

double CopyChPage::_showTargets(int count, double y)
{
    const auto &items = mLogic->dItemData();
    // Never shows more buttons than the logic has items.
    count = std::min(count, int(items.size()));
    const double pad = DS::w(kPad);
    const double tw = DS::w(kTargetWidth), th = DS::h(kTargetHeight);
    const double gx = DS::w(kTargetGap), gy = DS::h(kTargetGap);
    // Buttons are only ever added; each captures its index, and clickItem maps that index to an id
    // when tapped.
    while (mTargets.size() < count) {
        const int i = int(mTargets.size());
        mTargets.append(new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(),
                                              {.onClick = [this, i](bool) { mLogic->clickItem(i); }}, mBody));
    }
    for (int i = 0; i < mTargets.size(); ++i) {
        ImageButtonVelkor *button = mTargets.at(i);
        button->setVisible(i < count);
        if (i >= count)
            continue;
        // The source's own button also shows ticked, because the selection list starts with it.
        const bool ticked = mLogic->selectList().contains(items.at(i).second);
        ImageButtonVelkor::Params params = button->params();
        params.normalImage =
            ticked ? QStringLiteral("imagesVelkor/bt_sel_bg.png") : QStringLiteral("imagesVelkor/bt_nor_bg.png");
        params.width = tw;
        params.height = th;
        button->setParams(std::move(params));
        button->setText(items.at(i).first);
        // Row-major grid: for example, item 9 goes to column 1 of row 1.
        button->setGeometry(QRectF(pad + (i % kColumns) * (tw + gx), y + (i / kColumns) * (th + gy), tw, th).toRect());
    }
    mTargetCount = count;
    const int rows = (count + kColumns - 1) / kColumns;
    // For example, 16 items make 2 rows, giving y + 2·th + gy + the section gap; zero items add
    // only the section gap.
    return y + rows * th + std::max(0, rows - 1) * gy + DS::h(kSectionGap);
}

void CopyChPage::_showOptions(const QStringList &names, double y)
{
    const double pad = DS::w(kPad);
    // Boxes are only ever added, like the target buttons; surplus ones are hidden.
    while (mOptions.size() < names.size()) {
        const int i = int(mOptions.size());
        mOptions.append(new ChooseTextButtonPage({.onTap = [this, i] { mLogic->clickFun(i); }}, mBody));
    }
    for (int i = 0; i < mOptions.size(); ++i) {
        ChooseTextButtonPage *box = mOptions.at(i);
        box->setVisible(i < names.size());
        if (i >= names.size())
            continue;
        ChooseTextButtonPage::Params params = box->params();
        params.width = DS::w(kOptionWidth);
        params.height = DS::h(kOptionHeight);
        params.imageHeight = params.imageWidth = DS::r(kTick);
        params.text = names.at(i);
        params.isSelect = mLogic->getFunState(i);
        params.textStyle = VelkorKTextStyle::blackVelkorTS23();
        box->setParams(std::move(params));
        // Boxes sit side by side on one row, each kOptionWidth wide, with no gap between them.
        box->setGeometry(QRectF(pad + i * DS::w(kOptionWidth), y, DS::w(kOptionWidth), DS::h(kOptionHeight)).toRect());
    }
    mOptionCount = int(names.size());
}

void CopyChPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Fills the whole page with the background, then draws the rounded panel in the same rectangle
    // the body widget gets.
    p.fillRect(rect(), VelkorKColor::funBgColor());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFF4F6F8));
    p.drawRoundedRect(_panelRect(), DS::r(kRadius), DS::r(kRadius));
}
