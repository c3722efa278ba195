#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class ImageButtonVelkor;
class QLabel;

// The body both patch pages draw (below their title bar): two rows of destination cells, a
// divider with its caption, four rows of source cells and the action row (left button, an
// optional centred pair, right button). The host describes every cell and calls set...() again
// whenever its controller redraws; the board keeps no state of its own. A redraw that keeps the
// places (and which of them are locked) updates the buttons in place.
class PatchBoardVelkor : public QWidget
{
    Q_OBJECT
public:
    // One place of a row of equal places.
    struct Cell
    {
        bool present = false;     // false: empty space without a control
        QString text;             // one or two lines
        QString image;            // plain segment image
        QString selImage;         // lit segment image
        bool lit = false;
        bool locked = false;      // a lock in place of the text, full strength, no tap action
        std::function<void()> onTap;
    };
    using Row = QList<Cell>;
    enum class Section { Top, Source, Action };

    explicit PatchBoardVelkor(QWidget *parent = nullptr);

    // A button of the action row (Default Patch, Clear): never lit.
    static Cell actionCell(const QString &textKey, std::function<void()> onTap);
    // The conference model's "Sound Card" / "Bluetooth" pair; the present mode is lit.
    static Row soundCardPair(const std::function<void(int mode)> &onClick);

    void setTopRows(const QList<Row> &rows);
    void setDivider(const QString &caption);
    void setSourceRows(const QList<Row> &rows);
    // Left and right stand at the ends; the middle cells are centred between them.
    void setActions(const Cell &left, const Row &middle, const Cell &right);

    // The button drawn for a place, or nullptr for empty space. Action places run: left,
    // middle..., right.
    ImageButtonVelkor *button(Section section, int row, int place) const;
    const Cell *cell(Section section, int row, int place) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Built
    {
        Cell cell;
        QPointer<ImageButtonVelkor> button;
    };
    using BuiltRow = QList<Built>;

    static bool _sameShape(const QList<BuiltRow> &built, const QList<Row> &rows);
    void _fill(QList<BuiltRow> &target, const QList<Row> &rows, bool smallText);
    ImageButtonVelkor *_make(const Cell &cell, bool smallText);
    void _layout();
    const QList<BuiltRow> &_section(Section section) const;

    QList<BuiltRow> mTop;
    QList<BuiltRow> mSource;
    QList<BuiltRow> mActions; // one row
    int mMiddleCount = 0;
    QLabel *mDivider = nullptr;
};
