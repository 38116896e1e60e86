/*
 * Keeps a window of text pages in step with the diary texts held for the save. Typing in a memo
 * writes its page straight into DiaryTexts(), while TakeFromSave goes the other way after a load,
 * with taking_ holding back the write while the memos are filled. Font and colour apply to all
 * pages at once and are stored as strings by the same calls that show them. The window is made
 * once as a start-up form, and opening it by name only shows that one instance.
 */
#include "shell/screens/denikf.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/asker.h"
#include "platform/widgets/screen.h"
#include "ui/protocol.h"
#include "shell/screens/startup.h"
#include "world/savegame.h"

namespace tlv {

namespace {

constexpr int kTabWidth = 33, kTabHeight = 20, kPanelWidth = 140;

// Red is in the lowest byte and blue in the third: 0x784040 gives red 64, green 64 and blue 120.
// FromQColor packs the bytes in the same order.
QColor ToQColor(DiaryColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
DiaryColor FromQColor(const QColor& c) { return DiaryColor(c.red()) | DiaryColor(c.green()) << 8 | DiaryColor(c.blue()) << 16; }

QFont ToQFont(const DiaryFont& f) {
    QFont q(QString::fromStdString(f.name));
    q.setPointSize(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeout);
    return q;
}

// The colour comes from the caller because a QFont has none. Qt returns a point size of -1 for a
// font set in pixels, and 10 is stored then.
DiaryFont FromQFont(const QFont& q, DiaryColor color) {
    DiaryFont f;
    f.name = q.family().toStdString();
    f.size = q.pointSize() > 0 ? q.pointSize() : 10;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikeout = q.strikeOut();
    f.color = color;
    return f;
}

// A memo returns its lines parted by a bare line feed; TakeFromSave makes the opposite change
// before it fills one.
std::string PageText(const QPlainTextEdit* m) {
    // The save keeps the memos' line ends.
    return m->toPlainText().replace('\n', QStringLiteral("\r\n")).toStdString();
}

const char* const kMarkupHelp =
    "Formátování:\n[b]tučně[/b]\n[u]podtrženě[/u]\n[i]kurzívou[/i]\n\n"
    "Nadpis:\n[nadpis]Sezóna 1[/nadpis]\n\n"
    "Seznam:\n[ul]\n[li]první[/li]\n[li]druhý[/li]\n[/ul]\n\n"
    "Tabulka:\n[table]\n[tr][th]Klub[/th][th]Body[/th][/tr]\n[tr][td]Sokol[/td][td]30[/td][/tr]\n[/table]\n"
    "[popis]Popis tabulky[/popis]\n\n"
    "Obrázek:\n[obrazek]http://adresa/obrazek.jpg[/obrazek]\n[popis]Popis obrázku[/popis]";

}  // namespace

Textdenikf::Textdenikf(QWidget* parent) : QWidget(parent) {
    setObjectName("extdenikf");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Deník Manažera - Talvora"));
    resize(855, 778);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    // The strip of 41 tabs in as many rows as the width needs.
    stranky = new QWidget(left);
    stranky->setObjectName("stranky");
    tabs = new QButtonGroup(this);
    tabs->setExclusive(true);
    // Whole tabs per row: (855 - 140) / 33 = 21, so 41 pages need (41 + 20) / 21 = 2 rows. The
    // last tab is twice as wide; at column 19 it ends at 627 + 66 = 693, still inside the 715
    // pixels left of the panel.
    const int perRow = (855 - kPanelWidth) / kTabWidth;
    const int rows = (kDiaryPages + perRow - 1) / perRow;
    stranky->setFixedHeight(rows * kTabHeight);
    pages = new QStackedWidget(left);
    for (int k = 0; k < kDiaryPages; ++k) {
        auto* tab = new QToolButton(stranky);
        tab->setObjectName(k < 40 ? QStringLiteral("s%1").arg(k + 1) : QStringLiteral("spozn"));
        tab->setText(k < 40 ? QString::number(k + 1) : QStringLiteral("Notes"));
        tab->setCheckable(true);
        tab->setGeometry((k % perRow) * kTabWidth, (k / perRow) * kTabHeight, k < 40 ? kTabWidth : 2 * kTabWidth, kTabHeight);
        tabs->addButton(tab, k);
        auto* memo = new QPlainTextEdit(pages);
        memo->setObjectName(k < 40 ? QStringLiteral("m%1").arg(k + 1) : QStringLiteral("mpozn"));
        memo->setFrameShape(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(false);  // the Tab key writes a tab
        memos[std::size_t(k)] = memo;
        pages->addWidget(memo);
        // k is copied into the handler, so each memo writes its own page. Without the taking_
        // test, filling the memos from a save would write back into the texts being taken.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, k] {
            if (!taking_) DiaryTexts().Pages[std::size_t(k)] = PageText(memos[std::size_t(k)]);
        });
    }
    tabs->button(0)->setChecked(true);
    // idClicked comes from the user's click and not from setChecked, so setActivePage has to
    // switch the page and call strankyChange itself.
    connect(tabs, &QButtonGroup::idClicked, this, [this](int id) {
        pages->setCurrentIndex(id);
        strankyChange();
    });
    leftLayout->addWidget(stranky);
    leftLayout->addWidget(pages, 1);
    layout->addWidget(left, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(kPanelWidth);
    auto* side = new QVBoxLayout(Panel1);
    side->setContentsMargins(4, 4, 4, 4);
    // The references let one helper set the members of both buttons of a line.
    auto row = [this, side](QPushButton*& a, const char* an, const char* at, QPushButton*& b, const char* bn, const char* bt) {
        auto* line = new QHBoxLayout;
        a = new QPushButton(QString::fromUtf8(at), Panel1);
        a->setObjectName(an);
        b = new QPushButton(QString::fromUtf8(bt), Panel1);
        b->setObjectName(bn);
        line->addWidget(a);
        line->addWidget(b);
        side->addLayout(line);
    };
    row(Button1, "Button1", "Kopírovat", Button2, "Button2", "Náhled");
    row(fontb, "fontb", "Font", Button4, "Button4", "Pozadí");
    Memo1 = new QPlainTextEdit(QString::fromUtf8(kMarkupHelp), Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    side->addWidget(Memo1, 1);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // A preview that cannot be written is shown as a message here; Button2Click itself lets the
    // exception out to a direct caller.
    connect(Button2, &QPushButton::clicked, this, [this] {
        try {
            Button2Click();
        } catch (const std::exception& e) {
            ShowGameMessage("Talvora", e.what(), {"OK"});
        }
    });
    connect(fontb, &QPushButton::clicked, this, [this] { fontbClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // Every page has the first page's font: the diary's own, or the default.
    TakeFromSave();
    strankyChange();
}

Textdenikf::~Textdenikf() = default;

int Textdenikf::activePage() const { return pages->currentIndex(); }

void Textdenikf::setActivePage(int index) {
    tabs->button(index)->setChecked(true);
    pages->setCurrentIndex(index);
    strankyChange();
}

// Stores the font as well as showing it, so a call from TakeFromSave also writes the default into
// the texts when the save had none that reads.
void Textdenikf::ApplyFont(const DiaryFont& f) {
    font_ = f;
    for (auto* m : memos) {
        m->setFont(ToQFont(f));
        QPalette p = m->palette();
        p.setColor(QPalette::Text, ToQColor(f.color));
        m->setPalette(p);
    }
    DiaryTexts().Font = FontToString(f);
}

void Textdenikf::ApplyColor(DiaryColor c) {
    color_ = c;
    for (auto* m : memos) {
        QPalette p = m->palette();
        p.setColor(QPalette::Base, ToQColor(c));
        m->setPalette(p);
    }
    DiaryTexts().Color = ColorToString(c);
}

// Works from a copy of the texts, since ApplyFont and ApplyColor write into the live ones.
void Textdenikf::TakeFromSave() {
    const TDiaryTexts saved = DiaryTexts();
    taking_ = true;
    for (int k = 0; k < kDiaryPages; ++k)
        memos[std::size_t(k)]->setPlainText(QString::fromStdString(saved.Pages[std::size_t(k)]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    taking_ = false;
    // A font or colour that does not read gives the default (an empty one
    // is a diary never saved with them).
    ApplyFont(CurrentDiaryFont());
    ApplyColor(CurrentDiaryColor());
    // The pages are put back exactly as loaded. Text read out of a memo could differ from them: a
    // page with a bare line feed would come back with a carriage return added.
    DiaryTexts().Pages = saved.Pages;
}

void Textdenikf::strankyChange() { Button2->setEnabled(DiaryPreviewEnabled(activePage())); }

void Textdenikf::Button1Click() {
    QPlainTextEdit* m = memos[std::size_t(activePage())];
    m->setFocus();
    m->selectAll();
    QApplication::clipboard()->setText(m->toPlainText());
}

// Pages count from 0 here and from 1 in the preview, so the first memo is written as page 1.
std::string Textdenikf::Button2Click() {
    const int page = activePage();
    QPlainTextEdit* m = memos[std::size_t(page)];
    // The paragraphs as typed, whatever the memo's wrapping shows.
    const std::string path = WriteDiaryPreview(page + 1, DiaryLines(m->toPlainText().toStdString()));
    // An empty opener leaves the file written and opens nothing.
    if (PreviewOpener()) PreviewOpener()("file://" + path);
    return path;
}

std::function<void(const std::string&)>& Textdenikf::PreviewOpener() {
    static std::function<void(const std::string&)> opener = [](const std::string& url) { OpenUrl(url); };
    return opener;
}

std::function<bool(DiaryFont&)>& Textdenikf::FontDialog() {
    static std::function<bool(DiaryFont&)> dialog = [](DiaryFont& f) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, ToQFont(f), nullptr, QStringLiteral("Font"));
        if (ok) f = FromQFont(chosen, f.color);
        return ok;
    };
    return dialog;
}

std::function<bool(DiaryColor&)>& Textdenikf::ColorDialog() {
    static std::function<bool(DiaryColor&)> dialog = [](DiaryColor& c) {
        const QColor chosen = QColorDialog::getColor(ToQColor(c), nullptr, QStringLiteral("Pozadí"));
        if (!chosen.isValid()) return false;
        c = FromQColor(chosen);
        return true;
    };
    return dialog;
}

void Textdenikf::fontbClick() {
    // The dialog works on a copy, so a cancelled choice leaves font_ and the memos as they were.
    DiaryFont f = font_;
    PopupScope popup;
    if (FontDialog()(f)) ApplyFont(f);
}

void Textdenikf::Button4Click() {
    DiaryColor c = color_;
    PopupScope popup;
    if (ColorDialog()(c)) ApplyColor(c);
}

// Whatever disables the window is undone at once. setEnabled(true) sends a second EnabledChange,
// but the window is enabled by then, so the call does not repeat.
void Textdenikf::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The diary stays usable while a game screen runs.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) setEnabled(true);
}

void RegisterDiaryWindow() {
    RegisterStartupForm("Textdenikf", [] {
        auto* w = new Textdenikf;
        // QPointer turns null when the window is deleted, so a load after that finds nothing to
        // refresh instead of a dangling pointer.
        QPointer<Textdenikf> window(w);
        DiaryLoadedHook() = [window] {
            if (window) window->TakeFromSave();
        };
        return w;
    });
    RegisterScreen("Textdenikf", [] {
        QWidget* w = StartupForm("Textdenikf");
        if (!w) return;
        w->show();
        w->raise();
        w->activateWindow();
    });
}

}  // namespace tlv
