#pragma once

#include <QWidget>
#include <functional>

// The inner pages of the main page: the six channel-strip layer pages (positions 0..5) and the
// channel editor (position 6). The screens that build them plug in here at start-up, so the main
// page can show them without depending on them; a position nobody filled shows an empty page.
class MainPagesVelkor
{
public:
    static constexpr int kLayerCount = 6;
    static constexpr int kEditorPosition = 6;
    using Factory = std::function<QWidget *(QWidget *parent)>;
    // Makes sure the layer page's controller is registered (create-or-fetch).
    using EnsureLogic = std::function<void()>;
    // Switches the channel editor's controller (create-or-fetch) to a channel.
    using OpenChannel = std::function<void(int channel)>;

    // A position outside 0..5 is ignored; a second registration replaces the first.
    static void registerLayerPage(int position, Factory factory, EnsureLogic ensureLogic = {});
    static void registerEditor(Factory factory, OpenChannel openChannel);
    static void unregisterAll();

    static bool hasPage(int position);
    // A new page, or nullptr when none is registered for the position.
    static QWidget *createPage(int position, QWidget *parent);
    static void ensureLayerLogic(int position);
    static void openEditor(int channel);
};
