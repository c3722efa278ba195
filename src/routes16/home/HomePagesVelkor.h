#pragma once

#include <QWidget>
#include <functional>

// The pages of the home frame, by index (0..8; 6 is the main page). Screens of later libraries
// register their page here at start-up, so the frame can show them without depending on them.
class HomePagesVelkor
{
public:
    static constexpr int kPageCount = 9;
    static constexpr int kMainPage = 6;
    using Factory = std::function<QWidget *(QWidget *parent)>;

    // An index outside 0..8 is ignored; a second registration replaces the first.
    static void registerPage(int index, Factory factory);
    static void unregisterPage(int index);
    static bool hasPage(int index);
    // A new page, or nullptr when none is registered for the index.
    static QWidget *createPage(int index, QWidget *parent);
};
