/*
 * Computes, once per size, where the level screen's body, header rows, meter panels, bars and dB
 * scale go, and paints them. The constructor splits the padded body into an input area, a scale
 * column and an output area. _layoutHalf then cuts each area into panels by width ratio and
 * centres each panel's bar groups in equal slices. All bars share one top and one bottom, which
 * scaleLabelY also uses, so the scale lines up with the bars. paintStatic draws the fixed parts
 * and paintBar draws one bar, so a caller can repaint the bars alone.
 */
#include "routes16/home/level/Level16BodyPainter.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
// One meter panel: its label lines and its bars, a bar being one channel or a left/right pair.
struct PanelSpec
{
    QStringList labels;
    // Channel ids for each bar group; a two-id group is drawn as two bars side by side.
    QList<QList<int>> groups;
};

// Panels in screen order: input 1, input 2, stereo inputs | FX, AUX, main, matrix.
const QList<PanelSpec> &panelSpecs()
{
    static const QList<PanelSpec> specs = {
        {{QStringLiteral("INPUT"), QStringLiteral("1-8")}, {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}},
        {{QStringLiteral("INPUT"), QStringLiteral("9-16")}, {{8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}}},
        {{QStringLiteral("STIN")}, {{16, 17}, {18, 19}, {20, 21}}},
        {{QStringLiteral("FX BUS"), QStringLiteral("1-2")}, {{22}, {23}}},
        {{QStringLiteral("AUX"), QStringLiteral("1-6")}, {{26}, {27}, {28}, {29}, {30}, {31}}},
        {{QStringLiteral("MAIN")}, {{24, 25}}},
        // Not a key of the table: the lookup gives it back as written.
        {{QStringLiteral("MTRX1-2")}, {{32}, {33}}},
    };
    return specs;
}

// Number of input panels in panelSpecs; the output panels start at this index.
constexpr int kInputPanels = 3;

// Design geometry.
constexpr double kSide = 24;
constexpr double kPad = 16;
constexpr double kGap = 10;
constexpr double kScaleWidth = 64;
// The input half's share of the width that remains after the scale column and its two gaps.
constexpr double kInputShare = 0.56;
constexpr double kHeaderTop = 12;
constexpr double kLabelLine = 26;
constexpr double kLabelPad = 8;
constexpr double kBarsBottomPad = 18;
constexpr double kBottom = 20;
constexpr double kPanelRadius = 10;

const QColor kBodyColor = QColor::fromRgba(0xFFF4F6F8);
const QColor kBarBgColor = QColor::fromRgba(0xFF838998);
const QColor kTextColor = QColor::fromRgba(0xFF23272E);
const QColor kGreen = QColor::fromRgba(0xFF00C742);
} // namespace

const QStringList &Level16BodyPainter::scaleLabels()
{
    static const QStringList labels = {"OVR", "+12", "+6", "+3", "0", "-3", "-6", "-9", "-12", "-16", "-20", "-40", "-60"};
    return labels;
}

Level16BodyPainter::Level16BodyPainter(const QSizeF &size)
{
    const double side = DS::w(kSide);
    mBody = QRectF(side, 0, std::max(0.0, size.width() - 2 * side), std::max(0.0, size.height() - DS::h(kBottom)));
    const double pad = DS::w(kPad), gap = DS::w(kGap);
    const QRectF inner = mBody.adjusted(pad, 0, -pad, 0);

    const double switchW = DS::w(kSwitchWidth), switchH = DS::h(kSwitchHeight);
    const double headerTop = mBody.top() + DS::h(kHeaderTop);
    const double panelsTop = headerTop + switchH + DS::h(kHeaderTop);
    const double panelsBottom = mBody.bottom() - DS::h(kPad);

    const double scaleW = DS::w(kScaleWidth);
    // For example, inner width 1000, scale 64 and gaps of 10 give halves 916, input 512.96 and
    // output 403.04.
    const double halves = std::max(0.0, inner.width() - scaleW - 2 * gap);
    const double inputW = halves * kInputShare, outputW = halves - inputW;
    const QRectF inputArea(inner.left(), panelsTop, inputW, std::max(0.0, panelsBottom - panelsTop));
    mScale = QRectF(inputArea.right() + gap, panelsTop, scaleW, inputArea.height());
    const QRectF outputArea(mScale.right() + gap, panelsTop, outputW, inputArea.height());

    // Every panel keeps room for two label lines, so all bars share one top and one bottom,
    // and the scale labels line up with them.
    mBarTop = panelsTop + DS::h(kLabelPad) + 2 * DS::h(kLabelLine) + DS::h(kLabelPad);
    // Clamped so that a very short body gives zero-height bars instead of inverted ones.
    mBarBottom = std::max(mBarTop, panelsBottom - DS::h(kBarsBottomPad));

    const double textW = DS::w(80);
    mInputText = QRectF(inputArea.left(), headerTop, textW, switchH);
    mInputSwitch = QRectF(mInputText.right(), headerTop, switchW, switchH);
    mOutputText = QRectF(outputArea.left(), headerTop, textW, switchH);
    mOutputSwitch = QRectF(mOutputText.right(), headerTop, switchW, switchH);

    // Input ratios 4:4:3 give each eight-channel panel 4/11 of the width and the stereo inputs
    // 3/11; the output ratios 1:2:1:1 give AUX two fifths.
    mInputPanels = _layoutHalf(inputArea, {4, 4, 3}, 0);
    mOutputPanels = _layoutHalf(outputArea, {1, 2, 1, 1}, kInputPanels);
}

