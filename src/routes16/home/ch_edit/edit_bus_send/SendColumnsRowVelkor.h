#pragma once

#include <QList>
#include <QScrollArea>

class SendColumnVelkor;

// The horizontally scrolling row of send columns of the send pages, with a scroll bar that is
// always shown so the engineer sees there is more to the side; the mouse wheel scrolls it too.
class SendColumnsRowVelkor : public QScrollArea
{
    Q_OBJECT
public:
    explicit SendColumnsRowVelkor(QWidget *parent = nullptr);

    // Appends a column; the row takes it over.
    void addColumn(SendColumnVelkor *column);
    const QList<SendColumnVelkor *> &columns() const { return mColumns; }

private:
    QWidget *mStrip = nullptr;
    QList<SendColumnVelkor *> mColumns;
};
