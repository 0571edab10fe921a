// The yardstick of the start-up benchmark: the least a Qt desktop program
// shows, a main window with a menu and a status bar, of the main window's size.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QMainWindow::tr("&File"))->addAction(QMainWindow::tr("Exit"), &window, &QWidget::close);
    window.statusBar()->showMessage(QMainWindow::tr("Ready"));
    window.resize(1025, 620);
    window.show();
    return application.exec();
}
