#pragma once

#include <QString>
#include <functional>

class QWidget;

// What a preset library dialog asks the user: a confirmation and a preset name. Each prompt is
// opened over `context` without blocking the event loop and calls back later, only when the
// user confirmed. The defaults open the application's dialogs; tests replace them.
struct LibPromptsVelkor
{
    using TextCall = std::function<void(const QString &)>;

    std::function<void(QWidget *context, const QString &message, std::function<void()> onOk)> confirm;
    // A name of at most 36 bytes (letters and digits count 1, ideographs 3), never empty.
    std::function<void(QWidget *context, const QString &title, const QString &initial, TextCall onOk)> askName;

    static LibPromptsVelkor dialogs();
};