QList<Level16BodyPainter::Panel> Level16BodyPainter::_layoutHalf(const QRectF &area, const QList<double> &ratios,
                                                                 int firstPanel) const
{
    const double gap = DS::w(kGap);
    double total = 0;
    for (double r : ratios)
        total += r;
    // Panel widths leave out the gaps between panels and are clamped at zero.
    const double usable = std::max(0.0, area.width() - gap * (ratios.size() - 1));
    const double barW = DS::w(kBarWidth), pairGap = DS::w(kPairGap);

    QList<Panel> out;
    double x = area.left();
    for (int i = 0; i < ratios.size(); ++i) {
        const PanelSpec &spec = panelSpecs().at(firstPanel + i);
        Panel panel;
        panel.labels = spec.labels;
        panel.rect = QRectF(x, area.top(), usable * ratios.at(i) / total, area.height());
        // Each bar group gets an equal slice of its panel's width.
        const double share = panel.rect.width() / spec.groups.size();
        for (int g = 0; g < spec.groups.size(); ++g) {
            const QList<int> &group = spec.groups.at(g);
            const double groupW = group.size() * barW + (group.size() - 1) * pairGap;
            // Centres the group in its slice; for example, with bar width 12 and pair gap 5 a
            // stereo pair is 29 wide and starts 5.5 into a slice of 40.
            double bx = panel.rect.left() + share * g + (share - groupW) / 2;
            for (int ch : group) {
                // Every bar spans the shared mBarTop..mBarBottom band.
                panel.bars.append({ch, QRectF(bx, mBarTop, barW, mBarBottom - mBarTop)});
                bx += barW + pairGap;
            }
        }
        out.append(panel);
        x = panel.rect.right() + gap;
    }
    return out;
}

QList<Level16BodyPainter::Bar> Level16BodyPainter::bars() const
{
    QList<Bar> out;
    // Input panels come first, then output panels, each in left-to-right order.
    for (const auto *half : {&mInputPanels, &mOutputPanels})
        for (const Panel &panel : *half)
            out.append(panel.bars);
    return out;
}

double Level16BodyPainter::scaleLabelY(int i) const
{
    // Thirteen labels spread over twelve equal steps; for example, bars from 100 to 400 put label
    // 4 ("0") at 100 + 300·4/12 = 200.
    return mBarTop + (mBarBottom - mBarTop) * i / 12.0;
}

void Level16BodyPainter::paint(QPainter &p, const std::function<double(int)> &level, const QString &inText,
                               const QString &outText) const
{
    paintStatic(p, inText, outText);
    // The static parts are drawn first, so the bars paint over the panel backgrounds.
    for (const Bar &bar : bars())
        paintBar(p, bar.rect, level(bar.ch));
}

void Level16BodyPainter::paintStatic(QPainter &p, const QString &inText, const QString &outText) const
{
    // save/restore leaves the caller's painter state as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kBodyColor);
    p.drawRoundedRect(mBody, DS::r(kPanelRadius), DS::r(kPanelRadius));

    const VelkorKTextStyle header = VelkorKTextStyle::make(0xFF23272E, 26);
    p.setFont(header.font());
    p.setPen(header.color());
    p.drawText(mInputText, Qt::AlignLeft | Qt::AlignVCenter, inText);
    p.drawText(mOutputText, Qt::AlignLeft | Qt::AlignVCenter, outText);

    const VelkorKTextStyle labelStyle = VelkorKTextStyle::make(0xFF23272E, 19);
    for (const auto *half : {&mInputPanels, &mOutputPanels}) {
        for (const Panel &panel : *half) {
            p.setPen(Qt::NoPen);
            p.setBrush(VelkorKColor::funBgColor());
            p.drawRoundedRect(panel.rect, DS::r(kPanelRadius), DS::r(kPanelRadius));
            p.setFont(labelStyle.font());
            p.setPen(kTextColor);
            double y = panel.rect.top() + DS::h(kLabelPad);
            for (const QString &line : panel.labels) {
                p.drawText(QRectF(panel.rect.left(), y, panel.rect.width(), DS::h(kLabelLine)), Qt::AlignCenter,
                           trVelkor(line));
                y += DS::h(kLabelLine);
            }
        }
    }

    const VelkorKTextStyle scaleStyle = VelkorKTextStyle::make(0xFF23272E, 17);
    p.setFont(scaleStyle.font());
    p.setPen(scaleStyle.color());
    // Each scale label is centred on its breakpoint height inside a fixed-height line.
    const double lineH = DS::h(24);
    for (int i = 0; i < scaleLabels().size(); ++i)
        p.drawText(QRectF(mScale.left(), scaleLabelY(i) - lineH / 2, mScale.width(), lineH), Qt::AlignCenter,
                   scaleLabels().at(i));
    p.restore();
}

SplitLevelSeekBarVelkor Level16BodyPainter::bar(double level)
{
    // Clamps the level, so values outside 0..1 are drawn at the nearest end.
    return {std::clamp(level, 0.0, 1.0), kGreen, kBarBgColor, VelkorKColor::funBgColor(), kSplitLineWidth, kSplitLineY, 0};
}

void Level16BodyPainter::paintBar(QPainter &p, const QRectF &rect, double level, const QRectF &within)
{
    const SplitLevelSeekBarVelkor painter = bar(level);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Moves the origin to the bar's corner so the bar paints in its own coordinates; `within` is
    // shifted the same way.
    p.translate(rect.topLeft());
    painter.paint(p, rect.size(), within.isEmpty() ? QRectF() : within.translated(-rect.topLeft()));
    p.restore();
}
