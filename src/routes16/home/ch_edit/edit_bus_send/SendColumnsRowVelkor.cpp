#include "routes16/home/ch_edit/edit_bus_send/SendColumnsRowVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_bus_send/SendColumnVelkor.h"

#include <QHBoxLayout>
#include <QScrollBar>

using DS = DesignSizeVelkor;

namespace {
constexpr double kBarHeight = 14;
} // namespace

SendColumnsRowVelkor::SendColumnsRowVelkor(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int bar = int(DS::h(kBarHeight));
    horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal { background: #000000; height: %1px; margin: 0; }"
                       "QScrollBar::handle:horizontal { background: #D7DCE0; min-width: %2px; border-radius: %3px; }"
                       "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
                       "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: none; }")
            .arg(bar)
            .arg(int(DS::w(60)))
            .arg(bar / 2));

    mStrip = new QWidget(this);
    auto *row = new QHBoxLayout(mStrip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    setWidget(mStrip);
}

void SendColumnsRowVelkor::addColumn(SendColumnVelkor *column)
{
    auto *row = static_cast<QHBoxLayout *>(mStrip->layout());
    row->insertWidget(row->count() - 1, column);
    mColumns.append(column);
}
