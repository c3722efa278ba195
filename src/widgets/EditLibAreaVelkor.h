#pragma once

#include <QWidget>

#include <functional>

class ImageButtonVelkor;
class QLabel;

// The preset-library area of an editor's title row: a caption ("EQ Library：") and a button
// showing the channel's current preset name (one line, cut with an ellipsis) with a drop-down
// arrow. A tap on the button calls onTap. In an area narrower than it would like, the caption
// stays whole and the button narrows.
class EditLibAreaVelkor : public QWidget
{
    Q_OBJECT
public:
    EditLibAreaVelkor(const QString &captionKey, std::function<void()> onTap, QWidget *parent = nullptr);

    void setName(const QString &name);
    void retranslate();
    QString name() const { return mName; }
    ImageButtonVelkor *button() const { return mButton; }
    QLabel *caption() const { return mCaption; }
    // The width the caption needs.
    double captionWidth() const;
    // The width the area needs, with a name button of the given design width.
    double preferredWidth(double buttonDesignWidth) const;
    void setButtonDesignWidth(double width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _layout();

    QString mCaptionKey;
    QString mName;
    QLabel *mCaption = nullptr;
    QLabel *mNameLabel = nullptr;
    ImageButtonVelkor *mButton = nullptr;
    double mButtonDesignWidth = 200;
};
