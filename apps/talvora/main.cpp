// Talvora: the game's entry point.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Talvora");
    QWidget window;
    window.setWindowTitle("Talvora");
    window.setFixedSize(640, 480);
    window.show();
    return app.exec();
}
