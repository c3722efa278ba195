/*
 * Shows a board of image buttons in three sections: top rows, source rows under a captioned
 * divider, and one action row kept at the bottom. Callers describe each section as rows of Cell
 * values, which hold presence, lock, lit state, text, images and tap callback. _fill turns these
 * into buttons. When the layout of present and locked cells is unchanged, it only restyles the
 * existing buttons. Otherwise it deletes and recreates them, then calls _layout. _layout gives
 * each row's cells equal widths and splits the action row into a left cell, a centred middle group
 * and a right cell. paintEvent draws rules on both sides of the divider caption.
 */
#include "routes16/home/system_set16/PatchBoardVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/system_set16/SoundCardModeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
// Design geometry below the title bar (1280 x 800 design space).
constexpr double kSide = 30;
constexpr double kTopRowHeight = 92;
constexpr double kSourceRowHeight = 68;
constexpr double kRowGap = 10;
constexpr double kDividerHeight = 62;
constexpr double kActionHeight = 62;
constexpr double kActionWidth = 190;
constexpr double kLockSize = 30;
const QColor kRuleColor = QColor::fromRgba(0xFF8D95A6);

// A lock drawn in place of a cell's text.
class LockViewVelkor : public QWidget
{
public:
    explicit LockViewVelkor(QWidget *parent = nullptr) : QWidget(parent)
    {
        // Mouse events pass through the lock view to the enclosing button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override { return QSizeF(DS::r(kLockSize), DS::r(kLockSize)).toSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The pixmap is loaded on the first paint and then shared by every lock view.
        static const QPixmap lock(QStringLiteral(":/imagesVelkor/patch_lock.png"));
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The lock is drawn as the largest centred square that fits.
        const double side = std::min(width(), height());
        p.drawPixmap(QRectF((width() - side) / 2, (height() - side) / 2, side, side), lock, lock.rect());
    }
};
} // namespace

PatchBoardVelkor::PatchBoardVelkor(QWidget *parent) : QWidget(parent)
{
    // The sections start empty; only the divider exists until the setters fill the board.
    mDivider = new QLabel(this);
    mDivider->setTextFormat(Qt::PlainText);
    mDivider->setAlignment(Qt::AlignCenter);
}

PatchBoardVelkor::Cell PatchBoardVelkor::actionCell(const QString &textKey, std::function<void()> onTap)
{
    Cell c;
    c.present = true;
    // The text is looked up now, so a locale change needs a fresh cell.
    c.text = trVelkor(textKey);
    c.image = QStringLiteral("imagesVelkor/clear_bt_bg.png");
    c.onTap = std::move(onTap);
    return c;
}

PatchBoardVelkor::Row PatchBoardVelkor::soundCardPair(const std::function<void(int mode)> &onClick)
{
    // modeCell is called only inside this function, so capturing by reference is enough here. The
    // tap lambda copies onClick and mode because it outlives the call.
    auto modeCell = [&](const char *key, const char *part, int mode) {
        Cell c;
        c.present = true;
        c.text = trVelkor(QString::fromLatin1(key));
        c.image = QStringLiteral("imagesVelkor/input_%1.png").arg(QLatin1String(part));
        c.selImage = QStringLiteral("imagesVelkor/input_%1_sel.png").arg(QLatin1String(part));
        // Only the cell whose mode matches SoundCardModeVelkor::mode() is drawn lit.
        c.lit = SoundCardModeVelkor::mode() == mode;
        c.onTap = [onClick, mode] { onClick(mode); };
        return c;
    };
    return {modeCell("soundCardStr", "first", SoundCardModeVelkor::kSoundCard),
            modeCell("bluetoothStr", "last", SoundCardModeVelkor::kBluetooth)};
}

namespace {
// Width and height are left unset; the caller or _layout supplies them. An unlocked cell with no
// onTap also gets no click callback.
ImageButtonVelkor::Params paramsOf(const PatchBoardVelkor::Cell &cell)
{
    ImageButtonVelkor::Params params;
    params.isSelect = cell.lit;
    params.normalImage = cell.image;
    params.selectImage = cell.selImage;
    if (cell.locked) {
        // Locked: drawn at full strength and deaf to taps.
        params.pressOpacity = 1.0;
    } else if (cell.onTap) {
        params.onClick = [tap = cell.onTap](bool) { tap(); };
    }
    return params;
}

VelkorKTextStyle textStyleOf(const PatchBoardVelkor::Cell &cell, bool smallText)
{
    // Lit cells get white text and the others black; smallText selects the 19 style over the 23
    // style.
    if (cell.lit)
        return smallText ? VelkorKTextStyle::whiteVelkorTS19() : VelkorKTextStyle::whiteVelkorTS23();
    return smallText ? VelkorKTextStyle::blackVelkorTS19() : VelkorKTextStyle::blackVelkorTS23();
}
} // namespace

