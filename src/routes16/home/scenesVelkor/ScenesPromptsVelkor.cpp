/*
 * Builds the default prompt set. Each prompt creates its dialog over the given context and opens
 * it without waiting for an answer. The helpers below configure Qt file dialogs that delete
 * themselves on close and forward only a non-empty chosen path.
 */
#include "routes16/home/scenesVelkor/ScenesPromptsVelkor.h"

#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "dialogsVelkor/SceneEditVelkorDialogPage.h"

#include <QFileDialog>

namespace {

// Window-modal and asynchronous: the link keeps running while the user browses.
QFileDialog *fileDialog(QWidget *context, const QString &title)
{
    // The dialog is parented to context, and WA_DeleteOnClose frees it once it is closed.
    auto *dialog = new QFileDialog(context, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setNameFilter(QStringLiteral("All Files (*.*)"));
    return dialog;
}

void openFileDialog(QFileDialog *dialog, ScenesPromptsVelkor::TextCall onPath)
{
    // The connection's context is the dialog itself, so the handler and its captured callback go
    // away with the dialog; an empty path is ignored.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [onPath = std::move(onPath)](const QString &path) {
        if (!path.isEmpty() && onPath)
            onPath(path);
    });
    // open() shows the dialog window-modally and returns at once; the result arrives through
    // fileSelected.
    dialog->open();
}

} // namespace

ScenesPromptsVelkor ScenesPromptsVelkor::dialogs()
{
    ScenesPromptsVelkor p;
    // The dialog receives onOk and context as parent and is shown with open(), so this returns
    // before the user answers.
    p.confirm = [](QWidget *context, const QString &message, std::function<void()> onOk) {
        (new CanCelOkVelkorDialogPage(message, std::move(onOk), context))->open();
    };
    p.askName = [](QWidget *context, const QString &title, TextCall onOk) {
        (new InputTextVelkorDialogPage(std::move(onOk), title, {}, context))->open();
    };
    p.editScene = [](QWidget *context, const QString &title, const QString &name, const QString &fadeText,
                     EditCall onOk) {
        (new SceneEditVelkorDialogPage(name, std::move(onOk), fadeText, title, context))->open();
    };
    p.chooseSavePath = [](QWidget *context, const QString &defaultName, TextCall onPath) {
        QFileDialog *dialog = fileDialog(context, QStringLiteral("Please select an output file:"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // An export never replaces a file, so the dialog must not offer to: its "replace?" would
        // be followed by "file exists".
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        // Pre-fills the file name field with the suggested name; the folder is whatever the dialog
        // starts in.
        dialog->selectFile(defaultName);
        openFileDialog(dialog, std::move(onPath));
    };
    p.chooseOpenPath = [](QWidget *context, TextCall onPath) {
        QFileDialog *dialog = fileDialog(context, QString());
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile makes the dialog accept only a file that already exists.
        dialog->setFileMode(QFileDialog::ExistingFile);
        openFileDialog(dialog, std::move(onPath));
    };
    return p;
}
