#pragma once

#include "routes16/home/ch_edit/edit_in_patch/RoutingModulePageVelkor.h"

#include <QList>
#include <functional>

class SendCellsLogicVelkor;
class SendColumnVelkor;
class SendColumnsRowVelkor;

// The body both send pages share: the title row, and under it either the not-supported panel or
// the scrolling row of send columns, one per position of the page's table, hidden where the
// edited channel has no such send. Columns alternate their background by table position, hidden
// ones counting, so a send keeps its shade whatever is shown beside it. The page hands in how to
// read and change position i of its controller.
class SendPageVelkor : public RoutingModulePageVelkor
{
    Q_OBJECT
public:
    struct Access
    {
        int count = 0;
        std::function<QString(int)> title;
        std::function<bool()> enabled;  // the module applies to the edited channel
        std::function<bool(int)> shown;
        std::function<bool(int)> on;
        std::function<bool(int)> afl;
        std::function<QString(int)> gainText;
        std::function<double(int)> gainPro;
        std::function<void(int)> onSwitch;
        std::function<void(int)> onTapPoint;
        std::function<void(int)> onDoubleTap;
        std::function<void(int, double)> onLevel;
    };

    // The access to a send controller by table position.
    static Access accessOf(SendCellsLogicVelkor *logic, int count, std::function<QString(int)> title);

    SendPageVelkor(QString titleKey, Access access, QWidget *parent = nullptr);

    // Reads everything again from the controller (a whole redraw).
    void refresh();

    SendColumnsRowVelkor *row() const { return mRow; }
    SendColumnVelkor *column(int i) const { return mColumns.value(i); }

private:
    QString mTitleKey;
    Access mAccess;
    SendColumnsRowVelkor *mRow = nullptr;
    QList<SendColumnVelkor *> mColumns;
};
