#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class ArcProgressWidget;
class ChEdit16Logic;
class ChTitleSound16Page;
class CompressorIcon16Widget;
class GeqThumbnail16Widget;
class OscilloscopeCharWidget16;

// One tile of the channel editor's summary column: the summary of one module, read from the
// frame's getters at every refresh (nothing cached), with the selection frame. It paints its
// badges, texts and bars itself and keeps its few child graphs, so a meter frame repaints it in
// place. A tap selects the tile's module (the groups tile the label module); on the label tile a
// tap on the fixed channel title switches between the halves of a stereo pair instead.
class ChEditTileVelkor : public QWidget
{
    Q_OBJECT
public:
    ChEditTileVelkor(ChEdit16Logic *logic, int module, QWidget *parent = nullptr);

    int module() const { return mModule; }
    // Height in design units for the channel now bound.
    static double designHeight(int module, const ChEdit16Logic &logic);

    // Reads the getters again and repaints when anything the tile shows changed.
    void refresh();
    // Reads the meters alone and repaints them when they moved (most tiles show none).
    void refreshMeters();
    int repaintRequests() const { return mRepaints; }

    ChTitleSound16Page *titleRow() const { return mTitleRow; }
    ArcProgressWidget *gainKnob() const { return mKnob; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _place();
    QByteArray _contentKey() const;
    // The live meter values the tile shows (gate activity, dynamics input and reduction): when
    // only these move, only the meter's own area repaints.
    std::vector<double> _meterValues() const;
    void _showMeters();
    QRectF _gateBarRect() const;
    void _select();
    void _paintBadge(QPainter &p, const QString &key, bool on, const QString &value) const;

    QPointer<ChEdit16Logic> mLogic;
    int mModule;
    bool mPressed = false;
    QByteArray mKey;
    std::vector<double> mMeters;
    int mRepaints = 0;
    ArcProgressWidget *mKnob = nullptr;
    OscilloscopeCharWidget16 *mEq = nullptr;
    GeqThumbnail16Widget *mGeq = nullptr;
    CompressorIcon16Widget *mDyn = nullptr;
    ChTitleSound16Page *mTitleRow = nullptr;
};
