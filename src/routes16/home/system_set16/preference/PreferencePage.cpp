/*
 * Builds the preference page: two heading labels over a scroll area whose host holds five shaded
 * rows (baud rate, brightness, power save, scene-modify switches, panel lock), with a footer
 * showing the application's version. Each control forwards its tap or slider value to
 * PreferenceLogic. Each row is also bound to an update id, so the logic's redraw calls back into
 * its getters to reselect buttons or reset the slider and its text. layoutBody sizes every control
 * in design units and stacks the rows by index, and paintEvent frames the heading strip.
 */
#include "routes16/home/system_set16/preference/PreferencePage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

using DS = DesignSizeVelkor;

namespace {
// Colour of the frame and the divider that paintEvent draws around the heading strip.
const QColor kRuleColor = QColor::fromRgba(0xFF9BB2C2);

// Shared label factory. The plain text format shows a caption containing markup characters exactly
// as typed, and the translucent background lets the row's shade show through.
QLabel *plainLabel(const QString &text, QWidget *parent, Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Text and the lock picture side by side, the child of a lock button.
QWidget *lockContent(const QString &text)
{
    // The box has no parent here; the constructor's lock loop hands it to ImageButtonVelkor as the
    // button's content.
    auto *box = new QWidget;
    box->setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(DS::w(10)));
    // One line: the captions are short words, and a wrapping label in a row is laid out at its
    // narrowest, which broke a Chinese caption after every character.
    auto *label = plainLabel(text, box, Qt::AlignCenter);
    VelkorKTextStyle::blackVelkorTS19().applyTo(label);
    // Pinning the minimum width to the one-line size hint keeps the row layout from squeezing the
    // caption below its full width.
    label->setMinimumWidth(label->sizeHint().width());
    auto *icon = new QLabel(box);
    // The lock picture is scaled into a square 26 design units wide, keeping its aspect ratio, so
    // a non-square image still fits inside.
    const int side = int(DS::r(26));
    icon->setPixmap(QPixmap(QStringLiteral(":/imagesVelkor/lock_small.png")).scaled(side, side, Qt::KeepAspectRatio,
                                                                                     Qt::SmoothTransformation));
    row->addWidget(label);
    row->addWidget(icon);
    return box;
}
} // namespace

