/*
 * Builds the key-in picker as a fixed-size popup grid of tappable cells sized to fit the panel,
 * places it beside its opener when shown, and paints its rounded box. A tap stores the marked
 * index, hands it to the callback and then, if the page still exists, asks the controller to
 * update. That update reaches _rebuildCells through the binding made in the constructor, which
 * gives every cell its marked or plain decoration again.
 */
#include "dialogsVelkor/signal_choose/SignalChooseVelkorPage.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "dialogsVelkor/VelkorBoxDialog.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/RoundedWindowVelkor.h"
#include "widgets/InkCustomWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {

constexpr double kPanelWidth = 720;
constexpr double kPanelHeight = 400;
constexpr double kPadH = 24;
constexpr double kPadV = 8;
constexpr double kSpacing = 4;
constexpr double kRadius = 12;
constexpr double kOpenerGap = 8;
// Width over height of a cell; the height falls below width / 1.5 only when the rows would not fit
// the panel.
constexpr double kCellAspect = 1.5;
constexpr QRgb kCellGrey = 0xFFCBD1D6;

// The marked cell is white with a black border; every other cell is grey with a white border.
BoxDecorationVelkor cellDecoration(bool marked)
{
    return {.color = marked ? QColor(Qt::white) : QColor::fromRgba(kCellGrey),
            .radius = DS::r(6),
            .borderColor = marked ? QColor(Qt::black) : QColor(Qt::white),
            .borderWidth = 1};
}

} // namespace

