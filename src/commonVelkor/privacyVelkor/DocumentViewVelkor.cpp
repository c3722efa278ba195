/*
 * Turns off link following, resource search paths, undo and editing, and answers every resource
 * load with an empty value while counting it.
 */
#include "commonVelkor/privacyVelkor/DocumentViewVelkor.h"

DocumentViewVelkor::DocumentViewVelkor(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setSearchPaths({});
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QVariant DocumentViewVelkor::loadResource(int, const QUrl &)
{
    ++mRefused;
    return {};
}
