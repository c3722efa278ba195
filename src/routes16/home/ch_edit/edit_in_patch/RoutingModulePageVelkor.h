#pragma once

#include <QWidget>

class QLabel;
class QStackedLayout;

// What every module page of these editors is made of: a title row (a short black bar and the
// page's name) and under it either the module's controls or, while the module does not apply
// to the edited channel, the not-supported panel.
class RoutingModulePageVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kTitleHeight = 64;  // design units

    explicit RoutingModulePageVelkor(QWidget *parent = nullptr);

    // The module's controls; the page takes them over.
    void setContent(QWidget *content);
    void setTitle(const QString &text);
    // The controls while the module applies, else the not-supported panel.
    void showContent(bool applies);

    QLabel *titleLabel() const { return mTitle; }
    QWidget *emptyPanel() const { return mEmpty; }
    QWidget *content() const { return mContent; }

private:
    QLabel *mTitle = nullptr;
    QStackedLayout *mBody = nullptr;
    QWidget *mEmpty = nullptr;
    QWidget *mContent = nullptr;
};