ImageButtonVelkor *PatchBoardVelkor::_make(const Cell &cell, bool smallText)
{
    // A locked cell shows a LockViewVelkor in place of text; both kinds of button are children of
    // this board.
    if (cell.locked)
        return new ImageButtonVelkor(new LockViewVelkor, paramsOf(cell), this);
    return new ImageButtonVelkor(cell.text, textStyleOf(cell, smallText), paramsOf(cell), this);
}

// The shape matches only with equal row counts and row lengths, equal present and locked flags in
// each place, and a live button for every present cell. Lit state, text and images may differ. For
// example, a cell that turns locked forces a full rebuild because its button needs a different
// child.
bool PatchBoardVelkor::_sameShape(const QList<BuiltRow> &built, const QList<Row> &rows)
{
    if (built.size() != rows.size())
        return false;
    for (int r = 0; r < rows.size(); ++r) {
        if (built.at(r).size() != rows.at(r).size())
            return false;
        for (int i = 0; i < rows.at(r).size(); ++i) {
            const Built &was = built.at(r).at(i);
            const Cell &now = rows.at(r).at(i);
            if (was.cell.present != now.present || was.cell.locked != now.locked || (now.present && !was.button))
                return false;
        }
    }
    return true;
}

void PatchBoardVelkor::_fill(QList<BuiltRow> &target, const QList<Row> &rows, bool smallText)
{
    if (_sameShape(target, rows)) {
        // Same places as before: the buttons are kept and relit, so a press in progress on one
        // of them survives a redraw.
        for (int r = 0; r < rows.size(); ++r) {
            for (int i = 0; i < rows.at(r).size(); ++i) {
                Built &b = target[r][i];
                b.cell = rows.at(r).at(i);
                // Cells that are not present have no button to restyle.
                if (!b.button)
                    continue;
                ImageButtonVelkor::Params params = paramsOf(b.cell);
                // The size from the last layout is kept, because paramsOf leaves it unset and no
                // layout runs on this path.
                params.width = b.button->params().width;
                params.height = b.button->params().height;
                b.button->setParams(std::move(params));
                // A locked button holds a lock view, not text, so there is nothing to restyle.
                if (!b.cell.locked) {
                    b.button->setText(b.cell.text);
                    textStyleOf(b.cell, smallText).applyTo(b.button->child());
                }
            }
        }
        return;
    }
    for (const BuiltRow &row : target)
        for (const Built &b : row)
            delete b.button.data();
    target.clear();
    for (const Row &row : rows) {
        BuiltRow built;
        for (const Cell &c : row) {
            Built b{c, nullptr};
            if (c.present) {
                b.button = _make(c, smallText);
                // Children added to a widget that is already shown stay hidden until show is
                // called.
                b.button->show();
            }
            built.append(b);
        }
        target.append(built);
    }
    // The new buttons have no geometry until this layout.
    _layout();
}

void PatchBoardVelkor::setTopRows(const QList<Row> &rows)
{
    // Top rows use the larger text.
    _fill(mTop, rows, false);
}

void PatchBoardVelkor::setSourceRows(const QList<Row> &rows)
{
    // Source rows use the smaller text.
    _fill(mSource, rows, true);
}

void PatchBoardVelkor::setActions(const Cell &left, const Row &middle, const Cell &right)
{
    Row row;
    row.append(left);
    row.append(middle);
    row.append(right);
    // The action row is stored as one row: left at index 0, the middle cells at 1..n and right at
    // n + 1. With two middle cells the row holds 4 cells and mMiddleCount is 2.
    mMiddleCount = int(middle.size());
    _fill(mActions, {row}, false);
}

void PatchBoardVelkor::setDivider(const QString &caption)
{
    mDivider->setText(caption);
    update();
}

