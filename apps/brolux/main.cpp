// Brolux: the viewer of exported career files.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brolux");
    QMainWindow window;
    window.setWindowTitle("Brolux");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
