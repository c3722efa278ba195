#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class EditPageTitleVelkor;
class QStackedLayout;
class SendColumnVelkor;
class SendColumnsRowVelkor;

// The body both send pages share: the title row (a short black bar and the page's title), and
// under it either the not-supported panel or the scrolling row of send columns, one per position
// of the page's table, hidden where the edited channel has no such send. Columns alternate
// their background by table position, hidden ones counting, so a send keeps its shade whatever
// is shown beside it. The page hands in how to read and change position i of its controller.
class SendPageVelkor : public QWidget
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

    // The access to a send controller: both offer the same operations by table position.
    template <class Logic>
    static Access accessOf(Logic *logic, int count, std::function<QString(int)> title)
    {
        return {.count = count,
                .title = std::move(title),
                .enabled = [logic] { return logic->mFunctionEnable; },
                .shown = [logic](int i) { return logic->isShown(i); },
                .on = [logic](int i) { return logic->getBusSwitch(i); },
                .afl = [logic](int i) { return logic->getBusSourceImage(i); },
                .gainText = [logic](int i) { return logic->getBusGainStr(i); },
                .gainPro = [logic](int i) { return logic->getBusGain(i); },
                .onSwitch = [logic](int i) { logic->clickBusSwitch(i); },
                .onTapPoint = [logic](int i) { logic->clickBusSource(i); },
                .onDoubleTap = [logic](int i) { logic->doubleClickGain(i); },
                .onLevel = [logic](int i, double p) { logic->setBusGanPro(i, p); }};
    }

    SendPageVelkor(QString titleKey, Access access, QWidget *parent = nullptr);

    // Reads everything again from the controller (a whole redraw).
    void refresh();

    EditPageTitleVelkor *title() const { return mTitle; }
    SendColumnsRowVelkor *row() const { return mRow; }
    SendColumnVelkor *column(int i) const { return mColumns.value(i); }
    QWidget *emptyPanel() const { return mEmpty; }

private:
    QString mTitleKey;
    Access mAccess;
    EditPageTitleVelkor *mTitle = nullptr;
    QStackedLayout *mBody = nullptr;
    SendColumnsRowVelkor *mRow = nullptr;
    QWidget *mEmpty = nullptr;
    QList<SendColumnVelkor *> mColumns;
};
