#pragma once

#include "platformVelkor/BackGuardVelkor.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ImageButtonVelkor;
class PopupTitleRowVelkor;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class WifiDeviceItemPage;

// Page 5 of the home frame: the mixers the search found, the address field and the Connect,
// Disconnect and Search buttons. It marks the row of the connected mixer.
class WifiConnect16Page : public QWidget, public BackGuardVelkor
{
    Q_OBJECT
public:
    explicit WifiConnect16Page(QWidget *parent = nullptr);
    ~WifiConnect16Page() override;

    WifiConnect16Logic *logic() const { return mLogic.get(); }
    QLineEdit *addressField() const { return mAddress; }
    ImageButtonVelkor *connectButton() const { return mConnect; }
    ImageButtonVelkor *disconnectButton() const { return mDisconnect; }
    ImageButtonVelkor *searchButton() const { return mSearch; }
    ImageButtonVelkor *closeButton() const;
    PopupTitleRowVelkor *titleRow() const { return mTitleRow; }
    WifiDeviceItemPage *header() const { return mHeader; }
    // The device rows as drawn now, in list order (rebuilt at every redraw).
    QList<WifiDeviceItemPage *> rows() const;
    // Row texts as drawn: name and state column.
    struct RowView
    {
        QString name;
        QString state;
        bool selected = false;
        bool connected = false;
    };
    QList<RowView> rowViews() const { return mRowViews; }

    // A back request leaves the page through the home frame, like the close button.
    bool onBackRequest() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _rebuild();
    void _layout();

    LogicBindingVelkor<WifiConnect16Logic> mLogic;
    PopupTitleRowVelkor *mTitleRow = nullptr;
    WifiDeviceItemPage *mHeader = nullptr;
    QScrollArea *mScroll = nullptr;
    QWidget *mRowsHost = nullptr;
    QVBoxLayout *mRowsLayout = nullptr;
    QList<QPointer<WifiDeviceItemPage>> mRows;
    QList<RowView> mRowViews;
    QLabel *mIpLabel = nullptr;
    QLineEdit *mAddress = nullptr;
    ImageButtonVelkor *mConnect = nullptr;
    ImageButtonVelkor *mDisconnect = nullptr;
    ImageButtonVelkor *mSearch = nullptr;
};
