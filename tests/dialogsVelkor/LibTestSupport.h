#pragma once

// Shared by the preset library tests: the five libraries as a table, lists of known entries,
// prompts that answer at once, and the payload of a captured frame.
#include "RenderPathVelkor.h"
#include "SpinEventLoop.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/BaseLibPageVelkor.h"
#include "dialogsVelkor/LibPromptsVelkor.h"
#include "dialogsVelkor/compressor_lib/CompressorLibPage.h"
#include "dialogsVelkor/effect_lib/EffectLibVelkorPage.h"
#include "dialogsVelkor/eq_lib/EqLibPage.h"
#include "dialogsVelkor/geq_lib/GeqLibPage.h"
#include "dialogsVelkor/noise_gate_lib/NoiseGateLibPage.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

namespace lib_test {

// One of the five libraries, seen through the controller's base.
struct LibCase
{
    const char *name;
    int dataType;
    int offset;  // what its dialog is opened with: a channel id, or the FX bus
    std::function<BaseLibLogicVelkor *()> take;           // the registered controller
    std::function<BaseLibPageVelkor *(QWidget *)> page;   // a dialog over a host
    std::function<void(const QList<QByteArray> &)> setList;  // 56-byte records
    std::function<void(int kind)> fireAnswer;             // an entry of the library's class
    std::function<int()> size;
};

inline void PrintTo(const LibCase &c, std::ostream *os) { *os << c.name; }

template <class Logic, class Page, class Entry>
LibCase libCase(const char *name, int dataType, int offset, QList<Entry> DataMangerVelkor::*list)
{
    LibCase c;
    c.name = name;
    c.dataType = dataType;
    c.offset = offset;
    c.take = [offset] { return BaseLibPageVelkor::takeLogic<Logic>(offset); };
    c.page = [offset](QWidget *host) -> BaseLibPageVelkor * {
        if constexpr (std::is_same_v<Page, EffectLibVelkorPage>)
            return EffectLibVelkorPage::openFor(host, offset);
        else
            return BaseLibPageVelkor::openForChannel<Page>(host, offset);
    };
    c.setList = [list](const QList<QByteArray> &records) {
        QList<Entry> entries;
        for (const QByteArray &r : records) {
            Entry e;
            e.refreshAllData(r);
            entries.append(e);
        }
        velkorDataManger().*list = entries;
    };
    c.fireAnswer = [](int kind) {
        auto e = std::make_shared<Entry>();
        e->mOperation = kind;
        eventBusVelkor().sendEmit(e);
    };
    c.size = [list] { return int((velkorDataManger().*list).size()); };
    return c;
}

// The five, opened for CH3 (channel id 2), AUX1 (26) for the graphic EQ, and FX2 for effects.
inline QList<LibCase> allLibraries()
{
    return {
        libCase<EffectLibVelkorLogic, EffectLibVelkorPage>("Effect", 16, 1, &DataMangerVelkor::mEffectLibList),
        libCase<EqLibLogic, EqLibPage>("Eq", 17, 2, &DataMangerVelkor::mEqLibList),
        libCase<CompressorLibLogic, CompressorLibPage>("Compressor", 18, 2, &DataMangerVelkor::mCompressorLibList),
        libCase<NoiseGateLibLogic, NoiseGateLibPage>("NoiseGate", 19, 2, &DataMangerVelkor::mNoiseGateLibList),
        libCase<GeqLibLogic, GeqLibPage>("Geq", 20, 26, &DataMangerVelkor::mGeqLibList),
    };
}

// English texts, no controller registered and no message shown, from construction to
// destruction (a fixture member).
struct CleanEnglishState
{
    CleanEnglishState()
    {
        settle();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
    }
    ~CleanEnglishState()
    {
        settle();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
    }
    static void settle()
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        OverlayLogicVelkor::instance().dismiss();
    }
    QString mSavedLocale = TextLookupVelkor::instance().currentLocale();
};

// A 56-byte record laid out by hand.
inline QByteArray record(int id, const QByteArray &name, const QByteArray &date = "2026/12/01 20:15:00")
{
    QByteArray r(56, '\0');
    r[0] = char(id);
    r.replace(1, name.size(), name);
    r.replace(37, date.size(), date);
    return r;
}

// n entries with ids 1.., named "Preset 1"...
inline QList<QByteArray> records(int n)
{
    QList<QByteArray> out;
    for (int i = 0; i < n; ++i)
        out.append(record((i + 1) & 0xFF, "Preset " + QByteArray::number(i + 1)));
    return out;
}

// The payload of a frame as queued (header 14 bytes, check and end byte after it).
inline QByteArray payloadOf(const QByteArray &frame) { return frame.mid(14, frame.size() - 16); }

// Prompts that answer at once as the test says, and remember what they were asked.
struct FakePrompts
{
    bool confirmAnswer = true;
    QString nameAnswer = QStringLiteral("Vocal");
    // Runs between the question and the answer (the mixer changing the list meanwhile).
    std::function<void()> meanwhile;

    QStringList asked;
    QString offeredName;

    LibPromptsVelkor make()
    {
        LibPromptsVelkor p;
        p.confirm = [this](QWidget *, const QString &message, std::function<void()> onOk) {
            asked << message;
            if (meanwhile)
                meanwhile();
            if (confirmAnswer)
                onOk();
        };
        p.askName = [this](QWidget *, const QString &title, const QString &initial, LibPromptsVelkor::TextCall onOk) {
            asked << title;
            offeredName = initial;
            if (meanwhile)
                meanwhile();
            if (!nameAnswer.isEmpty())
                onOk(nameAnswer);
        };
        return p;
    }
};

inline QString renderPath(const QString &name) { return render_files::renderPath(QStringLiteral("libraries"), name); }

} // namespace lib_test
