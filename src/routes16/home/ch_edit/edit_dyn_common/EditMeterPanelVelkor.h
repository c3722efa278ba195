#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditMeterBarsVelkor.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

// A light grey meter panel of the dynamics editors: columns side by side, each either a meter
// (a caption, "OVR" or a blank line, and its bars) or a scale (two blank lines and the labels
// spread over the bars' height).
class EditMeterPanelVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb kPanelColor = 0xFFD7DCE0;
    // The 13 labels beside the level meters, top to bottom (the first, at the overload mark, empty).
    static QStringList levelTitles();
    // The gain-reduction scale in dB, top to bottom.
    static QStringList reductionTitles();

    explicit EditMeterPanelVelkor(QWidget *parent = nullptr);

    // A meter column; the caption is plain text, already translated.
    EditMeterBarsVelkor *addMeter(const QString &caption, bool overload, std::vector<EditMeterBarsVelkor::Value> values,
                                  EditMeterBarsVelkor::Style style = EditMeterBarsVelkor::Style::Level);
    EditMeterScaleVelkor *addScale(const QStringList &labels);
    QList<EditMeterBarsVelkor *> meters() const { return mMeters; }
    // Repaints the bars (they read their values at paint time).
    void repaintMeters();
    // Repaints only the bars whose drawn height moved (a meter frame).
    void refreshMeters();
    QList<QLabel *> captions() const { return mCaptions; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *_column(const QString &caption, const QString &second, QWidget *content);

    QHBoxLayout *mRow = nullptr;
    QList<EditMeterBarsVelkor *> mMeters;
    QList<QLabel *> mCaptions;
};
