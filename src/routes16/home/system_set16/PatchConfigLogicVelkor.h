#pragma once

#include "routes16/home/system_set16/SetPageLogicVelkor.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

class QWidget;

// The rules both patch pages share: a list of destinations (inputs or outputs), each fed by one
// source or by none (255); the user selects a destination and taps a source for it. A subclass
// names its list, its source titles, its module and how a single-entry frame is addressed.
//
// A stored entry that is no valid source (the mixer may report 28, or anything else) reads as
// "no source": the None cell lights and the destination shows no source name.
class PatchConfigLogicVelkor : public SetPageLogicVelkor
{
    Q_OBJECT
public:
    static constexpr int kNoSource = 255;

    int selectIndex() const { return mSelectIndex; }
    int destinationCount() const { return int(entries().size()); }
    // The cell standing for "no source"; it is never stored itself.
    int noneSource() const { return sourceCount(); }

    // Selects a destination; nothing is sent. An index outside the list is ignored.
    virtual void clickTopBt(int index);
    // The name of the destination's present source; empty when it has none.
    QString getTopValue(int index) const;
    // Whether the source cell lights for the selected destination.
    virtual bool getBottomState(int source) const;
    // Patches the source to the selected destination, or takes the source away when it is the
    // one held already or None; sends the change at once.
    virtual void clickBottom(int source);

    // Ask first over `context`, then act on OK only.
    void clickDefaultConfig(QWidget *context);
    void clickClearConfig(QWidget *context);
    // What OK runs: replace the whole list, send it whole, redraw.
    void runDefaultConfig();
    void runClearConfig();

    // The source the destination holds, or none for 255 and for any invalid value.
    std::optional<int> heldSource(int index) const;

protected:
    explicit PatchConfigLogicVelkor(QObject *parent = nullptr);

    // The destination list in the mixer state.
    virtual std::span<int> entries() const = 0;
    // Valid sources are 0 .. sourceCount() - 1.
    virtual int sourceCount() const = 0;
    virtual QString sourceTitle(int source) const = 0;
    virtual int module() const = 0;
    // srcIndex of the one-entry frame of destination `index`.
    virtual int singleSrcIndex(int index) const = 0;
    virtual std::vector<int> defaultPatch() const = 0;
    // Update ids redrawn after a change; empty means the whole page.
    virtual QStringList redrawIds() const = 0;
    // Events besides mixer-state data on which the open page redraws.
    virtual bool redrawsOn(const BusEvent &event) const;
    void onSceneData() override { redraw(); }
    void onBusEvent(const BusEvent &event) override;

    void redraw() { update(redrawIds()); }
    void sendWhole();
    void sendEntry(int index);

    int mSelectIndex = 0;

private:
    void _replaceAll(const std::vector<int> &values);
};
