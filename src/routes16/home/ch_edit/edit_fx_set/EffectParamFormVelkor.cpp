/*
 * Builds a page's widgets once from its controller's column descriptions and keeps them in step
 * with it. The constructor lays out the columns, binds _refresh as the controller's redraw, hands
 * the controller the channel and redraws once more. Every widget forwards its taps and slider
 * reports to the controller by column index. The controller changes its state and calls update,
 * and _refresh pulls the texts, fractions, selection and open lists back into the widgets.
 */
#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectChoiceRowVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectColumnBoxVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectListHeaderVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/EffectPageLogicVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {

const QColor kTrackColor = QColor::fromRgba(0xFF838998);
const QColor kListFill = QColor::fromRgba(0xFFB0B7BF);
constexpr double kTrackWidth = 13;
constexpr double kThumbWidth = 48;
constexpr double kThumbHeight = 70;
constexpr double kSliderPadding = 5;
constexpr double kColumnMargin = 6;

VelkorKTextStyle titleStyle() { return VelkorKTextStyle::blackVelkorTS19(); }

} // namespace

EffectParamFormVelkor::EffectParamFormVelkor(EffectPageLogicVelkor *logic, bool removeOnClose, int chId, QWidget *parent)
    : QWidget(parent), mLogic(logic), mRemoveOnClose(removeOnClose), mChId(chId)
{
    _getItamBar();
    mLogic->bindRegion(QString(), this, [this] { _refresh(); });
    mLogic->initDataCh(chId);
    _refresh();
}

EffectParamFormVelkor::~EffectParamFormVelkor()
{
    // mLogic is a QPointer, so a controller that has already been destroyed reads as null and is
    // not removed again.
    if (mLogic && mRemoveOnClose)
        LogicRegistryVelkor::instance().removeInstance(mLogic);
}

void EffectParamFormVelkor::initDataCh(int ch)
{
    mChId = ch;
    mLogic->initDataCh(ch);
}

void EffectParamFormVelkor::_getItamBar()
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The vector is sized before the loop, so each column's slot exists when the builders fill it
    // by index.
    mColumns.resize(std::size_t(mLogic->columnCount()));
    for (int i = 0; i < mLogic->columnCount(); ++i) {
        auto *box = new EffectColumnBoxVelkor([this, i] { mLogic->clickItemBar(i); }, this);
        mColumns[std::size_t(i)].box = box;
        if (mLogic->isListColumn(i)) {
            _getTypeBar(i, box);
            // List columns take stretch 2 against 1 for sliders; e.g. three sliders and one list
            // split the width 1:1:1:2.
            row->addWidget(box, 2);
        } else {
            _addSliderColumn(i, box);
            row->addWidget(box, 1);
        }
    }
}

QVBoxLayout *EffectParamFormVelkor::_titledColumn(Column &c, QWidget *box, double sideMargin)
{
    auto *v = new QVBoxLayout(box);
    const int margin = int(DS::w(sideMargin));
    v->setContentsMargins(margin, int(DS::h(10)), margin, int(DS::h(6)));
    v->setSpacing(int(DS::h(8)));
    c.title = new QLabel(box);
    c.title->setTextFormat(Qt::PlainText);
    c.title->setAlignment(Qt::AlignCenter);
    titleStyle().applyTo(c.title);
    v->addWidget(c.title);
    return v;
}

void EffectParamFormVelkor::_addSliderColumn(int index, QWidget *box)
{
    Column &c = mColumns[std::size_t(index)];
    QVBoxLayout *v = _titledColumn(c, box, kColumnMargin);

    const double boxWidth = mLogic->form().valueBoxWidth;
    // A tap on the value box selects the column, just as a tap on the box around it does.
    BordWhitBoxBarVelkor::Params params{.onTap = [this, index] { mLogic->clickItemBar(index); },
                                        .textStyle = VelkorKTextStyle::blackVelkorTS19()};
    c.value = new BordWhitBoxBarVelkor(params, box);
    c.value->setFixedHeight(int(DS::h(kValueBoxHeight)));
    if (boxWidth > 0) {
        c.value->setFixedWidth(int(DS::w(boxWidth)));
        v->addWidget(c.value, 0, Qt::AlignHCenter);
    } else {
        v->addWidget(c.value);
    }

    // Each report from the slider writes and sends at once; on release, the controller decides
    // whether to send again.
    const auto progress = [this, index](double x) { mLogic->setSeekBarPro(index, x); };
    const auto finish = [this, index](double x) { mLogic->finishSeekBarPro(index, x); };
    c.slider = new AdvancedVerticalVelkorSeekBar(
        0.0, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), kTrackColor, DS::w(kTrackWidth), finish,
        progress, [] {}, QSizeF(DS::r(kThumbWidth), DS::r(kThumbHeight)),
        {.mPaddingTopBottomValue = DS::h(kSliderPadding), .mProPaddingTopBottomValue = DS::h(48)}, box);
    v->addWidget(c.slider, 1);
}

