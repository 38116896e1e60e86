#pragma once
// The busy screen: a full-screen wait picture over the content panel while a
// long operation runs. It cannot be closed until the operation has declared
// the game state consistent (GameReady).
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace tlv {

class Tioform : public QWidget {
    Q_OBJECT
public:
    explicit Tioform(QWidget* parent = nullptr);

    QLabel* pozadi;
    QProgressBar* bar;
    QTimer Timer1;

    // Makes this instance the one the logic's busy-screen calls show.
    void InstallHooks();
    // Frees every control an operation added with the tag 999.
    void FreeTaggedControls();
    // Marks a control added for the duration of an operation.
    static void TagForOperation(QWidget* control);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool captionSet_ = false;
};

// The busy screen created at start-up (nullptr before).
Tioform*& ioform();

}  // namespace tlv
