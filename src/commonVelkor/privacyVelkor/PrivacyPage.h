#pragma once

#include "commonVelkor/privacyVelkor/PrivacyLogic.h"
#include "platformVelkor/LogicBindingVelkor.h"

#include <QWidget>

class DocumentViewVelkor;
class TitleBarVelkor;

// The page of "/privacy": a title bar with the back button above the chosen document. The
// route's argument picks it when the page is first shown: true the user agreement, false (or
// none) the privacy policy.
class PrivacyPage : public QWidget
{
    Q_OBJECT
public:
    explicit PrivacyPage(QWidget *parent = nullptr);

    bool showsAgreement() const { return mAgreement; }
    QString title() const;
    TitleBarVelkor *titleBar() const { return mTitleBar; }
    DocumentViewVelkor *documentView() const { return mView; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _loadHtml();
    void _back();

    LogicBindingVelkor<PrivacyLogic> mLogic;
    bool mAgreement = false;
    bool mShownOnce = false;
    TitleBarVelkor *mTitleBar = nullptr;
    DocumentViewVelkor *mView = nullptr;
};
