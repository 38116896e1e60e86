#pragma once
// A report of what the window is showing, for a walk that drives the real
// window from outside (mouse clicks through the display) and must know which
// screen it stands on before it clicks.
//
// The report is a small text file, rewritten whole (beside it, then renamed)
// when the event loop comes round after a screen or popup showed or hid, and
// whenever it would read differently (looked at four times a second):
//
//   changes 7                      shows and hides of screens and popups so far
//   form Thlmenuf 0 22 640 480     every screen and popup showing, bottom to top
//   form Tzpravaf 170 180 300 140  (x y width height in the main window)
//   control 320 290 1 Ano          the top one's captioned controls: centre x y,
//                                  1 when enabled, the caption
//
// It only writes: it reads nothing and takes no commands, so it cannot steer
// the game. Without the environment variable nothing is installed.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace tlv {

// The environment variable that names the report file.
inline constexpr const char* ScreenReportVariable = "TALVORA_SCREEN_REPORT";

class ScreenReport : public QObject {
public:
    // Watches every screen and popup of the application and keeps `path` up to
    // date.
    explicit ScreenReport(const QString& path, QObject* parent = nullptr);
    ~ScreenReport() override;

    // The report as it reads now.
    QString text() const;
    // Writes the report when it reads differently from the last one written.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString path_;
    QString written_;
    std::vector<QPointer<QWidget>> forms_;  // in the order they were shown
    int changes_ = 0;
    QTimer timer_;  // captions change without a show (the live window's buttons)
};

// Installs the report on the application when ScreenReportVariable names a
// file; nullptr (and nothing installed) otherwise.
ScreenReport* InstallScreenReportFromEnvironment();

}  // namespace tlv
