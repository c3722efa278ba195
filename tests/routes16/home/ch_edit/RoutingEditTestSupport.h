#pragma once

// Shared by the input patch, bus send and send source editor tests: the captured link, a routing
// state put back to its defaults, controllers registered the way their pages register them, and
// the frames each action queues.
#include "BytesVelkor.h"
#include "LinkCaptureVelkor.h"
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "WindowWaitVelkor.h"
#include "routes16/home/system_set16/SetTestSupport.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace routing_test {

// One decoded write frame. Only a frame the mixer would take passes: the head, the model byte
// the mixer state holds, the write type, a length that matches, the XOR check and the end byte
// are checked here, and a frame that fails any of them fails the test that sent it.
struct Sent
{
    int dataType = -1;
    int module = -1;
    int srcIndex = -1;
    int offset = -1;
    QByteArray payload;
};

inline Sent decode(const QByteArray &f)
{
    Sent s;
    if (f.size() < MessagePack::kFrameOverhead) {
        ADD_FAILURE() << "a frame of " << f.size() << " bytes";
        return s;
    }
    const auto *b = reinterpret_cast<const quint8 *>(f.constData());
    const int length = b[12] | (b[13] << 8);
    EXPECT_EQ(f.size(), 16 + length) << "the length field";
    if (f.size() != 16 + length)
        return s;
    EXPECT_TRUE(b[0] == 0x5A && b[1] == 0x5A && b[2] == 0x5A) << "the head";
    EXPECT_EQ(b[3], velkorDataManger().mDeviceId) << "the model byte";
    EXPECT_EQ(b[4], 0xA1) << "a write";
    quint8 check = 0;
    for (int i = 0; i < 14 + length; ++i)
        check ^= b[i];
    EXPECT_EQ(b[14 + length], check) << "the check byte";
    EXPECT_EQ(b[15 + length], 0xAA) << "the end byte";
    s.dataType = quint8(f.at(5));
    s.module = quint8(f.at(6));
    s.srcIndex = quint8(f.at(8));
    s.offset = quint8(f.at(11));
    const int len = quint8(f.at(12)) | (quint8(f.at(13)) << 8);
    s.payload = f.mid(MessagePack::kHeaderSize, len);
    return s;
}

// Puts every routing value these editors read or write back to the defaults of a fresh mixer
// state: channel i on source i, gains 0, nothing linked, every send off at -80 dB, no meters.
inline void resetRoutingState()
{
    DataMangerVelkor &d = velkorDataManger();
    for (int i = 0; i < DataMangerVelkor::INPUT_CH_COUNT; ++i)
        d.mInputPatchList[std::size_t(i)] = i;
    d.mAnalogGainList.fill(0);
    d.mPhantomList.fill(0);
    d.mPolarityList.fill(0);
    d.mDigitalGainList.fill(0);
    d.mLinkList.fill(0);
    for (auto &row : d.mMixerList)
        row.fill(MixerModelVelkor());
    d.mLevelModel.mSourceLevelList.fill(LevelModelVelkor::kNoLevel);
    d.mLevelModel.mDGainLevelList.fill(LevelModelVelkor::kNoLevel);
}

class RoutingFixture : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
        set_test::resetRegistry();
        resetRoutingState();
        sent();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        resetRoutingState();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        LinkCaptureVelkor::TearDown();
    }

    // Registers T as its page does, binds it to ch as the frame does and lets its ready hook run.
    template <class T>
    T *boundLogic(int ch)
    {
        T *logic = LogicRegistryVelkor::instance().findOrPut<T>();
        logic->initCh(ch);
        spinEventLoop();
        sent();
        return logic;
    }

    // The frames queued since the last call, decoded, one per block written (a write replaces a
    // waiting one of the same block). The queue is emptied each time, so a frame equal to an
    // earlier one still counts.
    QList<Sent> sent()
    {
        QList<Sent> out;
        for (const QByteArray &f : newFrames())
            out.append(decode(f));
        link().closeVlkSocket(QString(), false);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        newFrames();
        return out;
    }

private:
    QString mSavedLocale;
};

// Presses go through the top-level window at the control's centre, as a user's would: a control
// that is covered or laid out outside its parent does not get them.
inline QPoint centreIn(QWidget *w) { return w->mapTo(w->window(), w->rect().center()); }

inline void tapIn(QWidget *w)
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, centreIn(w));
    spinEventLoop();
}

inline void doubleTapIn(QWidget *w)
{
    QWindow *window = w->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, centreIn(w));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreIn(w));
    spinEventLoop();
}

// Presses at `from`, moves to `to` in a few steps and lets go; both in w's coordinates.
inline void dragIn(QWidget *w, QPoint from, QPoint to)
{
    QWindow *window = w->window()->windowHandle();
    const QPoint a = w->mapTo(w->window(), from), b = w->mapTo(w->window(), to);
    QTest::mousePress(window, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(window, a + (b - a) * i / 4);
    QTest::mouseRelease(window, Qt::LeftButton, {}, b);
    spinEventLoop();
}

// A 1280 x 720 window holding a module page where the channel editor frame puts it: between
// the 140-unit summary column and the 145-unit right strip.
class PageWindow
{
public:
    static constexpr int kLeft = 140;
    static constexpr int kWidth = 1280 - 140 - 145;

    explicit PageWindow(QWidget *page) : mWindow(std::make_unique<QWidget>())
    {
        mWindow->resize(1280, 720);
        page->setParent(mWindow.get());
        page->setGeometry(kLeft, 0, kWidth, 720);
        mWindow->show();
        EXPECT_TRUE(windowExposed(mWindow.get()));
        spinEventLoop();
    }
    QWidget *window() const { return mWindow.get(); }

    QImage render(const QString &name) const
    {
        spinEventLoop();
        QImage img(mWindow->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        mWindow->render(&img);
        img.save(render_files::renderPath(QStringLiteral("ch_edit"), name));
        return img;
    }

private:
    std::unique_ptr<QWidget> mWindow;
};

// A module page in its window, bound the way the frame binds it.
template <class Page>
class PageFixture : public RoutingFixture
{
protected:
    void open(int ch)
    {
        // The page before goes first, taking its controller with it, as in the frame.
        mWindow.reset();
        spinEventLoop();
        mPage = new Page;
        mWindow = std::make_unique<PageWindow>(mPage);
        mPage->logic()->initCh(ch);
        mPage->logic()->update();
        spinEventLoop();
        sent();
    }
    void TearDown() override
    {
        mWindow.reset();
        RoutingFixture::TearDown();
    }

    Page *mPage = nullptr;
    std::unique_ptr<PageWindow> mWindow;
};

} // namespace routing_test
