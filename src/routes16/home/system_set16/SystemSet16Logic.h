#pragma once

#include "platformVelkor/BaseLogicVelkor.h"
#include "routes16/home/system_set16/SystemSetPagesVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QList>
#include <optional>

// Controller of the settings frame: which of its pages is shown. The frame opens on the grid
// page (0); the conference model has the automatic mixer as page 5 and every later page one up.
class SystemSet16Logic : public BaseLogicVelkor
{
    Q_OBJECT
public:
    using Kind = SystemSetPagesVelkor::Kind;
    static constexpr int kGridPage = 0;
    static inline const QString updatePage = QStringLiteral("updatePage");

    // The pages after the grid page, in page order (page i + 1 is entry i).
    static QList<Kind> pageKinds(bool isMeet);
    static int pageCount(bool isMeet) { return int(pageKinds(isMeet).size()) + 1; }
    // The page at an index; none for the grid page and for an index the variant lacks.
    static std::optional<Kind> kindAt(int index, bool isMeet);
    // The grid tile that opens a page: its title key and digit suffix.
    static QString titleOf(Kind kind);

    // The frame's page controller: the page shown now.
    int pageIndex() const { return mPageIndex; }
    // Jumps to a page at once (no animation); an index the frame does not have, or whose page is
    // not built in, is ignored.
    void clickPagePosition(int position);
    // Back to the grid page at once (the frame's page list changed under it).
    void resetToGrid() { mPageIndex = kGridPage; }

    // Listens for a change of the model byte, which rebuilds the frame for the other variant.
    void onReady() override;
    void onClose() override;

private:
    int mPageIndex = kGridPage;
    bool mIsMeet = false;
    EventBusUtilsVelkor::Subscription mSubscription = 0;
};
