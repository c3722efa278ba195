#pragma once

#include <QString>

// The contact sheet of the screen renders: an HTML page beside the pictures that shows each of
// them under its name, one section per tour (model, language, window size), so a person can look
// over the whole application at once. Several test
// processes may finish at once; the page is rewritten under a lock from the pictures present.
class ContactSheetVelkor
{
public:
    static constexpr const char *kFileName = "index.html";

    // Rewrites folder/index.html from every PNG in the folder; false when it cannot be written.
    static bool write(const QString &folder);
    // The page for the given picture names (file names without folder), in that order.
    static QString html(const QStringList &pictures);
};