void EffectParamFormVelkor::_getTypeBar(int index, QWidget *box)
{
    Column &c = mColumns[std::size_t(index)];
    QVBoxLayout *v = _titledColumn(c, box, kColumnMargin * 2);

    c.header = new EffectListHeaderVelkor(VelkorKTextStyle::blackVelkorTS19(),
                                          [this, index] { mLogic->clickTypeShowHide(index); }, box);
    c.header->setFixedHeight(int(DS::h(kValueBoxHeight)));
    v->addWidget(c.header);

    _getTypeItem(index, c);
    v->addWidget(c.list);
    v->addStretch(1);
}

void EffectParamFormVelkor::_getTypeItem(int index, Column &c)
{
    // The list sits in a fixed-height scroll area, so a long list scrolls instead of stretching
    // the column. It starts hidden until _refresh finds its open flag set.
    c.list = new QScrollArea(c.box);
    c.list->setFrameShape(QFrame::NoFrame);
    c.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.list->setWidgetResizable(true);
    c.list->setFixedHeight(int(DS::h(kListBoxHeight)));
    QPalette pal = c.list->palette();
    pal.setColor(QPalette::Window, kListFill);
    c.list->setPalette(pal);
    c.list->setAutoFillBackground(true);

    // The inner widget gets the list's palette so the space below the rows matches the fill.
    // setWidget makes the scroll area its owner.
    auto *inner = new QWidget;
    inner->setAutoFillBackground(true);
    inner->setPalette(pal);
    auto *v = new QVBoxLayout(inner);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    const QStringList texts = mLogic->mType(index);
    for (int choice = 0; choice < texts.size(); ++choice) {
        auto *row = new EffectChoiceRowVelkor(texts.at(choice), VelkorKTextStyle::blackVelkorTS19(), DS::h(kChoiceHeight),
                                              [this, index, choice] { mLogic->clickSingleType(index, choice); }, inner);
        row->setFixedHeight(int(DS::h(kChoiceHeight)));
        c.choices.push_back(row);
        v->addWidget(row);
    }
    v->addStretch(1);
    c.list->setWidget(inner);
    c.list->hide();
}

void EffectParamFormVelkor::_refresh()
{
    const QStringList titles = mLogic->mTitle();
    for (int i = 0; i < int(mColumns.size()); ++i) {
        Column &c = mColumns[std::size_t(i)];
        c.box->setSelected(mLogic->mSelectIndex == i);
        // titles.value(i) yields an empty string for a missing title instead of reading past the
        // list.
        c.title->setText(titles.value(i));
        // Only slider columns have a slider, so list columns fall through to the header and list
        // below.
        if (c.slider) {
            c.value->setText(mLogic->getSeekBarStr(i));
            // A stored value outside the column's range is drawn at the nearer end of the track.
            c.slider->setValue(mLogic->getSeekBarPro(i));
            continue;
        }
        const bool open = mLogic->mTypeShowList[std::size_t(i)];
        c.header->setState(mLogic->getTypeStr(i), open);
        EffectChoiceRowVelkor *current = nullptr;
        for (int choice = 0; choice < int(c.choices.size()); ++choice) {
            // Each row is marked by comparing its index with the stored integer, so at most one
            // row is marked, and current points at it.
            const bool marked = mLogic->getTypeState(i, choice);
            c.choices[std::size_t(choice)]->setMarked(marked);
            if (marked)
                current = c.choices[std::size_t(choice)];
        }
        // This is read before setVisible, so only the change from hidden to shown counts as
        // opening. A list that is already open keeps its scroll position across redraws.
        const bool opening = open && c.list->isHidden();
        c.list->setVisible(open);
        // A list longer than its box opens scrolled to the current choice.
        if (opening && current)
            c.list->ensureWidgetVisible(current, 0, 0);
    }
}
