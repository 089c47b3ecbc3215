#include "mTessomat.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTessomat window;
    window.show();
    return app.exec();
}
