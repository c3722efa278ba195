#pragma once

#include "routes16/home/system_set16/SetPageBaseVelkor.h"

#include <QWidget>
#include <functional>

// The pages of the settings frame other than its grid page. Each settings page plugs its factory
// in at start-up; the frame maps them to page indexes by the model variant (the automatic mixer
// exists on the conference model only) and offers no tile for a kind nobody filled.
class SystemSetPagesVelkor
{
public:
    enum class Kind { InputConfig, OutputConfig, DcaGroup, MuteGroupConfig, AutoMixer, Layer1, Layer2, Preference };
    // The frame's page switch: a page calls it with 0 to return to the grid page.
    using PageSwitch = std::function<void(int index)>;
    // Only pages built on the shared settings page frame (title bar, close, back) are taken.
    using Factory = std::function<SetPageBaseVelkor *(QWidget *parent, PageSwitch onPageSwitchCall)>;

    // A second registration replaces the first.
    static void registerPage(Kind kind, Factory factory);
    // The same for a page built as Page(onPageSwitchCall, parent).
    template <class Page>
    static void registerPageOf(Kind kind)
    {
        registerPage(kind, [](QWidget *parent, PageSwitch call) { return new Page(std::move(call), parent); });
    }
    static void unregisterAll();
    static bool hasPage(Kind kind);
    // A new page, or nullptr when none is registered for the kind.
    static SetPageBaseVelkor *createPage(Kind kind, QWidget *parent, PageSwitch onPageSwitchCall);
};
