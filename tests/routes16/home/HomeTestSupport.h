/*
 * Puts the global data manager, overlay, design size and discovery settings back to start values,
 * so the end-to-end fixture can call resetAll in both SetUp and TearDown and no test inherits
 * another's state. Other helpers build and close a home frame at 1280x720, read the overlay's
 * current item, assemble a discovery datagram byte by byte, and paint a widget into an image that
 * is saved when given a name.
 */
#pragma once

// Shared by the home frame, connection page and main page tests: a known mixer state, the
// overlay's current message, loopback datagrams and offscreen renders.
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "constansVelkore/DataConstantVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/wifi_connect/WifiConnect16Logic.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QImage>
#include <QUdpSocket>
#include <QWidget>

#include <memory>

namespace home_test {

inline void resetMixerState()
{
    // Writes straight into the global data manager. Connection, selection, edit, layer, scene and
    // level fields get fixed start values, and mDeviceId goes back to the conference model.
    auto &d = velkorDataManger();
    d.mIsConnect = false;
    d.mIsChEditShow = false;
    d.mEditPageIndex = 0;
    d.mEditPosition = 0;
    d.mEditChId = -1;
    d.mSelectChId = -1;
    d.mItemSelList.fill(0);
    d.mDeviceId = DataMangerVelkor::kConferenceModel;
    // A zero no-reply count makes heartbeat silence counting start fresh.
    d.mNoReplyCount = 0;
    for (int p = 0; p < DataMangerVelkor::LAYER_PAGES; ++p)
        for (int s = 0; s < DataMangerVelkor::LAYER_SLOTS; ++s)
            d.mLayerList[p][s] = DataConstantVelkor::INIT_CH_LAYER[p][s];
    // Modules 30 and 40, which the lock test drives, are zeroed at one and four bytes.
    d.mSystemModel.setSystemDataByModule(30, QByteArray(1, '\0'));
    d.mSystemModel.setSystemDataByModule(40, QByteArray(4, '\0'));
    d.mSceneModel.mCurrentName = QByteArray(36, '\0');
    d.mSceneModel.mCurrentState = 0;
    d.mLevelModel.resetAllLevel();
}

// Everything a home test may have changed, back to how a fresh start has it.
inline void resetAll()
{
    LogicRegistryVelkor::instance().clear();
    // Runs pending deleteLater deletions now, so the controllers released by clear are gone before
    // the state is reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetMixerState();
    OverlayLogicVelkor::instance().dismiss();
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
    WifiConnect16Logic::setDiscoveryTarget({QHostAddress(QHostAddress::LocalHost), 9, QHostAddress(QHostAddress::LocalHost)});
    WifiConnect16Logic::setManualPort(WifiConnect16Logic::kManualPort);
}

// The home frame shown at the window's size, and closed again with its controllers.
inline std::unique_ptr<HomeVlkPage> showHome()
{
    auto home = std::make_unique<HomeVlkPage>();
    home->resize(1280, 720);
    home->show();
    spinEventLoop();
    return home;
}

inline void closeHome(std::unique_ptr<HomeVlkPage> &home)
{
    home.reset();
    LogicRegistryVelkor::instance().clear();
    spinEventLoop();
}

inline OverlayLogicVelkor::Item overlayItem() { return OverlayLogicVelkor::instance().current(); }

// A discovery reply laid out by hand.
inline QByteArray discoveryReply(int model, const QByteArray &name16, int port, const QByteArray &signature = "QUENDRA")
{
    // Layout: the signature, one model byte, two fixed 4-byte fields, a 16-byte name and a 2-byte
    // port.
    QByteArray r = signature;
    r.append(char(model));
    r.append(QByteArray::fromHex("01020304"));
    r.append(QByteArray::fromHex("0A0B0C0D"));
    // Longer names are cut to 16 bytes and shorter ones zero-padded; "Mix" becomes 3 bytes plus 13
    // zeros.
    QByteArray name = name16.left(16);
    name.append(QByteArray(16 - name.size(), '\0'));
    r.append(name);
    // The port is written low byte first, so 0x1234 gives 0x34 then 0x12.
    r.append(char(port & 0xFF));
    r.append(char((port >> 8) & 0xFF));
    return r;
}

inline QString renderPath(const QString &name) { return render_files::renderPath(QStringLiteral("home"), name); }

inline QImage render(QWidget *w, const QString &name = {})
{
    QImage img(w->size(), QImage::Format_ARGB32);
    // Only DrawChildren is passed, so the window background is not drawn and magenta marks any
    // pixel no widget paints.
    img.fill(Qt::magenta);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // Without a name the image is only returned, not saved.
    if (!name.isEmpty())
        img.save(renderPath(name));
    return img;
}

} // namespace home_test
