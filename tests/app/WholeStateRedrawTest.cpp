// After the mixer's whole state is replaced (a state pushed, the whole-state module pushed, the
// link made again), every screen shows the new state and acts on it. For each way, the tour walks
// every screen twice: first on a mixer that holds the new state from the start (each screen opened
// fresh on it and pictured before any tap), then on one that holds the state before and replaces
// it by that way while the screen is open. The window's picture must equal the fresh one, and
// tapping the screen's controls in order, until one of them sends something, must send the very
// frames the fresh screen sent.
#include "ScreenCheckerVelkor.h"
#include "ScreenTourVelkor.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/InfoSceneModel.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "platformVelkor/TimeSourceVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Logic.h"
#include "routes16/home/manych/base_ch_list16/BaseChList16Page.h"
#include "routes16/home/wifi_connect/WifiConnect16Page.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/SocketVelkorManger.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/ClockVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Way { StatePush, WholeModulePush, Reconnect };
constexpr Way kWays[] = {Way::StatePush, Way::WholeModulePush, Way::Reconnect};

QString wayName(Way way)
{
    switch (way) {
    case Way::StatePush: return QStringLiteral("state push (data type 9)");
    case Way::WholeModulePush: return QStringLiteral("whole-state push (data type 4, module 255)");
    case Way::Reconnect: return QStringLiteral("disconnect and reconnect");
    }
    return {};
}

constexpr int kLabelsAt = 138;
constexpr int kLabelSize = 36;
constexpr int kChannels = 39;
constexpr int kLayersAt = 1620;
constexpr int kLayersSize = 54;
constexpr int kPresetLists = 4;
constexpr int kLevelBytes = 404;  // meter levels; notch frequencies follow on the conference model

// The next console: every value moved to another one (0 to 1, 255 to 0, anything else down by
// one, so no value stays and none comes back at the next step), the labels renamed and the
// current-preset table flipped between the libraries' first and second entries. The layer pages
// stay as they are, so the walk reaches the same screens on every state.
QByteArray nextState(const QByteArray &state, int step, int wholeSize)
{
    QByteArray out = state.left(wholeSize);
    for (int i = 0; i < out.size(); ++i) {
        if ((i >= kLabelsAt && i < kLabelsAt + kChannels * kLabelSize) || (i >= kLayersAt && i < kLayersAt + kLayersSize))
            continue;
        const int v = quint8(out[i]);
        out[i] = char(v == 0 ? 1 : v == 255 ? 0 : v - 1);
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        QByteArray label = "Mic" + QByteArray::number(step) + "-" + QByteArray::number(ch + 1);
        label.resize(kLabelSize, '\0');
        out.replace(kLabelsAt + ch * kLabelSize, kLabelSize, label);
    }
    out.append(QByteArray(kPresetLists * kChannels, char(step % 2)));
    return out;
}

