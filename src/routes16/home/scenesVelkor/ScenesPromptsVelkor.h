#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the scene list asks the user: confirmations, a new name, the scene edit dialog and the
// file choosers. Each prompt is opened over `context` without blocking the event loop and calls
// back later, only when the user confirmed. The defaults open the application's dialogs and
// Qt's file dialogs; tests replace single prompts.
struct ScenesPromptsVelkor
{
    using TextCall = std::function<void(const QString &)>;
    using EditCall = std::function<void(const QString &name, int fadeTime)>;

    std::function<void(QWidget *context, const QString &message, std::function<void()> onOk)> confirm;
    std::function<void(QWidget *context, const QString &title, TextCall onOk)> askName;
    std::function<void(QWidget *context, const QString &title, const QString &name, const QString &fadeText,
                       EditCall onOk)>
        editScene;
    // The path the user chose to write to, after the save dialog's replace prompt.
    std::function<void(QWidget *context, const QString &defaultName, TextCall onPath)> chooseSavePath;
    // The existing file the user chose to read.
    std::function<void(QWidget *context, TextCall onPath)> chooseOpenPath;

    static ScenesPromptsVelkor dialogs();
};
