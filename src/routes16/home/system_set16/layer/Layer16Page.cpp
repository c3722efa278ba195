/*
 * Builds the layer page: a row of strip slots, a grid of channel choices wrapped ten to a row, and
 * a Clear button, all inside mBody, which layoutBody sizes to the body rectangle. Each button only
 * passes its click to the bound logic: the slot index, the choice index, Clear, or the bank switch
 * from either chevron. The logic's binding with an empty region id calls _rebuild, which reads
 * back the title, the selected slot, the slot texts and the choice states, and repaints every
 * button. The order in the constructor matters: the bank flag is set before the first _rebuild,
 * and _getChBar and _getItemBar fill the button lists that _rebuild walks.
 */
#include "routes16/home/system_set16/layer/Layer16Page.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/SetTitleBarVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Both grids use this many equal-stretch columns, so slot n sits above choice column n, and the
// choice grid starts a new row every kColumns choices.
constexpr int kColumns = 10;
constexpr double kSide = 24;
constexpr double kSlotHeight = 96;
constexpr double kChoiceHeight = 72;
constexpr double kClearWidth = 180;
constexpr double kClearHeight = 64;

// Cell shapes of a row: a rounded first and last cell, square cells between.
QString rowImage(const char *stem, int position, int last, bool selected)
{
    // Position 0 is tested first, so a one-cell row (last == 0) gets the "first" shape; for
    // example stem "ib", position 9, last 9, selected gives "imagesVelkor/ib_last_sel.png".
    const char *piece = position == 0 ? "first" : position == last ? "last" : "middle";
    return QStringLiteral("imagesVelkor/%1_%2%3.png")
        .arg(QLatin1String(stem), QLatin1String(piece), selected ? QStringLiteral("_sel") : QString());
}

// _rebuild applies the white style to selected slots and lit choices and the black style to all
// others, right after it swaps the button's image.
VelkorKTextStyle textOn(bool selected)
{
    return selected ? VelkorKTextStyle::whiteVelkorTS19() : VelkorKTextStyle::blackVelkorTS19();
}

} // namespace

Layer16Page::Layer16Page(bool mIsSecondBank, PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("customLayoutAStr"), std::move(onPageSwitchCall), parent)
{
    // The bank of the tile that opened the page, set before the first build.
    mLogic->mIsSecondBank = mIsSecondBank;

    // All content goes in mBody so that layoutBody can place it with one setGeometry call; the
    // chevrons live in the title bar instead.
    mBody = new QWidget(this);
    auto *root = new QVBoxLayout(mBody);
    root->setContentsMargins(int(DS::w(kSide)), int(DS::h(8)), int(DS::w(kSide)), int(DS::h(24)));
    root->setSpacing(int(DS::h(28)));

    // Both chevrons switch to the other bank.
    mLeft = titleBar()->addImageButton(QStringLiteral("imagesVelkor/edit_ch_left.png"), [this] { mLogic->clickTab(); });
    mRight = titleBar()->addImageButton(QStringLiteral("imagesVelkor/edit_ch_right.png"), [this] { mLogic->clickTab(); });

    root->addWidget(_getChBar());
    root->addWidget(_getItemBar());
    // Clear passes this page to the logic as the context for whatever it shows.
    mClear = new ImageButtonVelkor(trVelkor(QStringLiteral("clearStr")), VelkorKTextStyle::blackVelkorTS23(),
                                   {.normalImage = QStringLiteral("imagesVelkor/clear_bt_bg.png"),
                                    .width = DS::w(kClearWidth), .height = DS::h(kClearHeight),
                                    .onClick = [this](bool) { mLogic->clickClear(this); }},
                                   mBody);
    // The fixed size matches the width and height in the params, so the layout cannot stretch the
    // button.
    mClear->setFixedSize(int(DS::w(kClearWidth)), int(DS::h(kClearHeight)));
    root->addWidget(mClear, 0, Qt::AlignRight);
    // The stretch takes up any spare height below the Clear button, which keeps the rows packed at
    // the top.
    root->addStretch(1);

    // An empty region id binds the whole page, so any update the logic raises rebuilds every
    // button; the direct _rebuild below draws the first state, and relayout then places mBody.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
    relayout();
}

