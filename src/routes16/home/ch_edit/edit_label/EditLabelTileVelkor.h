#pragma once

#include "widgets/PointerWidgetVelkor.h"

#include <QColor>
#include <functional>

// A tile of the label editor's grids: an icon (tinted black when chosen, grey otherwise, with
// the selection frame) or a colour swatch (with the selection overlay when chosen). A tap
// reports.
class EditLabelTileVelkor : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    // An icon tile.
    EditLabelTileVelkor(QString iconPath, std::function<void()> onTap, QWidget *parent = nullptr);
    // A colour tile.
    EditLabelTileVelkor(QColor color, std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }
    const QString &iconPath() const { return mIconPath; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &) override {}
    void pointerUp(const QPointF &position, bool released) override;

private:
    QString mIconPath;
    QColor mColor;
    std::function<void()> mOnTap;
    bool mSelected = false;
};