// The window's picture once no tap's ink is fading (it fades on the wall clock); a null image,
// with a failure saying so, when the ink never settles.
QImage picture(QWidget *window, const std::string &where)
{
    const QList<QAbstractAnimation *> animations = window->findChildren<QAbstractAnimation *>();
    const bool settled = QTest::qWaitFor([&] {
        return std::none_of(animations.begin(), animations.end(),
                            [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
    }, kWaitMs);
    if (!settled) {
        ADD_FAILURE() << where << ": a tap's ink was still fading after " << kWaitMs << " ms; no picture taken";
        return {};
    }
    QImage image(window->size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The rectangle holding every pixel where two pictures of one size differ; empty when equal.
QRect differing(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QRect(QPoint(), a.size().expandedTo(b.size()));
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (pa[x] != pb[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// What the screen shows (left) beside the fresh screen (right), the differing area framed, and
// below both that area enlarged.
QImage sideBySide(const QImage &shown, const QImage &fresh, const QRect &diff)
{
    const QRect area = diff.adjusted(-8, -8, 8, 8).intersected(shown.rect());
    const int zoom = std::max(1, std::min(4, shown.width() / std::max(1, area.width())));
    const int h = std::max(shown.height(), fresh.height());
    QImage out(shown.width() + fresh.width(), h + area.height() * zoom, QImage::Format_ARGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, shown);
    p.drawImage(shown.width(), 0, fresh);
    p.drawImage(QRect(0, h, area.width() * zoom, area.height() * zoom), shown, area);
    p.drawImage(QRect(shown.width(), h, area.width() * zoom, area.height() * zoom), fresh, area);
    p.setPen(QPen(Qt::red, 2));
    p.drawRect(diff.adjusted(-2, -2, 2, 2));
    p.drawRect(diff.adjusted(-2, -2, 2, 2).translated(shown.width(), 0));
    return out;
}

void closeDialogs(QWidget *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == window || !w->isVisible())
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else if (w->windowType() == Qt::Popup)
            w->close();
    }
    spinEventLoop();
}

bool connected() { return SocketVelkorManger::instance().linkState() == SocketVelkorManger::LinkState::Linked; }

// Frames written by the application and not yet answered are waited for, so a tap's frames
// have all reached the emulator.
void settle()
{
    spinEventLoop();
    auto &link = SocketVelkorManger::instance();
    if (!LinkHarness::waitFor([&] { return link.sendQueue().isEmpty(); }, kWaitMs) && connected())
        ADD_FAILURE() << "frames written were still unanswered after " << kWaitMs << " ms";
    spinEventLoop();
}

struct Tap
{
    QString control;
    QList<QByteArray> frames;
};

struct Round
{
    QImage picture;
    QList<Tap> taps;
};

class StateSwap
{
public:
    StateSwap()
    {
        eventBusVelkor().onEventBus<InfoSceneModel>(&mContext, [this](const InfoSceneModel &) { ++mFences; });
    }

    // Puts the state (and the system block) into the emulator and has the application load it.
    bool load(ScreenTourVelkor &tour, const QByteArray &state, const QByteArray &system, Way way)
    {
        MixerEmulator &mixer = tour.mixer();
        mixer.wholeState = state;
        if (way == Way::Reconnect) {
            mixer.systemBlock = system;
            LinkHarness &harness = tour.harness();
            harness.tcpStates.clear();
            mixer.closeClient();
            if (!LinkHarness::waitFor([&] { return !harness.tcpStates.isEmpty(); }, kWaitMs))
                return false;
            harness.tcpStates.clear();
            if (!harness.connectAndWait(mixer, kWaitMs))
                return false;
        } else {
            // The system settings a tap changed go back first, module by module. Some screens
            // show such a change with the next meter frame, and meters never stop for long:
            // one follows, with every level at "nothing received", as after a reconnect.
            if (mixer.pushSystemChanges(system)) {
                QByteArray silent = mixer.meterPayload();
                silent.replace(0, std::min<qsizetype>(kLevelBytes, silent.size()),
                               QByteArray(std::min<qsizetype>(kLevelBytes, silent.size()), char(-127)));
                mixer.sendRaw(MixerEmulator::encode(mixer.model(), 0xA9, 0xA9, 0, 0, 0, silent));
            }
            if (way == Way::StatePush)
                mixer.push(9, 0, 0, 0, state);
            else
                mixer.push(4, 255, 0, 0, state);
            // The same scene list behind it: once its event arrives, the state before it has
            // been applied and its own events handed out, whatever they are.
            const int fences = mFences;
            mixer.push(6, 0, 0, 255, mixer.sceneList);
            if (!LinkHarness::waitFor([&] { return mFences > fences; }, kWaitMs))
                return false;
        }
        settle();
        OverlayLogicVelkor::instance().dismiss();
        spinEventLoop();
        return true;
    }

private:
    QObject mContext;  // the subscription ends with it
    int mFences = 0;
};

constexpr int kMaxTaps = 8;
constexpr int kTapGapMs = 350;

// The gesture rules of the window's controls (a double tap on a strip or a level box, a long
// press on a button) read the application's clock, which moves only when the walk moves it, in
// place of the wall clock: however long the machine takes between two taps, or between a press
// and its release, cannot turn them into another gesture.
void gesturesOnApplicationClock(QWidget *window)
{
    const ClockVelkor::Source micros = [] { return TimeSourceVelkor::current().now() * 1000; };
    for (BaseChList16Page *strips : window->findChildren<BaseChList16Page *>())
        if (BaseChList16Logic *logic = strips->logic())
            logic->setClock(micros);
    for (BordWhitBoxBarVelkor *box : window->findChildren<BordWhitBoxBarVelkor *>())
        box->setClock(micros);
    for (ImageButtonVelkor *button : window->findChildren<ImageButtonVelkor *>())
        button->setClock(micros);
}

// Taps the screen's controls through the window, in tree order, until one of them sends
// something. A dialog one opens is cancelled; the walk stops when the screen is left.
QList<Tap> tapUntilOneSends(QWidget *screen, ScreenTourVelkor &tour)
{
    MixerEmulator &mixer = tour.mixer();
    // The connection page's controls search and connect: they change the link, not the mixer.
    if (qobject_cast<WifiConnect16Page *>(screen))
        return {};
    QPointer<QWidget> guard(screen);
    QWidget *window = screen->window();
    QWidget *root = screen;
    if (auto *editor = qobject_cast<ChEdit16Page *>(screen); editor && editor->modulePage())
        root = editor->modulePage();
    QWidget *leave = ScreenCheckerVelkor::leaveControl(screen);
    QList<QWidget *> all = ScreenCheckerVelkor::controls(root);
    all.removeAll(leave);
    // Spread over the screen, so that a row of tabs or a strip of like controls does not use up
    // every try.
    QList<QPointer<QWidget>> candidates;
    const qsizetype tries = std::min<qsizetype>(kMaxTaps, all.size());
    for (qsizetype i = 0; i < tries; ++i)
        candidates.append(all.at(i * all.size() / tries));

    QList<Tap> taps;
    for (const QPointer<QWidget> &c : candidates) {
        if (!guard || !guard->isVisible())
            break;
        if (!c || !c->isVisible() || !c->isEnabled())
            continue;
        // Taps this far apart are never taken for a double tap (a strip and the fader inside it
        // count as one). The controls a tap built are on the application's clock before the next.
        gesturesOnApplicationClock(window);
        tour.advanceTime(kTapGapMs);
        const qsizetype before = mixer.requests().size();
        Tap tap{ScreenCheckerVelkor::describe(c), {}};
        ScreenCheckerVelkor::clickThroughWindow(c);
        settle();
        closeDialogs(window);
        settle();
        const QList<MixerEmulator::Frame> requests = mixer.requests();
        for (qsizetype i = before; i < requests.size(); ++i)
            tap.frames.append(requests[i].raw);
        taps.append(tap);
        if (!tap.frames.isEmpty())
            break;
    }
    return taps;
}

QString framesText(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out << QString::fromLatin1(f.left(24).toHex(' ')) + (f.size() > 24 ? QStringLiteral(" …") : QString());
    return out.isEmpty() ? QStringLiteral("nothing") : out.join(QStringLiteral(" | "));
}

// Where a screen that differs is pictured beside the fresh one, for a person to look at.
QString renderFolder()
{
    const QString folder = QStringLiteral(VELKOR_RENDER_DIR "/wholestate");
    QDir().mkpath(folder);
    return folder;
}

QString fileName(const QString &screen, int model, const QString &what)
{
    QString file = screen;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+_-]")), QStringLiteral("_"));
    return QStringLiteral("%1/%2_m%3_%4.png").arg(renderFolder(), file).arg(model).arg(what);
}

// What the console remembers of the user's choices besides the mixer's state (the selected
// channel, the editor's channel and tab): both walks start from the same.
struct ConsoleChoices
{
    ConsoleChoices()
    {
        const auto &d = velkorDataManger();
        fxEditCh = d.mFxEditCh;
        editTabIndex = d.mEditTabIndex;
        itemSelList = d.mItemSelList;
        editChId = d.mEditChId;
        selectChId = d.mSelectChId;
        isChEditShow = d.mIsChEditShow;
        editPageIndex = d.mEditPageIndex;
        editPosition = d.mEditPosition;
        libIndexList = d.mLibIndexList;
    }
    void restore() const
    {
        auto &d = velkorDataManger();
        d.mFxEditCh = fxEditCh;
        d.mEditTabIndex = editTabIndex;
        d.mItemSelList = itemSelList;
        d.mEditChId = editChId;
        d.mSelectChId = selectChId;
        d.mIsChEditShow = isChEditShow;
        d.mEditPageIndex = editPageIndex;
        d.mEditPosition = editPosition;
        d.mLibIndexList = libIndexList;
    }

    int fxEditCh, editTabIndex, editChId, selectChId, editPageIndex, editPosition;
    bool isChEditShow;
    std::array<int, DataMangerVelkor::LAYER_PAGES> itemSelList;
    decltype(DataMangerVelkor::mLibIndexList) libIndexList;
};

using Visit = std::function<void(ScreenTourVelkor &, StateSwap &, const QString &name, QWidget *screen)>;

// Walks every screen of the model, from the console choices given, on a mixer that holds `state`
// from the start. Each screen shown while the link is up is visited, then the mixer is given
// `state` again (a visit may change it), so the next screen opens on it.
void walk(int model, const ConsoleChoices &choices, const QByteArray &state, const QByteArray &system,
          const Visit &visit)
{
    choices.restore();
    StateSwap swap;
    ScreenTourVelkor tour({model}, renderFolder());
    tour.mixer().wholeState = state;
    tour.setVisitor([&](const QString &name, QWidget *screen) {
        if (!connected())
            return;
        visit(tour, swap, name, screen);
        if (!swap.load(tour, state, system, Way::StatePush))
            ADD_FAILURE() << name.toStdString() << ": the walk's state did not load again";
    });
    ASSERT_TRUE(tour.start());
    tour.visitHomePages();
    tour.visitRoutes();
}

class WholeStateRedraw : public ::testing::TestWithParam<int>
{
};

TEST_P(WholeStateRedraw, EveryScreenShowsAndActsOnAReplacedState)
{
    const int model = GetParam();
    QDir dir(renderFolder());
    for (const QString &old : dir.entryList({QStringLiteral("*_m%1_*.png").arg(model)}, QDir::Files))
        dir.remove(old);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    ScreenTourVelkor::registerScreens();

    // The console the mixer starts with, and the three that replace it, one for each way; each
    // differs from the one before it in every value.
    const MixerEmulator plain(model);
    const QByteArray first = plain.wholeState;
    QList<QByteArray> next;
    for (int step = 1; step <= 3; ++step)
        next.append(nextState(step == 1 ? first : next.last(), step, MixerEmulator::wholeStateSize(model)));
    const QByteArray system = plain.systemBlock;

    // Each way on its own: every screen opened fresh on the new state (pictured before any tap,
    // then tapped), then every screen opened on the state before it and given the new one by that
    // way while it is shown.
    const ConsoleChoices choices;
    QStringList stale;
    for (int round = 0; round < int(std::size(kWays)); ++round) {
        const Way way = kWays[round];
        const QByteArray &before = round == 0 ? first : next[round - 1];
        const QByteArray &after = next[round];

        QMap<QString, Round> fresh;
        walk(model, choices, after, system, [&](ScreenTourVelkor &tour, StateSwap &, const QString &name, QWidget *screen) {
            OverlayLogicVelkor::instance().dismiss();
            settle();
            Round r;
            r.picture = picture(tour.window(), name.toStdString() + " opened fresh");
            r.taps = tapUntilOneSends(screen, tour);
            fresh.insert(name, r);
        });
        ASSERT_GT(fresh.size(), 15);

        walk(model, choices, before, system, [&](ScreenTourVelkor &tour, StateSwap &swap, const QString &name,
                                                 QWidget *screen) {
            const auto it = fresh.constFind(name);
            if (it == fresh.constEnd()) {
                ADD_FAILURE() << name.toStdString() << ": not shown on the fresh walk";
                return;
            }
            const Round &expected = it.value();
            const QPointer<QWidget> alive(screen);
            const std::string where = name.toStdString() + " after a " + wayName(way).toStdString();
            if (!swap.load(tour, after, system, way)) {
                ADD_FAILURE() << where << ": the new state did not load";
                return;
            }
            if (!alive || !alive->isVisible()) {
                ADD_FAILURE() << where << ": the screen is no longer shown";
                stale << name + QStringLiteral(" (%1)").arg(wayName(way));
                return;
            }
            const QImage shown = picture(tour.window(), where);
            const QRect diff = differing(shown, expected.picture);
            if (shown.isNull() || expected.picture.isNull()) {
                stale << name + QStringLiteral(" (%1, no picture)").arg(wayName(way));
            } else if (!diff.isEmpty()) {
                stale << name + QStringLiteral(" (%1)").arg(wayName(way));
                sideBySide(shown, expected.picture, diff).save(fileName(name, model, QString::number(round + 1)));
                ADD_FAILURE() << where << ": the window differs from the screen opened on the new state, within ("
                              << diff.x() << "," << diff.y() << " " << diff.width() << "x" << diff.height() << ")";
            }
            const QList<Tap> taps = tapUntilOneSends(screen, tour);
            for (qsizetype i = 0; i < std::max(taps.size(), expected.taps.size()); ++i) {
                const Tap got = taps.value(i);
                const Tap want = expected.taps.value(i);
                if (got.control != want.control || got.frames != want.frames) {
                    stale << name + QStringLiteral(" (%1, tap)").arg(wayName(way));
                    ADD_FAILURE() << where << ": tap " << i + 1 << " on " << got.control.toStdString() << " sent "
                                  << framesText(got.frames).toStdString() << "; on the fresh screen "
                                  << want.control.toStdString() << " sent " << framesText(want.frames).toStdString();
                    break;
                }
            }
        });
    }
    EXPECT_TRUE(stale.isEmpty()) << "screens not showing or not acting on a replaced state, model " << model << ":\n  "
                                 << stale.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, WholeStateRedraw, ::testing::Values(22, 23),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 22 ? std::string("Performance22") : std::string("Conference23");
                         });

} // namespace