SignalChooseVelkorPage::SignalChooseVelkorPage(int mChooseIndex, QStringList mTitleList,
                                               std::function<void(int)> mCallBack, QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), mChooseIndex(mChooseIndex),
      mTitleList(std::move(mTitleList)), mCallBack(std::move(mCallBack))
{
    RoundedWindowVelkor::prepare(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The scaled size is rounded to whole pixels, and the rounded outline is shaped after the size
    // is fixed.
    const QSize panel(int(std::round(DS::w(kPanelWidth))), int(std::round(DS::h(kPanelHeight))));
    setFixedSize(panel);
    RoundedWindowVelkor::shape(this, DS::r(kRadius));

    // Rounds up: the 25 key-in titles make (25 + 5) / 6 = 5 rows.
    const int rows = int((this->mTitleList.size() + kColumns - 1) / kColumns);
    // Panel width less both side paddings and five gaps, shared by six cells. At design scale:
    // (720 - 48 - 20) / 6 ≈ 108.7.
    const double cellWidth = (DS::w(kPanelWidth) - 2 * DS::w(kPadH) - (kColumns - 1) * DS::w(kSpacing)) / kColumns;
    // With no titles, rows is 0 and the height is 0 rather than a division by zero. At design
    // scale, 5 rows give (400 - 16 - 16) / 5 = 73.6.
    const double fitHeight = rows > 0 ? (DS::h(kPanelHeight) - 2 * DS::h(kPadV) - (rows - 1) * DS::h(kSpacing)) / rows : 0;
    // At design scale, min(108.7 / 1.5 ≈ 72.4, 73.6) = 72.4, so the aspect decides unless rows
    // would overflow.
    const double cellHeight = std::min(cellWidth / kCellAspect, fitHeight);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(int(DS::w(kPadH)), int(DS::h(kPadV)), int(DS::w(kPadH)), int(DS::h(kPadV)));
    grid->setHorizontalSpacing(int(DS::w(kSpacing)));
    grid->setVerticalSpacing(int(DS::h(kSpacing)));
    for (int i = 0; i < this->mTitleList.size(); ++i) {
        auto *label = new QLabel(this->mTitleList.at(i));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        VelkorKTextStyle::make(0xFF000000, 19).applyTo(label);
        auto *cell = new InkCustomWidget(label,
                                         {.width = cellWidth,
                                          .height = cellHeight,
                                          .onTap = [this, i] { chooseCell(i); },
                                          .decoration = cellDecoration(i == this->mChooseIndex)},
                                         this);
        // Each cell keeps its fixed size at the top-left of its grid slot.
        grid->addWidget(cell, i / kColumns, i % kColumns, Qt::AlignLeft | Qt::AlignTop);
        mCells.append(cell);
    }
    // A stretch row and column past the last take the spare space, so the cells stay packed at the
    // top left.
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(kColumns, 1);
    // Registers _rebuildCells as this page's redraw, which the update() requested in chooseCell
    // triggers.
    mLogic->bindRegion(QString(), this, [this] { _rebuildCells(); });
}

SignalChooseVelkorPage::~SignalChooseVelkorPage() = default;

SignalChooseVelkorPage *SignalChooseVelkorPage::openKeyIn(QWidget *context, int cell, std::function<void(int)> onPick)
{
    // The callback is set after construction because it needs the picker's own pointer.
    auto *picker = new SignalChooseVelkorPage(cell, ChTitleVelkor::KEY_IN(), {}, context);
    QPointer<SignalChooseVelkorPage> guard(picker);
    // onPick may itself close the picker, deleting it, so the close goes through the guard.
    picker->mCallBack = [guard, onPick = std::move(onPick)](int n) {
        if (onPick)
            onPick(n);
        if (guard)
            guard->close();
    };
    picker->open();
    return picker;
}

QRect SignalChooseVelkorPage::panelGeometry() const
{
    // Without an opener the box stays at its own size at the origin.
    QRect box(QPoint(0, 0), size());
    const QWidget *opener = parentWidget();
    if (!opener)
        return box;
    const QWidget *w = opener->window();
    const QRect window(w->mapToGlobal(QPoint(0, 0)), w->size());
    box.moveCenter(window.center());
    // When the opener is the window itself, centring is enough.
    if (opener == w)
        return box;
    // The control that opened the picker stays in sight: the panel goes below it, or above it
    // where the window has no room below.
    const QRect control(opener->mapToGlobal(QPoint(0, 0)), opener->size());
    const int gap = int(std::round(DS::h(kOpenerGap)));
    // The control's area grows by the gap above and below; a centred box clear of that stays
    // centred.
    if (!box.intersects(control.adjusted(0, -gap, 0, gap)))
        return box;
    // QRect bottom is top + height - 1, hence the + 1 and - 1. If neither side fits, the box stays
    // centred, covering the control.
    if (control.bottom() + gap + box.height() <= window.bottom())
        box.moveTop(control.bottom() + 1 + gap);
    else if (control.top() - gap - box.height() >= window.top())
        box.moveBottom(control.top() - 1 - gap);
    return box;
}

void SignalChooseVelkorPage::chooseCell(int n)
{
    // Set before the callback, so the update afterwards marks the new cell.
    mChooseIndex = n;
    // The caller may close (and so delete) the picker from its callback.
    QPointer<SignalChooseVelkorPage> self(this);
    // A deleted page leaves self null and skips the update.
    if (mCallBack)
        mCallBack(n);
    if (self)
        mLogic->update();
}

void SignalChooseVelkorPage::_rebuildCells()
{
    // Only decorations change; width, height and tap handler are kept from each cell's current
    // parameters.
    for (int i = 0; i < mCells.size(); ++i) {
        InkCustomWidget::Params params = mCells.at(i)->inkParams();
        params.decoration = cellDecoration(i == mChooseIndex);
        mCells.at(i)->setParams(params);
    }
}

void SignalChooseVelkorPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Same fill and border as the box dialogs, so the picker matches them.
    BoxDecorationVelkor{.color = QColor::fromRgba(VelkorBoxDialog::kFill),
                        .radius = DS::r(kRadius),
                        .borderColor = QColor::fromRgba(VelkorBoxDialog::kBorder),
                        .borderWidth = 1}
        .paint(p, QRectF(rect()));
}

void SignalChooseVelkorPage::showEvent(QShowEvent *event)
{
    // Placed on each show, from where the opener and its window are at that moment.
    setGeometry(panelGeometry());
    QDialog::showEvent(event);
}
