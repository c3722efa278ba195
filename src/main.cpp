#include "routes16/AppWindowVelkor.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppWindowVelkor window;
    window.show();
    return app.exec();
}
