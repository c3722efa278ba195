#pragma once

#include <QLabel>

// One line of plain text that is cut with an ellipsis when the label is too narrow, instead of
// widening its layout. text() keeps the whole text.
class EditElidedLabelVelkor : public QLabel
{
    Q_OBJECT
public:
    explicit EditElidedLabelVelkor(QWidget *parent = nullptr);
    // The text as drawn at the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
