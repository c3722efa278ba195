#pragma once

#include <QWidget>

// The application's one top-level window.
class AppWindowVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit AppWindowVelkor(QWidget *parent = nullptr);
};
