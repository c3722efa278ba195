#pragma once

#include <QColor>
#include <QWidget>

// The label preview card of the label editor: the fixed title, the channel's icon in one dark
// tint, the display name (one line, cut with an ellipsis) and a strip of the label colour along
// the bottom edge.
class EditLabelPreviewVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit EditLabelPreviewVelkor(QWidget *parent = nullptr);

    void setContent(const QString &fixedTitle, const QString &iconPath, const QString &name, QColor color);
    QString shownName() const;
    QRectF stripRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF _nameRect() const;

    QString mTitle;
    QString mIconPath;
    QString mName;
    QColor mColor;
};
