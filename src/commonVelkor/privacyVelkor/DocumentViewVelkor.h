#pragma once

#include <QTextBrowser>

// A read-only view of a document shipped with the application. It renders Qt's rich-text subset
// (no scripts), follows no links and loads nothing: no images, style sheets or other files.
class DocumentViewVelkor : public QTextBrowser
{
    Q_OBJECT
public:
    explicit DocumentViewVelkor(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
    // How many loads were asked for and refused (for checks).
    int refusedLoads() const { return mRefused; }

private:
    int mRefused = 0;
};
