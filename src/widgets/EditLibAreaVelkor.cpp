/*
 * Places a caption label at the left and a pictured name button at the right, whose child row
 * holds the name label and a painted arrow. Each change of name, locale, button width or size ends
 * in _layout(). That gives the button its design width when it fits beside the caption, and
 * otherwise only what the caption leaves.
 */
#include "widgets/EditLibAreaVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

namespace {
constexpr double kButtonHeight = 55;
constexpr double kArrowWidth = 28;
constexpr double kPadding = 12;

// The drop-down arrow beside the name.
class ArrowVelkor : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The triangle spans half the smaller side and points down from the centre: in a 28 x 40
        // widget w is 14, so it is 14 wide and 7 tall.
        const double w = std::min(width(), height()) * 0.5;
        const QPointF c(width() / 2.0, height() / 2.0);
        p.drawPolygon(QPolygonF({c + QPointF(-w / 2, -w / 4), c + QPointF(w / 2, -w / 4), c + QPointF(0, w / 4)}));
    }
};
} // namespace

EditLibAreaVelkor::EditLibAreaVelkor(const QString &captionKey, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent), mCaptionKey(captionKey)
{
    mCaption = new QLabel(this);
    mCaption->setTextFormat(Qt::PlainText);
    mCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mCaption);

    // The name and the arrow share a content widget that becomes the image button's child;
    // _layout() finds it again through child() to size it.
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    mNameLabel = new QLabel(content);
    mNameLabel->setTextFormat(Qt::PlainText); // a preset name comes from the mixer
    mNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    VelkorKTextStyle::blackVelkorTS19().applyTo(mNameLabel);
    row->addWidget(mNameLabel, 1);
    row->addWidget(new ArrowVelkor(content));
    mButton = new ImageButtonVelkor(content,
                                    {.normalImage = QStringLiteral("imagesVelkor/fx_name_bg.png"),
                                     .onClick = [onTap = std::move(onTap)](bool) {
                                         if (onTap)
                                             onTap();
                                     }},
                                    this);
    retranslate();
}

void EditLibAreaVelkor::setName(const QString &name)
{
    mName = name;
    _layout();
}

void EditLibAreaVelkor::retranslate()
{
    mCaption->setText(trVelkor(mCaptionKey));
    _layout();
}

double EditLibAreaVelkor::captionWidth() const
{
    // Measured with the caption's current font and text, so the result changes after
    // retranslate(); 4 px are added to the advance.
    return QFontMetricsF(mCaption->font()).horizontalAdvance(mCaption->text()) + 4;
}

double EditLibAreaVelkor::preferredWidth(double buttonDesignWidth) const
{
    return captionWidth() + DS::w(buttonDesignWidth);
}

void EditLibAreaVelkor::setButtonDesignWidth(double width)
{
    mButtonDesignWidth = width;
    _layout();
}

void EditLibAreaVelkor::resizeEvent(QResizeEvent *) { _layout(); }

void EditLibAreaVelkor::_layout()
{
    // The caption is never cut: when the area is narrower than it would like, the name button
    // gives way and its name is cut with an ellipsis.
    const double bw = std::max(0.0, std::min(DS::w(mButtonDesignWidth), width() - captionWidth()));
    const double bh = std::min(DS::h(kButtonHeight), double(height()));
    mCaption->setGeometry(QRectF(0, 0, std::max(0.0, width() - bw), height()).toRect());
    mButton->setGeometry(QRectF(width() - bw, (height() - bh) / 2, bw, bh).toRect());
    if (QWidget *content = mButton->child()) {
        const double pad = DS::w(kPadding);
        content->setFixedSize(QSizeF(std::max(0.0, bw - 2 * pad), bh).toSize());
        // Every direct child except the name label gets the arrow width; in this row that is the
        // arrow.
        for (QWidget *arrow : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (arrow != mNameLabel)
                arrow->setFixedWidth(int(DS::w(kArrowWidth)));
        // The room is the button width less padding on both sides and the arrow column. Only the
        // label gets the cut text, so mName keeps the full name for later layouts.
        const double room = std::max(0.0, bw - 2 * pad - DS::w(kArrowWidth));
        mNameLabel->setText(QFontMetricsF(mNameLabel->font()).elidedText(mName, Qt::ElideRight, room));
    }
}
