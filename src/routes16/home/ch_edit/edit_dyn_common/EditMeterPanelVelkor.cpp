/*
 * Lays out a rounded panel of meter columns side by side. addMeter and addScale each wrap their
 * content in a column with two fixed-height caption lines on top and add it with equal stretch.
 * Meters are kept in mMeters: repaintMeters repaints them whole, and refreshMeters repaints only
 * the bars that moved. The first caption line of each column is collected in mCaptions.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

QStringList EditMeterPanelVelkor::levelTitles()
{
    // 13 labels spread evenly from the top mark to the bottom mark, although the dB steps between
    // them are uneven; the empty first one leaves the top mark without text.
    return {QString(),          QStringLiteral("+12"), QStringLiteral("+6"),  QStringLiteral("+3"),  QStringLiteral("0"),
            QStringLiteral("-3"), QStringLiteral("-6"),  QStringLiteral("-9"),  QStringLiteral("-12"), QStringLiteral("-16"),
            QStringLiteral("-20"), QStringLiteral("-40"), QStringLiteral("-60")};
}

QStringList EditMeterPanelVelkor::reductionTitles()
{
    // 9 labels with 0 at the top, where the reduction bar starts.
    return {QStringLiteral("0"),  QStringLiteral("3"),  QStringLiteral("6"),  QStringLiteral("9"), QStringLiteral("12"),
            QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("24"), QStringLiteral("30")};
}

EditMeterPanelVelkor::EditMeterPanelVelkor(QWidget *parent) : QWidget(parent)
{
    mRow = new QHBoxLayout(this);
    mRow->setContentsMargins(int(DS::w(4)), int(DS::h(8)), int(DS::w(4)), int(DS::h(8)));
    mRow->setSpacing(0);
}

QWidget *EditMeterPanelVelkor::_column(const QString &caption, const QString &second, QWidget *content)
{
    auto *host = new QWidget(this);
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Both lines are always added, empty or not, so every column's content starts at the same
    // height.
    const QString texts[] = {caption, second};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(texts[i], host);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(int(DS::h(24)));
        VelkorKTextStyle::greyVelkorTS19().applyTo(label);
        column->addWidget(label);
        // Only the first line goes into mCaptions.
        if (i == 0)
            mCaptions.append(label);
    }
    content->setParent(host);
    column->addWidget(content, 1);
    return host;
}

EditMeterBarsVelkor *EditMeterPanelVelkor::addMeter(const QString &caption, bool overload,
                                                    std::vector<EditMeterBarsVelkor::Value> values,
                                                    EditMeterBarsVelkor::Style style)
{
    auto *bars = new EditMeterBarsVelkor(std::move(values), style, QColor::fromRgba(kPanelColor));
    // The second line reads "OVR" only for an overload meter and is otherwise empty.
    mRow->addWidget(_column(caption, overload ? QStringLiteral("OVR") : QString(), bars), 1);
    mMeters.append(bars);
    return bars;
}

EditMeterScaleVelkor *EditMeterPanelVelkor::addScale(const QStringList &labels)
{
    // The scale gets the same two empty caption lines, so its labels line up with the bars' marks.
    auto *scale = new EditMeterScaleVelkor(labels);
    mRow->addWidget(_column(QString(), QString(), scale), 1);
    return scale;
}

void EditMeterPanelVelkor::repaintMeters()
{
    for (EditMeterBarsVelkor *m : mMeters)
        m->update();
}

void EditMeterPanelVelkor::refreshMeters()
{
    // Reads the values again and repaints only the bars whose drawn height changed.
    for (EditMeterBarsVelkor *m : mMeters)
        m->refresh();
}

// The panel background; each bar widget paints the same colour behind itself.
void EditMeterPanelVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kPanelColor));
    p.drawRoundedRect(QRectF(rect()), DS::r(8), DS::r(8));
}
