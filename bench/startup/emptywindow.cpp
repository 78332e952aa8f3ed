// The floor of the start-up measurement: a Qt Widgets program that shows one
// empty window the size of the programs' start windows and does nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(610, 265);
    window.show();
    return application.exec();
}
