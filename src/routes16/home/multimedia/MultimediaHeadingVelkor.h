#pragma once

#include <QString>
#include <QWidget>

// A panel heading: its text between two horizontal rules.
class MultimediaHeadingVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit MultimediaHeadingVelkor(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return mText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mText;
};
