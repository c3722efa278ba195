/*
 * Builds a fixed-height title row: a small black bar followed by a label in the blackVelkorTS23
 * style, held to the left by a trailing stretch. setText changes only the label's text.
 */
#include "routes16/home/ch_edit/edit_in_patch/EditPageTitleVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"

#include <QHBoxLayout>
#include <QLabel>

using DS = DesignSizeVelkor;

EditPageTitleVelkor::EditPageTitleVelkor(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(int(DS::h(kHeight)));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(int(DS::w(20)), 0, int(DS::w(20)), 0);
    h->setSpacing(int(DS::w(12)));
    auto *bar = new QWidget(this);
    bar->setFixedSize(int(DS::w(6)), int(DS::h(28)));
    // autoFillBackground makes the palette's black Window colour actually paint the bar.
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, Qt::black);
    bar->setPalette(pal);
    mLabel = new QLabel(this);
    // Plain text format shows the title as given, never parsed as rich text.
    mLabel->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mLabel);
    h->addWidget(bar);
    h->addWidget(mLabel);
    h->addStretch(1);
}

void EditPageTitleVelkor::setText(const QString &text) { mLabel->setText(text); }