const QList<PatchBoardVelkor::BuiltRow> &PatchBoardVelkor::_section(Section section) const
{
    switch (section) {
    case Section::Top: return mTop;
    case Section::Source: return mSource;
    // Action, and any other value, falls through to the action row.
    case Section::Action: break;
    }
    return mActions;
}

const PatchBoardVelkor::Cell *PatchBoardVelkor::cell(Section section, int row, int place) const
{
    const auto &rows = _section(section);
    // Any row or place out of range gives nullptr instead of indexing past the list.
    if (row < 0 || row >= rows.size() || place < 0 || place >= rows.at(row).size())
        return nullptr;
    return &rows.at(row).at(place).cell;
}

ImageButtonVelkor *PatchBoardVelkor::button(Section section, int row, int place) const
{
    const auto &rows = _section(section);
    if (row < 0 || row >= rows.size() || place < 0 || place >= rows.at(row).size())
        return nullptr;
    return rows.at(row).at(place).button;
}

void PatchBoardVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void PatchBoardVelkor::_layout()
{
    const double side = DS::w(kSide);
    const double inner = std::max(0.0, width() - 2 * side);
    auto placeRow = [&](const BuiltRow &row, double y, double h) {
        if (row.isEmpty())
            return;
        // Every cell in a row gets the same width; in design units, an inner width of 1220 split
        // over 4 cells gives 305 each.
        const double w = inner / row.size();
        for (int i = 0; i < row.size(); ++i) {
            ImageButtonVelkor *b = row.at(i).button;
            // Places without a button still take up their share of the row.
            if (!b)
                continue;
            ImageButtonVelkor::Params params = b->params();
            params.width = w;
            params.height = h;
            b->setParams(std::move(params));
            b->setGeometry(QRectF(side + i * w, y, w, h).toRect());
        }
    };
    // Top rows are stacked with no gap between them; source rows get a gap after each one.
    double y = DS::h(kRowGap);
    for (const BuiltRow &row : mTop) {
        placeRow(row, y, DS::h(kTopRowHeight));
        y += DS::h(kTopRowHeight);
    }
    VelkorKTextStyle::greyVelkorTS23().applyTo(mDivider);
    mDivider->adjustSize();
    mDivider->setGeometry(QRectF((width() - mDivider->width()) / 2, y, mDivider->width(), DS::h(kDividerHeight)).toRect());
    y += DS::h(kDividerHeight);
    for (const BuiltRow &row : mSource) {
        placeRow(row, y, DS::h(kSourceRowHeight));
        y += DS::h(kSourceRowHeight) + DS::h(kRowGap);
    }

    if (mActions.isEmpty())
        return;
    const BuiltRow &actions = mActions.first();
    const double aw = DS::w(kActionWidth), ah = DS::h(kActionHeight);
    // The action row sits near the bottom edge but never rises above the end of the source rows.
    const double ay = std::max(y, height() - ah - DS::h(kRowGap) * 2);
    auto put = [&](int index, double x) {
        ImageButtonVelkor *b = index < actions.size() ? actions.at(index).button.data() : nullptr;
        if (!b)
            return;
        ImageButtonVelkor::Params params = b->params();
        params.width = aw;
        params.height = ah;
        b->setParams(std::move(params));
        b->setGeometry(QRectF(x, ay, aw, ah).toRect());
    };
    put(0, side);
    // Example in design units: width 1280 with two middle cells of 190 gives middleLeft = (1280 −
    // 380) / 2 = 450.
    const double middleLeft = (width() - mMiddleCount * aw) / 2;
    for (int i = 0; i < mMiddleCount; ++i)
        put(1 + i, middleLeft + i * aw);
    // The right cell aligns to the right margin.
    put(1 + mMiddleCount, width() - side - aw);
}

void PatchBoardVelkor::paintEvent(QPaintEvent *)
{
    // The divider's caption stands between two thin rules.
    QPainter p(this);
    const QRect caption = mDivider->geometry();
    const double side = DS::w(kSide), gap = DS::w(16);
    // Adding half a pixel centres the rule on a pixel row, and the pen is at least 1 wide.
    const double y = caption.center().y() + 0.5;
    p.setPen(QPen(kRuleColor, std::max(1.0, DS::h(1.5))));
    // The rules stop a gap of 16 design units short of the caption on each side.
    p.drawLine(QPointF(side, y), QPointF(caption.left() - gap, y));
    p.drawLine(QPointF(caption.right() + gap, y), QPointF(width() - side, y));
}
