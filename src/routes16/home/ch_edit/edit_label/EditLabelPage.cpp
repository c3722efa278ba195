/*
 * Builds the label editor's controls in three columns, separated by thin rules, and repaints them
 * from EditLabelLogic. The left column holds the name button, a preview, the icon and colour
 * switches, and a stacked icon or colour grid. The middle column holds balance, level, fader, mute
 * and link, and the right column holds the mute-group and DCA buttons. Every button forwards to a
 * logic click method; the logic then calls update with a region id, and the region bound in the
 * constructor rebuilds that column from the logic's getters. Only _rebuildFirst shows or hides the
 * whole control area from mFunctionEnable; the other two rebuilds just skip while it is off.
 */
#include "routes16/home/ch_edit/edit_label/EditLabelPage.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditElidedLabelVelkor.h"
#include "routes16/home/ch_edit/edit_label/EditLabelPreviewVelkor.h"
#include "routes16/home/ch_edit/edit_label/EditLabelTileVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SoundImage16Widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Fixed widths in design units for the middle and group columns; the label column takes whatever
// width remains.
constexpr double kMiddleWidth = 190;
constexpr double kGroupWidth = 250;
constexpr QRgb kRuleColor = 0xFF9BB2C2;

QLabel *plainLabel(const QString &text, const VelkorKTextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    return label;
}

// A one-pixel line whose other dimension follows the layout, used both between columns and between
// rows.
QWidget *rule(QWidget *parent, bool vertical)
{
    auto *line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kRuleColor));
    line->setPalette(pal);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    return line;
}

// The design size goes into the button's parameters and also fixes its widget size, so the layout
// cannot stretch it.
ImageButtonVelkor *textButton(const QString &text, QString normal, QString selected, double w, double h,
                              std::function<void(bool)> onClick, QWidget *parent)
{
    auto *b = new ImageButtonVelkor(text, VelkorKTextStyle::blackVelkorTS19(),
                                    {.normalImage = std::move(normal),
                                     .selectImage = std::move(selected),
                                     .width = DS::w(w),
                                     .height = DS::h(h),
                                     .onClick = std::move(onClick)},
                                    parent);
    b->setFixedSize(int(DS::w(w)), int(DS::h(h)));
    return b;
}

// A hidden widget keeps its space in the layout, so neighbouring controls do not move when the
// channel type hides it.
void keepPlaceWhenHidden(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

// Selected buttons carry white text on their lit picture.
void setLit(ImageButtonVelkor *b, bool lit)
{
    // The text style is swapped together with the selection, so a lit button shows white text and
    // an unlit one black text.
    b->setSelect(lit);
    (lit ? VelkorKTextStyle::whiteVelkorTS19() : VelkorKTextStyle::blackVelkorTS19()).applyTo(b->child());
}

} // namespace

EditLabelPage::EditLabelPage(QWidget *parent) : EditModulePageVelkor(QStringLiteral("chLabelStr"), parent)
{
    QWidget *host = controlsHost();
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(int(DS::w(16)), 0, int(DS::w(10)), int(DS::h(12)));
    row->setSpacing(int(DS::w(12)));
    // Only the label column has stretch, so it absorbs all width beyond the two fixed columns and
    // the rules.
    row->addWidget(_buildLabelColumn(host), 1);
    row->addWidget(rule(host, true));
    row->addWidget(_buildMiddleColumn(host));
    row->addWidget(rule(host, true));
    row->addWidget(_buildGroupColumn(host));

    EditLabelLogic *logic = mLogic.get();
    // The ids must match the ones EditLabelLogic passes to update, or a change would not redraw
    // its column.
    mLogic->bindRegion(EditLabelLogic::updateFirstBar, this, [this] { _rebuildFirst(); });
    mLogic->bindRegion(EditLabelLogic::updateMiddleBar, this, [this] { _rebuildMiddle(); });
    mLogic->bindRegion(EditLabelLogic::updateGroupBar, this, [this] { _rebuildGroups(); });
    Q_UNUSED(logic);
    // Fills every column once, since no update has fired yet.
    _rebuildFirst();
    _rebuildMiddle();
    _rebuildGroups();
}

