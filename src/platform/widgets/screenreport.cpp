#include "platform/widgets/screenreport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QSaveFile>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "platform/widgets/screen.h"

namespace tlv {
namespace {

// The game's screens and popups, and the system's dialogs (the save and load
// file dialogs) the game opens.
bool IsForm(QObject* o) {
    return qobject_cast<ScreenForm*>(o) || qobject_cast<PopupForm*>(o) || qobject_cast<QDialog*>(o);
}

QString ClassName(const QObject* o) {
    QString name = QString::fromLatin1(o->metaObject()->className());
    const int colons = name.lastIndexOf(QStringLiteral("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// The main window's origin: what the walk's clicks are counted from.
QPoint Origin(const QWidget* w) {
    const QWidget* main = PopupHost::mainWindow();
    if (!main) main = w->window();
    return main->mapToGlobal(QPoint(0, 0));
}

// A control's caption on one line ("" for a control without one).
QString Caption(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    }
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

}  // namespace

ScreenReport::ScreenReport(const QString& path, QObject* parent) : QObject(parent), path_(path) {
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &ScreenReport::refresh);
    timer_.start(250);
    refresh();
}

ScreenReport::~ScreenReport() {
    if (qApp) qApp->removeEventFilter(this);
}

bool ScreenReport::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && IsForm(watched)) {
        auto* w = static_cast<QWidget*>(watched);
        std::erase_if(forms_, [w](const QPointer<QWidget>& f) { return !f || f == w; });
        if (type == QEvent::Show) forms_.emplace_back(w);
        ++changes_;
        // Written once the show or hide is done with: a closing popup gives the
        // content panel back only in its own hide handler.
        QTimer::singleShot(0, this, &ScreenReport::refresh);
    }
    return QObject::eventFilter(watched, event);
}

QString ScreenReport::text() const {
    QString out = QStringLiteral("changes %1\n").arg(changes_);
    const QWidget* top = nullptr;
    for (const QPointer<QWidget>& f : forms_) {
        if (!f || !f->isVisible()) continue;
        const QPoint at = f->mapToGlobal(QPoint(0, 0)) - Origin(f);
        out += QStringLiteral("form %1 %2 %3 %4 %5\n")
                   .arg(ClassName(f))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(f->width())
                   .arg(f->height());
        top = f;
    }
    if (!top) return out;
    const QRect area(top->mapToGlobal(QPoint(0, 0)), top->size());
    for (const QWidget* c : top->findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        const QString caption = Caption(c);
        if (caption.isEmpty()) continue;
        const QPoint centre = c->mapToGlobal(c->rect().center());
        if (!area.contains(centre)) continue;  // scrolled away or outside the form
        const QPoint at = centre - Origin(top);
        out += QStringLiteral("control %1 %2 %3 %4\n").arg(at.x()).arg(at.y()).arg(c->isEnabled() ? 1 : 0).arg(caption);
    }
    return out;
}

void ScreenReport::refresh() {
    const QString now = text();
    if (now == written_) return;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;  // a report that cannot be written is no fault of the game
    file.write(now.toUtf8());
    if (file.commit()) written_ = now;
}

ScreenReport* InstallScreenReportFromEnvironment() {
    const char* path = std::getenv(ScreenReportVariable);
    if (!path || !*path || !qApp) return nullptr;
    return new ScreenReport(QString::fromLocal8Bit(path), qApp);
}

}  // namespace tlv