PreferencePage::PreferencePage(PageSwitch onPageSwitchCall, QWidget *parent)
    : SetPageBaseVelkor(QStringLiteral("preferenceDStr"), std::move(onPageSwitchCall), parent)
{
    // The heading labels are children of the page itself, outside the scroll area, so they stay in
    // place while the rows scroll.
    mFunctionHead = plainLabel(trVelkor(QStringLiteral("functionStr")), this, Qt::AlignCenter);
    mParameterHead = plainLabel(trVelkor(QStringLiteral("parameterStr")), this, Qt::AlignCenter);

    mScroll = new QScrollArea(this);
    mScroll->setFrameShape(QFrame::NoFrame);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutBody sizes the host by hand (row count × row height), so the scroll area must not
    // stretch it to the viewport; when the body is shorter than the rows, the area scrolls
    // vertically.
    mScroll->setWidgetResizable(false);
    mRowsHost = new QWidget;
    mRowsHost->setAttribute(Qt::WA_TranslucentBackground);
    mScroll->setWidget(mRowsHost);
    mScroll->viewport()->setAutoFillBackground(false);

    // The button captions are the rates themselves, so button i stands for mBaudRateList[i] and
    // clickBaudType receives the same index that the baud module stores.
    QStringList baudTexts;
    for (int rate : PreferenceLogic::mBaudRateList)
        baudTexts.append(QString::number(rate));
    // Rows must be added in this order. The index _addRow gives each row (0 baud, 1 brightness, 2
    // power save, 3 scene set, 4 lock) is how bindRegion and layoutBody address it.
    mBaud = _choices(_addRow(QStringLiteral("baudStr")), baudTexts, [this](int i) { mLogic->clickBaudType(i); }, true);

    QWidget *brightnessRow = _addRow(QStringLiteral("displayBrightnessStr"));
    SeekBarVlk::Options seekOptions;
    // While the slider is dragged, every value goes to setLampProgress; the release goes to
    // finishLampProgress through the constructor argument. The slider starts at the logic's
    // current getLampPro.
    seekOptions.onProgressChangedCall = [this](double v) { mLogic->setLampProgress(v); };
    mBrightness = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(6), DS::h(10),
                                 DS::r(20), mLogic->getLampPro(), [this](double v) { mLogic->finishLampProgress(v); },
                                 std::move(seekOptions), brightnessRow);
    // Left empty here; relightAll fills it from getLampProStr.
    mBrightnessText = plainLabel(QString(), brightnessRow, Qt::AlignRight | Qt::AlignVCenter);

    mEnergy = _choices(_addRow(QStringLiteral("powerSaveStr")), PreferenceLogic::mEnergyTitles(),
                       [this](int i) { mLogic->clickEnergyType(i); }, true);
    // The scene-modify row is not exclusive: each of its buttons is an independent switch.
    mSceneSet = _choices(_addRow(QStringLiteral("sceneModifyPerStr")), PreferenceLogic::mSceneSetTitles(),
                         [this](int i) { mLogic->clickSceneSet(i); }, false);

    QWidget *lockRow = _addRow(QStringLiteral("panelLockStr"));
    const QStringList lockKeys{QStringLiteral("firstLockStr"), QStringLiteral("secondLockStr")};
    for (int i = 0; i < lockKeys.size(); ++i) {
        ImageButtonVelkor::Params p;
        p.normalImage = QStringLiteral("imagesVelkor/clear_bt_bg.png");
        // The captured type is 1 for the first button and 2 for the second, matching the lock
        // types clickPanelType asks the code for. The page is passed as the prompt's context.
        p.onClick = [this, type = i + 1](bool) { mLogic->clickPanelType(this, type); };
        mLock.append(new ImageButtonVelkor(lockContent(trVelkor(lockKeys.at(i))), std::move(p), lockRow));
    }

    // The footer is created last, so layoutBody treats its existence as proof that every widget
    // above it exists.
    mFooter = plainLabel(mLogic->getAppVersion(), this, Qt::AlignRight | Qt::AlignVCenter);

    // Full refresh: all choice rows, the slider and the brightness text, each read from the
    // logic's getters.
    auto relightAll = [this] {
        _relightChoices();
        mBrightness->setValue(mLogic->getLampPro());
        mBrightnessText->setText(mLogic->getLampProStr());
    };
    // The baud and power-save rows share one id, as the mixer's preferences redraw them together.
    mLogic->bindRegion(PreferenceLogic::updateLanguage, mRows.at(0), [this] { _relightChoices(); });
    // _relightChoices relights all three choice rows, whichever of the two ids fired.
    mLogic->bindRegion(PreferenceLogic::updateEnergy, mRows.at(0), [this] { _relightChoices(); });
    mLogic->bindRegion(PreferenceLogic::updateEnergy, mRows.at(2));
    mLogic->bindRegion(PreferenceLogic::updateSceneSet, mRows.at(3), [this] { _relightChoices(); });
    // The slider and its text have separate ids, so the logic can refresh either one on its own.
    mLogic->bindRegion(PreferenceLogic::updateBrightness, mBrightness,
                       [this] { mBrightness->setValue(mLogic->getLampPro()); });
    mLogic->bindRegion(PreferenceLogic::updateBrightnessText, mBrightnessText,
                       [this] { mBrightnessText->setText(mLogic->getLampProStr()); });
    mLogic->bindRegion(PreferenceLogic::updatePanelLock, mRows.at(4));
    // The full refresh is also bound under an empty id, then run once here so the page opens
    // showing the stored values before any update arrives.
    mLogic->bindRegion(QString(), this, relightAll);
    relightAll();
    // relayout runs only now that mFooter exists, so layoutBody does its full pass.
    relayout();
}