EditLabelPage::~EditLabelPage() = default;

QWidget *EditLabelPage::_buildLabelColumn(QWidget *parent)
{
    EditLabelLogic *logic = mLogic.get();
    auto *column = new QWidget(parent);
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(int(DS::h(10)));

    auto *upper = new QHBoxLayout;
    upper->setSpacing(int(DS::w(10)));
    auto *nameRow = new QWidget;
    auto *nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(int(DS::w(12)), 0, int(DS::w(10)), 0);
    mNameText = new EditElidedLabelVelkor(nameRow);
    mNameText->setAlignment(Qt::AlignCenter);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mNameText);
    auto *pencil = new ImageButtonVelkor(nullptr, {.normalImage = QStringLiteral("imagesVelkor/label_edit.png"),
                                                   .width = DS::r(30), .height = DS::r(30)},
                                         nameRow);
    pencil->setFixedSize(int(DS::r(30)), int(DS::r(30)));
    // Taps pass through the pencil to mNameButton underneath, so the whole name area opens the
    // dialog.
    pencil->setAttribute(Qt::WA_TransparentForMouseEvents);
    nameLayout->addWidget(mNameText, 1);
    nameLayout->addWidget(pencil);
    mNameButton = new ImageButtonVelkor(nameRow,
                                        {.normalImage = QStringLiteral("imagesVelkor/label_edit_bg.png"),
                                         .height = DS::h(150),
                                         .onClick = [this, logic](bool) { logic->clickCustomizeChName(this); }},
                                        column);
    mNameButton->setFixedHeight(int(DS::h(150)));
    // The name row fills the button, so a long name is cut at the button's width.
    mNameButton->layout()->setAlignment(nameRow, Qt::Alignment());
    mNameButton->setMinimumWidth(int(DS::w(150)));
    // Stretch 3 lets the name button take the spare width of the upper row; the preview has a
    // fixed size.
    upper->addWidget(mNameButton, 3);
    upper->addWidget(rule(column, true));
    mPreview = new EditLabelPreviewVelkor(column);
    mPreview->setFixedSize(int(DS::w(120)), int(DS::h(150)));
    upper->addWidget(mPreview);
    upper->addWidget(rule(column, true));
    auto *buttons = new QVBoxLayout;
    mIconButton = textButton(trVelkor(QStringLiteral("iconStr")), QStringLiteral("imagesVelkor/label_edit_bg.png"), {},
                             110, 70, [logic](bool) { logic->clickFirstIconColor(true); }, column);
    mColorButton = textButton(trVelkor(QStringLiteral("colorStr")), QStringLiteral("imagesVelkor/label_edit_bg.png"), {},
                              110, 70, [logic](bool) { logic->clickFirstIconColor(false); }, column);
    buttons->addWidget(mIconButton);
    buttons->addWidget(mColorButton);
    upper->addLayout(buttons);
    v->addLayout(upper);
    v->addWidget(rule(column, false));

    // The stack holds the icon area and the colour grid; _rebuildFirst picks one from mIsIconEdit.
    mGrids = new QStackedWidget(column);
    mIconArea = new QScrollArea(mGrids);
    mIconArea->setFrameShape(QFrame::NoFrame);
    mIconArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The icon grid is resized to the viewport's width and scrolls only vertically.
    mIconArea->setWidgetResizable(true);
    auto *icons = new QWidget;
    auto *iconLayout = new QGridLayout(icons);
    iconLayout->setSpacing(int(DS::w(4)));
    iconLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList &paths = DataConstantVelkor::CH_ICON_LIST();
    // Six tiles per row: icon 13 goes to row 2, column 1. The index is sent to clickIcon, which
    // rejects values outside 0..kIconCount-1.
    for (int i = 0; i < paths.size(); ++i) {
        auto *tile = new EditLabelTileVelkor(paths.at(i), [logic, i] { logic->clickIcon(i); }, icons);
        tile->setFixedHeight(int(DS::h(70)));
        iconLayout->addWidget(tile, i / 6, i % 6);
        mIconTiles.append(tile);
    }
    mIconArea->setWidget(icons);
    mColorGrid = new QWidget(mGrids);
    auto *colorLayout = new QGridLayout(mColorGrid);
    colorLayout->setSpacing(int(DS::w(10)));
    colorLayout->setContentsMargins(0, int(DS::h(6)), 0, 0);
    // Four per row, so 12 colours fill rows 0..2; colour 7 goes to row 1, column 3. The stretch on
    // row 3 keeps the tiles at the top.
    for (int i = 0; i < EditLabelLogic::kColorCount; ++i) {
        auto *tile = new EditLabelTileVelkor(QColor::fromRgba(DataConstantVelkor::mChColorList[std::size_t(i)]),
                                             [logic, i] { logic->clickColorSelect(i); }, mColorGrid);
        tile->setFixedHeight(int(DS::h(70)));
        colorLayout->addWidget(tile, i / 4, i % 4);
        mColorTiles.append(tile);
    }
    colorLayout->setRowStretch(3, 1);
    mGrids->addWidget(mIconArea);
    mGrids->addWidget(mColorGrid);
    v->addWidget(mGrids, 1);
    return column;
}

