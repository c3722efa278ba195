/*
 * Stacks a title bar over a document view showing one bundled document. The choice of document is
 * read from the navigator's route argument on the first show only; after that _loadHtml reruns on
 * a language change to refresh both title and text. The back button pops the navigator when the
 * page sits inside one.
 */
#include "commonVelkor/privacyVelkor/PrivacyPage.h"

#include "commonVelkor/TitleBarVelkor.h"
#include "commonVelkor/privacyVelkor/DocumentViewVelkor.h"
#include "commonVelkor/privacyVelkor/PrivacyDocumentsVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/NavigatorVelkor.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

PrivacyPage::PrivacyPage(QWidget *parent) : QWidget(parent)
{
    mTitleBar = new TitleBarVelkor(this);
    // A fixed height keeps the bar at its design size instead of letting the layout stretch it.
    mTitleBar->setFixedHeight(int(std::lround(DesignSizeVelkor::h(TitleBarVelkor::kHeight))));
    mView = new DocumentViewVelkor(this);
    mView->setFrameShape(QFrame::NoFrame);
    QFont f = mView->font();
    // Body text scales with the design but never goes below 12 pixels.
    f.setPixelSize(std::max(12, int(std::lround(DesignSizeVelkor::sp(20)))));
    mView->setFont(f);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mTitleBar);
    layout->addWidget(mView, 1);

    connect(mTitleBar, &TitleBarVelkor::backClicked, this, &PrivacyPage::_back);
    // Until the first show the title is the default one, the privacy policy's.
    mTitleBar->setTitle(title());
}

QString PrivacyPage::title() const { return trVelkor(mAgreement ? QStringLiteral("userAgreeStr") : QStringLiteral("prPoStr")); }

void PrivacyPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mShownOnce)
        return;
    mShownOnce = true;
    // Without a navigator mAgreement stays false and the privacy policy is shown.
    if (const NavigatorVelkor *navigator = NavigatorVelkor::of(this))
        mAgreement = navigator->argumentOf(this).toBool();
    _loadHtml();
}

void PrivacyPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The locale changed: title and document in the new language.
    if (event->type() == QEvent::LanguageChange && mShownOnce)
        _loadHtml();
}

void PrivacyPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
}

void PrivacyPage::_loadHtml()
{
    mTitleBar->setTitle(title());
    mView->setHtml(PrivacyDocumentsVelkor::load(mAgreement, TextLookupVelkor::instance().currentLocale()));
    // The margin is applied on each load, so it follows the current design scale.
    mView->document()->setDocumentMargin(DesignSizeVelkor::w(40));
}

void PrivacyPage::_back()
{
    if (NavigatorVelkor *navigator = NavigatorVelkor::of(this))
        navigator->maybePop();
}
