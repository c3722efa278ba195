#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>

// Counts paint events, in all and by object name: installed on one widget it counts that
// widget's paints, installed on the application every paint in the window.
namespace bench_paint {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    int of(const QString &objectName) const { return mByName.value(objectName); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            ++mByName[o->objectName()];
        }
        return false;
    }

private:
    QHash<QString, int> mByName;
};

// A count over the iterations of a benchmark, for its counters.
inline double perIteration(int count, const benchmark::State &state)
{
    return double(count) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

} // namespace bench_paint