void Layer16Page::layoutBody(const QRectF &body)
{
    // mBody is null until the constructor creates it, so a layout pass before that does nothing.
    if (mBody)
        mBody->setGeometry(body.toRect());
}

Layer16Page::~Layer16Page() = default;

QString Layer16Page::slotImage(int n, bool selected)
{
    // last is LAYER_SLOTS - 1, so slot 0 has the rounded left end and the final slot has the
    // rounded right end.
    return rowImage("input", n, DataMangerVelkor::LAYER_SLOTS - 1, selected);
}

QString Layer16Page::choiceImage(int a, bool lit)
{
    // rowLast is clamped to the final choice so that a short last row still ends with a rounded
    // cell; with 35 choices, a = 34 gives rowStart 30 and rowLast 34, so position 4 of last 4 is
    // "last".
    const int rowStart = a - a % kColumns;
    const int rowLast = std::min(rowStart + kColumns, int(Layer16Logic::kChoiceCount)) - 1;
    return rowImage("ib", a - rowStart, rowLast - rowStart, lit);
}

QWidget *Layer16Page::_getChBar()
{
    // Ten equal cells; the tenth stays empty so the slots line up with the grid's columns.
    auto *bar = new QWidget(mBody);
    auto *grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The lambda captures n by value, so each button reports its own slot index.
    for (int n = 0; n < DataMangerVelkor::LAYER_SLOTS; ++n) {
        auto *slot = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS19(),
                                           {.height = DS::h(kSlotHeight), .onClick = [this, n](bool) {
                                                mLogic->clickSlot(n);
                                            }},
                                           bar);
        slot->setFixedHeight(int(DS::h(kSlotHeight)));
        grid->addWidget(slot, 0, n);
        // mSlots is in slot order; _rebuild and slotButton both index it by slot number.
        mSlots << slot;
    }
    // Every column gets the same stretch, including columns with no slot, so the cells are as wide
    // as the choice columns below.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
    return bar;
}

QWidget *Layer16Page::_getItemBar()
{
    auto *bar = new QWidget(mBody);
    auto *grid = new QGridLayout(bar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(int(DS::h(10)));
    // titles.at(a) needs mTitles to return at least kChoiceCount entries.
    const QStringList titles = Layer16Logic::mTitles();
    for (int a = 0; a < Layer16Logic::kChoiceCount; ++a) {
        auto *choice = new ImageButtonVelkor(titles.at(a), VelkorKTextStyle::blackVelkorTS19(),
                                             {.height = DS::h(kChoiceHeight), .onClick = [this, a](bool) {
                                                  mLogic->clickBottomBt(a);
                                              }},
                                             bar);
        choice->setFixedHeight(int(DS::h(kChoiceHeight)));
        // Row a / kColumns, column a % kColumns: for example, choice 23 goes to row 2, column 3.
        grid->addWidget(choice, a / kColumns, a % kColumns);
        mChoices << choice;
    }
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
    return bar;
}

void Layer16Page::_rebuild()
{
    Layer16Logic *logic = mLogic.get();
    titleBar()->setTitle(logic->getFunTitleStr());
    const QString strip = trVelkor(QStringLiteral("stripStr"));
    for (int n = 0; n < mSlots.size(); ++n) {
        const bool selected = n == logic->mSelectIndex;
        ImageButtonVelkor *slot = mSlots.at(n);
        // The params are copied, only the image is changed, and they are written back, so each
        // button keeps its height and onClick.
        ImageButtonVelkor::Params params = slot->params();
        params.normalImage = slotImage(n, selected);
        slot->setParams(params);
        textOn(selected).applyTo(slot->child());
        // The text is the strip label and a 1-based number, then the channel value on a second
        // line; slot 0 shows the label with "1" above its value.
        slot->setText(strip + QString::number(n + 1) + QLatin1Char('\n') + logic->getChValue(n));
    }
    for (int a = 0; a < mChoices.size(); ++a) {
        const bool lit = logic->getBottomBtState(a);
        ImageButtonVelkor *choice = mChoices.at(a);
        ImageButtonVelkor::Params params = choice->params();
        params.normalImage = choiceImage(a, lit);
        choice->setParams(params);
        textOn(lit).applyTo(choice->child());
    }
}