QWidget *EditLabelPage::_buildMiddleColumn(QWidget *parent)
{
    EditLabelLogic *logic = mLogic.get();
    auto *column = new QWidget(parent);
    column->setFixedWidth(int(DS::w(kMiddleWidth)));
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(int(DS::h(8)));

    mBalanceRow = new QWidget(column);
    auto *balance = new QGridLayout(mBalanceRow);
    balance->setContentsMargins(0, 0, 0, 0);
    balance->setVerticalSpacing(0);
    const VelkorKTextStyle small = VelkorKTextStyle::make(0xFF000000, 15);
    balance->addWidget(plainLabel(QStringLiteral("L"), small, mBalanceRow), 0, 0, Qt::AlignCenter);
    balance->addWidget(plainLabel(QStringLiteral("R"), small, mBalanceRow), 0, 2, Qt::AlignCenter);
    mBalanceLeft = plainLabel(QString(), small, mBalanceRow);
    mBalanceRight = plainLabel(QString(), small, mBalanceRow);
    const auto setPan = [logic](double p) { logic->setSoundValue(p); };
    // Both callbacks forward to setSoundValue; the starting 0.5 is replaced by _rebuildMiddle.
    mPan = new SoundImage16Widget(0.5, DS::h(30), true, setPan, setPan, mBalanceRow);
    mPan->setFixedHeight(int(DS::h(30)));
    balance->addWidget(mBalanceLeft, 1, 0, Qt::AlignCenter);
    // The pan widget spans both rows of the centre column, with the L and R letters above their
    // numbers at the sides.
    balance->addWidget(mPan, 0, 1, 2, 1);
    balance->addWidget(mBalanceRight, 1, 2, Qt::AlignCenter);
    balance->setColumnStretch(1, 1);
    balance->setColumnMinimumWidth(0, int(DS::w(30)));
    balance->setColumnMinimumWidth(2, int(DS::w(30)));
    keepPlaceWhenHidden(mBalanceRow);
    v->addWidget(mBalanceRow);

    mLevelBox = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                          .size = QSizeF(DS::w(110), DS::h(40))},
                                         column);
    v->addWidget(mLevelBox, 0, Qt::AlignHCenter);
    // Only the second callback forwards to setGainValue; the first and the trailing one do
    // nothing.
    mFader = new AdvancedVerticalVelkorSeekBar(
        0.0, ImageMangerVelkor::imageMangerVelkor().mThumbImageBlue(), QColor::fromRgba(0xFF838998), DS::w(6),
        [](double) {}, [logic](double p) { logic->setGainValue(p); }, [] {}, QSizeF(DS::r(44), DS::r(64)),
        {.mPaddingTopBottomValue = DS::h(4)}, column);
    mFader->setFixedWidth(int(DS::w(80)));
    v->addWidget(mFader, 1, Qt::AlignHCenter);

    mMuteButton = textButton(trVelkor(QStringLiteral("muteStr")), QStringLiteral("imagesVelkor/eq_reset_bg.png"),
                             QStringLiteral("imagesVelkor/eq_reset_bg_red.png"), 150, 52,
                             [logic](bool) { logic->clickMute(); }, column);
    v->addWidget(mMuteButton, 0, Qt::AlignHCenter);
    // The caption is set in _rebuildMiddle, since it depends on the channel pair; the extra height
    // holds its two lines.
    mLinkButton = textButton(QString(), QStringLiteral("imagesVelkor/eq_reset_bg.png"),
                             QStringLiteral("imagesVelkor/eq_reset_bg_blue.png"), 150, 64,
                             [logic](bool) { logic->clickLink(); }, column);
    keepPlaceWhenHidden(mLinkButton);
    v->addWidget(mLinkButton, 0, Qt::AlignHCenter);
    return column;
}