QWidget *PreferencePage::_addRow(const QString &labelKey)
{
    // Each row is a child of the scrolling host, not of the page. Its index is mRows.size() before
    // the append, so the first row gets index 0.
    auto *row = new QWidget(mRowsHost);
    row->setAutoFillBackground(true);
    QPalette pal = row->palette();
    // First, third and fifth rows in one shade, the others in the second.
    pal.setColor(QPalette::Window, mRows.size() % 2 == 0 ? VelkorKColor::itemTitleColors() : VelkorKColor::itemTwoColors());
    row->setPalette(pal);
    // mRowLabels stays parallel to mRows: label k belongs to row k.
    mRowLabels.append(plainLabel(trVelkor(labelKey), row, Qt::AlignLeft | Qt::AlignVCenter));
    mRows.append(row);
    return row;
}

QList<ChooseTextButtonPage *> PreferencePage::_choices(QWidget *row, const QStringList &texts,
                                                       std::function<void(int)> tap, bool exclusive)
{
    QList<ChooseTextButtonPage *> out;
    for (int i = 0; i < texts.size(); ++i) {
        ChooseTextButtonPage::Params p;
        p.text = texts.at(i);
        p.exclusive = exclusive;
        // Each button calls the row's handler with its own index, captured by value, so button i
        // reaches the logic as i.
        p.onTap = [tap, i] { tap(i); };
        out.append(new ChooseTextButtonPage(std::move(p), row));
    }
    return out;
}

void PreferencePage::_relightChoices()
{
    // Each button's selection is read back from the logic by the same index its tap sent.
    for (int i = 0; i < mBaud.size(); ++i)
        mBaud.at(i)->setSelect(mLogic->getBaudTypeState(i));
    for (int i = 0; i < mEnergy.size(); ++i)
        mEnergy.at(i)->setSelect(mLogic->getEnergyTypeState(i));
    for (int i = 0; i < mSceneSet.size(); ++i)
        mSceneSet.at(i)->setSelect(mLogic->getSceneSetState(i));
}

QRectF PreferencePage::_headRect() const
{
    const QRectF body = bodyRect();
    const double side = DS::w(kSide);
    // The strip is inset kSide on both sides of the body and is kHeadHeight tall; the rows and the
    // footer share its left edge and width.
    return QRectF(body.left() + side, body.top(), body.width() - 2 * side, DS::h(kHeadHeight));
}

