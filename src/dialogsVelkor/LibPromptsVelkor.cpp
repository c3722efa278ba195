/*
 * Fills both prompts with the application's dialogs. Each dialog is created on the heap over the
 * context widget and shown with open(), which returns at once. The user's callback is passed on
 * unchanged, so it runs only through that dialog's OK path.
 */
#include "dialogsVelkor/LibPromptsVelkor.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"

LibPromptsVelkor LibPromptsVelkor::dialogs()
{
    LibPromptsVelkor p;
    p.confirm = [](QWidget *context, const QString &message, std::function<void()> onOk) {
        (new CanCelOkVelkorDialogPage(message, std::move(onOk), context))->open();
    };
    p.askName = [](QWidget *context, const QString &title, const QString &initial, TextCall onOk) {
        // The weighted limit keeps the name inside the entry's 36-byte field.
        InputTextVelkorDialogPage::Options options{.mEditStr = initial, .mEnableMixLength = true, .mMaxLength = 10};
        (new InputTextVelkorDialogPage(std::move(onOk), title, options, context))->open();
    };
    return p;
}
