#pragma once

// Shared by the scene list tests: a known scene list, prompts that answer at once, and the
// payload of a captured frame.
#include "RenderPathVelkor.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "platformVelkor/OverlayLogicVelkor.h"
#include "routes16/home/scenesVelkor/ScenesPromptsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace scenes_test {

// A 56-byte record laid out by hand.
inline QByteArray recordBytes(int index, const QByteArray &name, int fade, int lock, const QByteArray &date = {})
{
    QByteArray r(56, '\0');
    r[0] = char(index);
    r.replace(1, name.size(), name);
    r[37] = char(fade);
    r[38] = char(lock);
    r.replace(39, date.size(), date);
    return r;
}

inline InfoSceneModel record(int index, const QByteArray &name, int fade = 0, int lock = 0,
                             const QByteArray &date = "2026-12-01 20:15")
{
    InfoSceneModel m;
    m.refreshAllData(recordBytes(index, name, fade, lock, date));
    return m;
}

inline void setScenes(const QList<InfoSceneModel> &list) { velkorDataManger().mSceneModel.mSceneList = list; }

// Four scenes; the third is locked.
inline QList<InfoSceneModel> fourScenes()
{
    return {record(0, "Soundcheck", 2), record(1, "Act One", 5), record(2, "Act Two", 3, 1), record(4, "Encore", 0)};
}

inline void setBatteryModule(int value)
{
    velkorDataManger().mSystemModel.setSystemDataByModule(41, QByteArray(1, char(value)));
}

// The payload of a frame as queued (header 14 bytes, check and end byte after it).
inline QByteArray payloadOf(const QByteArray &frame) { return frame.mid(14, frame.size() - 16); }

inline OverlayLogicVelkor::Item overlayItem() { return OverlayLogicVelkor::instance().current(); }

// Prompts that answer at once as the test says, and remember what they were asked.
struct FakePrompts
{
    bool confirmAnswer = true;
    QString nameAnswer = QStringLiteral("Matinee");
    std::optional<std::pair<QString, int>> editAnswer = std::make_pair(QStringLiteral("Renamed"), 7);
    QString savePath;  // empty: cancelled
    QString openPath;

    QStringList asked;  // messages and titles, in order
    QString editedName, editedFade, offeredName;

    ScenesPromptsVelkor make()
    {
        ScenesPromptsVelkor p;
        p.confirm = [this](QWidget *, const QString &message, std::function<void()> onOk) {
            asked << message;
            if (confirmAnswer)
                onOk();
        };
        p.askName = [this](QWidget *, const QString &title, ScenesPromptsVelkor::TextCall onOk) {
            asked << title;
            if (!nameAnswer.isEmpty())
                onOk(nameAnswer);
        };
        p.editScene = [this](QWidget *, const QString &title, const QString &name, const QString &fade,
                             ScenesPromptsVelkor::EditCall onOk) {
            asked << title;
            editedName = name;
            editedFade = fade;
            if (editAnswer)
                onOk(editAnswer->first, editAnswer->second);
        };
        p.chooseSavePath = [this](QWidget *, const QString &defaultName, ScenesPromptsVelkor::TextCall onPath) {
            offeredName = defaultName;
            if (!savePath.isEmpty())
                onPath(savePath);
        };
        p.chooseOpenPath = [this](QWidget *, ScenesPromptsVelkor::TextCall onPath) {
            if (!openPath.isEmpty())
                onPath(openPath);
        };
        return p;
    }
};

inline QString renderPath(const QString &name) { return render_files::renderPath(QStringLiteral("scenes"), name); }

} // namespace scenes_test
