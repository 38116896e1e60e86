// Brolux: the viewer of exported career files.
#include <QApplication>

#include "platform/core/translation.h"
#include "viewer/screens/brolux.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Brolux");
    tlv::InstallQtCzechTranslation();
    tlv::Tbroluxf broluxf;
    broluxf.show();
    return app.exec();
}