QWidget *EditLabelPage::_buildGroupColumn(QWidget *parent)
{
    EditLabelLogic *logic = mLogic.get();
    auto *column = new QWidget(parent);
    column->setFixedWidth(int(DS::w(kGroupWidth)));
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    const VelkorKTextStyle heading = VelkorKTextStyle::greyVelkorTS19();
    // Two buttons per row, the left one using the "first" images and the right one the "last"
    // images. Example: mute group 3 goes to row 1, column 1 and is labelled with the lookup text
    // plus "4". Buttons are appended in index order, so a list position equals the group index the
    // rebuild passes to the logic.
    const auto groupGrid = [&](QWidget *section, int count, const QString &lit, const QString &litLast, bool dca) {
        auto *grid = new QGridLayout;
        grid->setSpacing(int(DS::h(8)));
        for (int i = 0; i < count; ++i) {
            const bool first = i % 2 == 0;
            const QString text = dca ? QStringLiteral("DCA%1").arg(i + 1) : trVelkor(QStringLiteral("muteAStr")) + QString::number(i + 1);
            auto *b = textButton(text, first ? QStringLiteral("imagesVelkor/group_v_first.png") : QStringLiteral("imagesVelkor/group_v_last.png"),
                                 first ? lit : litLast, 115, 56,
                                 [logic, i, dca](bool) { dca ? logic->clickDcaGroup(i) : logic->clickMuteGroup(i); }, section);
            grid->addWidget(b, i / 2, i % 2);
            (dca ? mDcaButtons : mMuteGroupButtons).append(b);
        }
        return grid;
    };

    // The mute section ends with a stretch and the DCA section starts with one, so with equal
    // stretch they are pushed to the top and bottom halves of the column.
    mMuteSection = new QWidget(column);
    auto *mute = new QVBoxLayout(mMuteSection);
    mute->setContentsMargins(0, 0, 0, 0);
    mute->setSpacing(int(DS::h(8)));
    mute->addWidget(rule(mMuteSection, false));
    auto *muteHeading = plainLabel(trVelkor(QStringLiteral("muteGroyupAStr")), heading, mMuteSection);
    muteHeading->setAlignment(Qt::AlignCenter);
    mute->addWidget(muteHeading);
    mute->addWidget(rule(mMuteSection, false));
    mute->addLayout(groupGrid(mMuteSection, EditLabelLogic::kMuteGroupCount, QStringLiteral("imagesVelkor/group_v_first_red.png"),
                              QStringLiteral("imagesVelkor/group_v_last_red.png"), false));
    mute->addStretch(1);
    keepPlaceWhenHidden(mMuteSection);
    v->addWidget(mMuteSection, 1);

    mDcaSection = new QWidget(column);
    auto *dca = new QVBoxLayout(mDcaSection);
    dca->setContentsMargins(0, 0, 0, 0);
    dca->setSpacing(int(DS::h(8)));
    dca->addStretch(1);
    auto *dcaHeading = plainLabel(trVelkor(QStringLiteral("dcaGroupAStr")), heading, mDcaSection);
    dcaHeading->setAlignment(Qt::AlignCenter);
    dca->addWidget(dcaHeading);
    dca->addLayout(groupGrid(mDcaSection, EditLabelLogic::kDcaGroupCount, QStringLiteral("imagesVelkor/group_v_first_blue.png"),
                             QStringLiteral("imagesVelkor/group_v_last_blue.png"), true));
    keepPlaceWhenHidden(mDcaSection);
    v->addWidget(mDcaSection, 1);
    return column;
}

