#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/InkCustomWidget.h"

#include <optional>

// Named parameters of WifiDeviceItemPage.
struct WifiDeviceItemPageParams
{
    std::optional<bool> isSel = {};
    std::optional<QColor> itemBgConnectColor = {};    // blue 0xFF2196F3 when absent
    std::optional<double> itemHeight = {};            // 66 design height units when absent
    std::function<void()> onTap = {};
    std::optional<VelkorKTextStyle> stateTextStyle = {}; // blue at 23 design units when absent
};

// One row of the device list on the connection page (also its header row): the title centred in
// the width that the state column (150 design units) leaves. Texts are drawn as plain text.
class WifiDeviceItemPage : public InkCustomWidget
{
    Q_OBJECT
public:
    using Params = WifiDeviceItemPageParams;
    static constexpr quint32 kConnectBlue = 0xFF2196F3;

    WifiDeviceItemPage(const QString &title, QColor background, std::optional<VelkorKTextStyle> titleStyle,
                       const QString &stateText, Params params = {}, QWidget *parent = nullptr);

    // Shows new contents in place (a press in progress on the row is kept).
    void setContent(const QString &title, QColor background, std::optional<VelkorKTextStyle> titleStyle,
                    const QString &stateText, Params params = {});
    QString title() const { return mTitle; }
    QString stateText() const { return mStateText; }

    QColor rowColor() const;
    QRectF titleRect(const QSizeF &size) const;
    QRectF stateRect(const QSizeF &size) const;

protected:
    void paintContent(QPainter &p, const QRectF &rect) override;

private:
    static InkCustomWidgetParams inkParams(QColor background, const Params &params);

    QString mTitle;
    VelkorKTextStyle mTitleStyle;
    QString mStateText;
    VelkorKTextStyle mStateStyle;
};