void PreferencePage::layoutBody(const QRectF &body)
{
    if (!mFooter)
        return; // still being built
    const QRectF head = _headRect();
    const double labelW = DS::w(kLabelWidth);
    VelkorKTextStyle::greyVelkorTS23().applyTo(mFunctionHead);
    VelkorKTextStyle::greyVelkorTS23().applyTo(mParameterHead);
    mFunctionHead->setGeometry(QRectF(head.left(), head.top(), labelW, head.height()).toRect());
    mParameterHead->setGeometry(QRectF(head.left() + labelW, head.top(), head.width() - labelW, head.height()).toRect());

    // The footer takes the bottom kFooterHeight of the body. The scroll area fills the space from
    // the strip's bottom down to the footer, clamped to zero height when the body is very short.
    const double footerH = DS::h(kFooterHeight);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mFooter);
    mFooter->setGeometry(QRectF(head.left(), body.bottom() - footerH, head.width(), footerH).toRect());
    const double rowsTop = head.bottom();
    mScroll->setGeometry(QRectF(head.left(), rowsTop, head.width(), std::max(0.0, body.bottom() - footerH - rowsTop)).toRect());
    // The host's height is the rows' total: at scale 1, five rows of 81 make 405.
    mRowsHost->resize(int(head.width()), int(DS::h(kRowHeight) * mRows.size()));

    // Choice buttons: the tick, a gap and the text, as wide as they need.
    const auto choiceStyle = VelkorKTextStyle::blackVelkorTS23();
    const QFontMetricsF fm(choiceStyle.font());
    for (const auto *list : {&mBaud, &mEnergy, &mSceneSet}) {
        for (ChooseTextButtonPage *b : *list) {
            auto p = b->params();
            p.height = DS::h(kRowHeight);
            p.imageWidth = DS::r(kMarker);
            p.imageHeight = DS::r(kMarker);
            p.spacing = DS::w(kMarkerGap);
            p.textStyle = choiceStyle;
            // Width is marker + gap + text width + an 8-unit margin. At scale 1, a caption 40 wide
            // gives 30 + 30 + 40 + 8 = 108.
            p.width = DS::r(kMarker) + DS::w(kMarkerGap) + fm.horizontalAdvance(p.text) + DS::w(8);
            b->setParams(std::move(p));
            // The resize reads back the width just set through the params.
            b->resize(QSizeF(*b->params().width, DS::h(kRowHeight)).toSize());
        }
    }
    // Converts a typed button list to QWidget pointers for _layoutRow.
    const auto asWidgets = [](const auto &list) {
        QList<QWidget *> out;
        for (auto *w : list)
            out.append(w);
        return out;
    };
    // Only the slider's width is set; its height stays whatever the slider chose.
    mBrightness->resize(int(DS::w(kSliderWidth)), mBrightness->height());
    VelkorKTextStyle::blackVelkorTS23().applyTo(mBrightnessText);
    mBrightnessText->resize(QSizeF(DS::w(kValueWidth), DS::h(kRowHeight)).toSize());
    for (ImageButtonVelkor *b : mLock) {
        auto p = b->params();
        p.width = DS::w(kLockWidth);
        p.height = DS::h(kLockHeight);
        b->setParams(std::move(p));
        b->resize(QSizeF(DS::w(kLockWidth), DS::h(kLockHeight)).toSize());
    }
    // Row index and list order decide placement: the last control in each list sits rightmost.
    _layoutRow(0, asWidgets(mBaud));
    _layoutRow(1, {mBrightness, mBrightnessText});
    _layoutRow(2, asWidgets(mEnergy));
    _layoutRow(3, asWidgets(mSceneSet));
    _layoutRow(4, asWidgets(mLock));
}

void PreferencePage::_layoutRow(int index, const QList<QWidget *> &controls)
{
    QWidget *row = mRows.at(index);
    const double rh = DS::h(kRowHeight);
    // Rows are stacked at index × row height inside the host, each as wide as the host.
    row->setGeometry(QRectF(0, index * rh, mRowsHost->width(), rh).toRect());
    QLabel *label = mRowLabels.at(index);
    VelkorKTextStyle::preferenceVelkorTS23().applyTo(label);
    // The label runs from 24 to kLabelWidth, leaving the rest of the row for controls.
    label->setGeometry(QRectF(DS::w(24), 0, DS::w(kLabelWidth) - DS::w(24), rh).toRect());
    // Controls stand right-aligned, in order, a gap apart.
    double right = row->width() - DS::w(24);
    // Walks from the last control leftwards, and each control is centred vertically in the row. At
    // scale 1 in a row 1000 wide, the brightness text (80 wide) lands at x 896 and the slider (404
    // wide) at 896 − 24 − 404 = 468.
    for (int i = controls.size() - 1; i >= 0; --i) {
        QWidget *w = controls.at(i);
        right -= w->width();
        w->move(QPointF(right, (rh - w->height()) / 2).toPoint());
        right -= DS::w(24);
    }
}

void PreferencePage::paintEvent(QPaintEvent *event)
{
    SetPageBaseVelkor::paintEvent(event);
    QPainter p(this);
    const QRectF head = _headRect();
    p.setPen(QPen(kRuleColor, 1));
    // The half-pixel inset puts the one-pixel frame on whole pixels inside the strip.
    p.drawRect(head.adjusted(0.5, 0.5, -0.5, -0.5));
    const double x = head.left() + DS::w(kLabelWidth);
    // The divider stands where the label column ends, 10 units short of the strip's top and
    // bottom, separating the function heading from the parameter heading.
    p.drawLine(QPointF(x, head.top() + DS::h(10)), QPointF(x, head.bottom() - DS::h(10)));
}