void EditLabelPage::_rebuildFirst()
{
    EditLabelLogic *logic = mLogic.get();
    // Called before the early return, so a disabled module shows the base page's disabled state
    // instead of stale controls.
    showControls(logic->mFunctionEnable);
    if (!logic->mFunctionEnable)
        return;
    // The same breakable name goes to the label and the preview, so both can be cut after any
    // character.
    const QString name = EditLabelLogic::breakableText(logic->getCustomizeChName());
    mNameText->setText(name);
    mPreview->setContent(logic->getFixedTitle(), logic->getLabelIconPath(), name, logic->getLabelColor());
    // The cast gives both branches one pointer type for the conditional.
    mGrids->setCurrentWidget(logic->mIsIconEdit ? static_cast<QWidget *>(mIconArea) : mColorGrid);
    for (int i = 0; i < mIconTiles.size(); ++i)
        mIconTiles.at(i)->setSelected(logic->getIconState(i));
    for (int i = 0; i < mColorTiles.size(); ++i)
        mColorTiles.at(i)->setSelected(logic->getColorState(i));
}

void EditLabelPage::_rebuildMiddle()
{
    EditLabelLogic *logic = mLogic.get();
    // While the module is disabled, the middle controls are left as they are; _rebuildFirst has
    // already hidden them.
    if (!logic->mFunctionEnable)
        return;
    mBalanceRow->setVisible(logic->getSoundVisible());
    mBalanceLeft->setText(logic->getSoundStr(true));
    mBalanceRight->setText(logic->getSoundStr(false));
    mPan->setValue(logic->getSoundPro());
    mLevelBox->setText(logic->getGainStr());
    mFader->setValue(logic->getGainValue());
    setLit(mMuteButton, logic->getMuteState());
    // The link button is shown and enabled only for channels 0..15; its space is kept when hidden.
    mLinkButton->setVisible(logic->getLinkVisible());
    mLinkButton->setEnable(logic->getLinkVisible());
    // Two lines, for example the lookup text for "linkStr" and then "CH1&2".
    mLinkButton->setText(trVelkor(QStringLiteral("linkStr")) + QLatin1Char('\n') + logic->getLinkStr());
    setLit(mLinkButton, logic->getLinkState());
}

void EditLabelPage::_rebuildGroups()
{
    EditLabelLogic *logic = mLogic.get();
    if (!logic->mFunctionEnable)
        return;
    // Each section hides as a whole for channel types without that kind of group, and keeps its
    // place.
    mMuteSection->setVisible(logic->getMuteGroupVisibility());
    mDcaSection->setVisible(logic->getDcaGroupVisibility());
    for (int g = 0; g < mMuteGroupButtons.size(); ++g)
        setLit(mMuteGroupButtons.at(g), logic->getMuteGroupState(g));
    for (int d = 0; d < mDcaButtons.size(); ++d)
        setLit(mDcaButtons.at(d), logic->getDcaGroupState(d));
}
