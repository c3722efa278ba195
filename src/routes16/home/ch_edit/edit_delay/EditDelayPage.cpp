/*
 * Builds the delay editor page: a function bar with the on/off switch, the "LR" caption and the
 * link button, then two value columns (metres, feet, ms and a slider) with a bracket widget
 * between them. Taps and slider moves go straight to EditDelayLogic, and the page does not change
 * its own texts on input. Every displayed value is written in _rebuild, which runs once in the
 * constructor and again through the callback registered with bindRegion. When the function is
 * disabled, _rebuild only hides the controls; otherwise it reads the switch, stereo and link
 * states from the logic and fills both columns.
 */
#include "routes16/home/ch_edit/edit_delay/EditDelayPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Darker than the page background (0xFFCBD1D6), on which the bracket would not show.
constexpr QRgb kLinkedTint = 0xFF838998;
// Design width of the bracket between the columns, scaled by DS::w like the other sizes.
constexpr double kSplitWidth = 60;

// The bracket between the columns, drawn while L and R are linked; an empty gap otherwise.
class DelaySplitVelkor : public QWidget
{
public:
    using QWidget::QWidget;
    // Set only by _rebuild, and true only when the channel is stereo and linked.
    bool linked = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Unlinked, nothing is painted, so the gap between the columns stays empty.
        if (!linked)
            return;
        QPainter p(this);
        // The pixmap is tinted at the widget size times the device pixel ratio so it stays sharp;
        // e.g. a 40x300 widget at ratio 2 gets an 80x600 pixmap.
        const QPixmap tinted = ImageUtils16::tintedSvg(QStringLiteral("imagesVelkor/delay_split_bg.png"),
                                                       size() * devicePixelRatioF(), QColor::fromRgba(kLinkedTint));
        // Drawing the whole pixmap into rect() scales it back to the widget's logical size.
        p.drawPixmap(QRectF(rect()), tinted, QRectF(tinted.rect()));
    }
};

} // namespace

EditDelayPage::EditDelayPage(QWidget *parent) : EditModulePageVelkor(QStringLiteral("delayStr"), parent)
{
    QWidget *host = controlsHost();
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(16)));
    column->setSpacing(int(DS::h(8)));
    // The button and slider callbacks capture this logic pointer rather than the page.
    EditDelayLogic *logic = mLogic.get();

    mBar = new EditFunctionBarVelkor(host);
    // The tap only calls clickDelaySwitch; the shown on state comes back through _rebuild.
    mSwitch = mBar->addSwitch([logic] { logic->clickDelaySwitch(); });
    mLinkCaption = mBar->addCaption(QStringLiteral("lrStr"));
    // Created without a parent; mBar->addWidget below reparents it into the bar.
    mLinkButton = new ImageButtonVelkor(nullptr,
                                        {.normalImage = QStringLiteral("imagesVelkor/delay_left_right.png"),
                                         .selectImage = QStringLiteral("imagesVelkor/delay_left_right_sel.png"),
                                         .width = DS::w(100),
                                         .height = DS::h(50),
                                         .onClick = [logic](bool) { logic->clickLink(); }});
    mLinkButton->setFixedSize(int(DS::w(100)), int(DS::h(50)));
    mBar->addWidget(mLinkButton);
    column->addWidget(mBar);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    // Both columns are always built; on mono channels _rebuild only hides the right one.
    mLeft = _buildColumn(true, host);
    auto *split = new DelaySplitVelkor(host);
    split->setFixedWidth(int(DS::w(kSplitWidth)));
    mSplit = split;
    mRight = _buildColumn(false, host);
    // The right half stays an empty area on mono channels.
    QSizePolicy keep = mRight.host->sizePolicy();
    // Both columns have stretch 1, so keeping the hidden right column's size leaves the left
    // column at half width instead of filling the row.
    keep.setRetainSizeWhenHidden(true);
    mRight.host->setSizePolicy(keep);
    columns->addWidget(mLeft.host, 1);
    columns->addWidget(mSplit);
    columns->addWidget(mRight.host, 1);
    column->addLayout(columns, 1);

    // _rebuild is the only place that writes the controls, so every change in the logic must
    // arrive through this callback.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

EditDelayPage::~EditDelayPage() = default;

QLabel *EditDelayPage::stateLabel() const { return mBar->stateLabel(); }

// One side's widgets: metres, feet and ms rows from top to bottom, then the slider, with equal
// stretches spreading them over the height; left picks the side the slider writes to.
EditDelayPage::Column EditDelayPage::_buildColumn(bool left, QWidget *parent)
{
    Column c;
    c.host = new QWidget(parent);
    auto *rows = new QVBoxLayout(c.host);
    rows->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    // Each row gets a stretch above it and is centred by stretches on both sides of its value box
    // and unit label.
    const auto valueRow = [&](const QString &unitKey) {
        auto *row = new QHBoxLayout;
        row->setSpacing(int(DS::w(12)));
        auto *box = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS23(),
                                              .size = QSizeF(DS::w(180), DS::h(56))},
                                             c.host);
        auto *unit = new QLabel(trVelkor(unitKey), c.host);
        unit->setTextFormat(Qt::PlainText);
        // The minimum width keeps the unit labels, and with them the boxes, aligned across rows.
        unit->setMinimumWidth(int(DS::w(70)));
        VelkorKTextStyle::greyVelkorTS23().applyTo(unit);
        row->addStretch(1);
        row->addWidget(box);
        row->addWidget(unit);
        row->addStretch(1);
        rows->addStretch(1);
        rows->addLayout(row);
        return box;
    };
    c.metres = valueRow(QStringLiteral("meterStr"));
    c.feet = valueRow(QStringLiteral("feetStr"));
    c.ms = valueRow(QStringLiteral("msStr"));
    EditDelayLogic *logic = mLogic.get();
    // The same setter is passed both as the constructor's callback and as onProgressChangedCall,
    // so either report reaches setLeftPro for this column.
    const auto set = [logic, left](double p) { logic->setLeftPro(p, left); };
    // Starts at 0.0; the real position is set by _rebuild.
    c.slider = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8), DS::r(16),
                              0.0, set, {.onProgressChangedCall = set}, c.host);
    rows->addStretch(1);
    rows->addWidget(c.slider);
    rows->addStretch(1);
    return c;
}

void EditDelayPage::_rebuild()
{
    EditDelayLogic *logic = mLogic.get();
    // Disabled, only the controls are hidden, and the widgets keep their last values until the
    // next enabled rebuild.
    const bool enabled = logic->mFunctionEnable;
    showControls(enabled);
    if (!enabled)
        return;
    const bool on = logic->getDelaySwitch();
    const bool stereo = logic->hasRightColumn();
    const bool linked = logic->getLinkState();
    mBar->setState(on);
    mSwitch->setOn(on);
    mLinkCaption->setVisible(stereo);
    mLinkButton->setVisible(stereo);
    mLinkButton->setSelect(linked);
    mRight.host->setVisible(stereo);
    auto *split = static_cast<DelaySplitVelkor *>(mSplit);
    // The bracket shows only when there is a right column to link to.
    split->linked = linked && stereo;
    // linked is a plain field, so a repaint has to be asked for explicitly.
    split->update();
    // The right column is filled even on mono channels, where it is hidden.
    for (bool left : {true, false}) {
        const Column &c = column(left);
        c.metres->setText(logic->getRiceStr(left));
        c.feet->setText(logic->getFeetStr(left));
        c.ms->setText(logic->getDelayValueStr(left));
        c.slider->setValue(logic->getLeftPro(left));
    }
}
