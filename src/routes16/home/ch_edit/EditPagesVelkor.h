#pragma once

#include "platformVelkor/LogicRegistryVelkor.h"
#include "routes16/home/ch_edit/EditBase16Logic.h"

#include <QWidget>
#include <functional>

// The module pages of the channel editor, by module number 0..12 (EditFunModel). Each module
// editor plugs itself in at start-up with one line in ChEditScreensVelkor::registerPages (the
// effects racks from their own library), so the frame shows the page without depending on it:
//
//   EditPagesVelkor::registerModuleOf<EditDelayPage, EditDelayLogic>(6);
//
// Contract for a module page and its controller:
// - The controller derives from EditBase16Logic and answers funModel with the module number.
// - The page is a QWidget made with (QWidget *parent) that fills the frame's page slot; it holds
//   its controller through LogicBindingVelkor<Logic> (create-or-fetch when it is made, removed
//   when it is destroyed). The frame has already registered and bound that controller with
//   initCh, so the page finds it bound to the edited channel.
// - The frame makes the page when its slot is shown and destroys it when the slot is left, the
//   channel changes kind of page, or the editor closes. It never keeps a hidden page.
// - While the controller's mFunctionEnable is false the page body is NotSupportedBarVelkor.
// - A module without a registered page shows the module's title and that panel.
//
// A registration for one model replaces, for that model, the registration for both (pages 8 and
// 12 differ between the performance and the conference model). A second registration of the same
// module and model replaces the first.
class EditPagesVelkor
{
public:
    enum class Model { Both, Performance, Conference };
    using PageFactory = std::function<QWidget *(QWidget *parent)>;
    // Create-or-fetch the module's controller by type.
    using EnsureLogic = std::function<EditBase16Logic *()>;
    // The effects racks' change mode, set by the frame's "Effect" button on the controller.
    using SetChangeMode = std::function<void(bool on)>;

    static void registerModule(int module, PageFactory page, EnsureLogic logic, Model model = Model::Both,
                               SetChangeMode changeMode = {});
    static void unregisterAll();

    template <class Page, class Logic>
    static void registerModuleOf(int module, Model model = Model::Both)
    {
        registerModule(module, [](QWidget *parent) -> QWidget * { return new Page(parent); }, &ensure<Logic>, model);
    }
    // An effects rack: like registerModuleOf, and the frame's "Effect" button sets the
    // controller's mIsChangeMode.
    template <class Page, class Logic>
    static void registerRackOf(int module, Model model)
    {
        registerModule(
            module, [](QWidget *parent) -> QWidget * { return new Page(parent); }, &ensure<Logic>, model,
            [](bool on) {
                if (Logic *logic = LogicRegistryVelkor::instance().findOrPut<Logic>())
                    logic->mIsChangeMode = on;
            });
    }

    // Lookups for the current model byte; a module outside 0..12 has nothing.
    static bool hasPage(int module);
    static bool hasLogic(int module);
    // A new page, or nullptr when none is registered.
    static QWidget *createPage(int module, QWidget *parent);
    // The registered or a new controller; nullptr when none is registered.
    static EditBase16Logic *ensureLogic(int module);
    // False when the module registered no change mode.
    static bool setChangeMode(int module, bool on);

private:
    template <class Logic>
    static EditBase16Logic *ensure()
    {
        return LogicRegistryVelkor::instance().findOrPut<Logic>();
    }
};
