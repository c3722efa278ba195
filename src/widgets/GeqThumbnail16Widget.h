#pragma once

#include "widgets/GraphWidgetVelkor.h"

#include <array>

// The graphic EQ picture on the channel editor's tab bar; it fills the box its host gives it.
class GeqThumbnail16Widget : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    GeqThumbnail16Widget(std::array<int, 31> gainList, bool enabled, QWidget *parent = nullptr);

    void setValues(std::array<int, 31> gainList, bool enabled);

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    std::array<int, 31> mGainList;
    bool mEnabled;
};
