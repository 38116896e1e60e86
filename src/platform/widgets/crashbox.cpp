/*
 * Asks the user to choose among the buttons of a spec and returns the index of the one pressed. An
 * answerer set beforehand takes the place of the dialog and its result is returned as it is.
 */
#include "platform/widgets/crashbox.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/screen.h"

namespace tlv {
namespace {
CrashBoxAnswerer& Answerer() {
    // Built on first use, so it is ready even when set during static initialisation.
    static CrashBoxAnswerer a;
    return a;
}
}  // namespace

void SetCrashBoxAnswerer(CrashBoxAnswerer answerer) { Answerer() = std::move(answerer); }

int ShowCrashBox(const CrashBoxSpec& spec) {
    if (Answerer()) return Answerer()(spec);
    QDialog box(PopupHost::mainWindow());
    box.setWindowTitle(spec.title);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setStyleSheet("QDialog { background: rgb(57, 56, 100); } QLabel { color: white; }"
                      "QPushButton { background: rgb(14, 153, 239); color: white; padding: 6px 10px; border: 1px solid white; }");
    auto* layout = new QVBoxLayout(&box);
    // Exception messages are shown as they are: quotes, "<" and "&" included.
    auto* head = new QLabel(spec.title, &box);
    head->setTextFormat(Qt::PlainText);
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    head->setWordWrap(true);
    layout->addWidget(head);
    auto* text = new QLabel(spec.text, &box);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    // Stays -1 when the dialog is closed without a button.
    int pressed = -1;
    for (int i = 0; i < spec.buttons.size(); ++i) {
        auto* b = new QPushButton(spec.buttons[i], &box);
        // The index is captured by value because the loop is over when a click arrives; pressed
        // can be captured by reference because exec() returns before it goes out of scope.
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &pressed, i] {
            pressed = i;
            box.accept();
        });
        row->addWidget(b);
    }
    layout->addLayout(row);
    box.exec();
    return pressed;
}

}  // namespace tlv
