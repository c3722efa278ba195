#include "routes16/AppStartVelkor.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppStartVelkor start;
    start.run();
    return app.exec();
}
