#pragma once

#include <optional>

class QWidget;

// A frameless top-level window drawn with rounded corners. Where the windowing system composites
// (Windows, Wayland, macOS) the corners are see-through; on an X server, which may run without a
// compositor and would show them black, the window is shaped to its rounded outline instead.
class RoundedWindowVelkor
{
public:
    static bool translucentWindows();
    // Tests pick either way; nullopt goes back to the platform's answer.
    static void setTranslucentOverride(std::optional<bool> translucent);

    // Once, from the window's constructor.
    static void prepare(QWidget *window);
    // Whenever the window's size is set or changes: the outline for the given corner radius.
    static void shape(QWidget *window, double radius);
};
