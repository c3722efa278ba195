#pragma once

#include <QByteArray>
#include <QList>

// A list payload of fixed-size records (scene records, library entries): as many records as the
// payload holds whole, each parsed with T::refreshAllData; a trailing partial record is ignored.
class RecordListVelkor
{
public:
    template <class T>
    static QList<T> parse(const QByteArray &bytes)
    {
        QList<T> out;
        const qsizetype count = bytes.size() / T::DATA_LENGHT;
        out.reserve(count);
        for (qsizetype i = 0; i < count; ++i) {
            T item;
            item.refreshAllData(bytes.mid(i * T::DATA_LENGHT, T::DATA_LENGHT));
            out.append(std::move(item));
        }
        return out;
    }

    template <class T>
    static QByteArray serialise(const QList<T> &records)
    {
        QByteArray out;
        out.reserve(records.size() * T::DATA_LENGHT);
        for (const T &r : records)
            out.append(r.getAllData());
        return out;
    }
};
