// The pictures of the main menu: the menu's items (normal and highlighted,
// the national items in every state), the main screen's background and
// overlay, the Continue button, the scenario button and the four-button strip.
#include <QColor>
#include <map>
#include <set>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "shell/mainmenu_items.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace {

using worldgen::EncodeGif;

// The caption of a menu picture from its name: "m_domacitrh.gif" -> "DOMACITRH".
QString Caption(const std::string& entry) {
    static const std::map<std::string, QString> captions = {
        {"m_hra", "HRA"}, {"m_klub", "KLUB"}, {"m_statistiky", "STATISTIKY"}, {"m_zapasy", "ZÁPASY"},
        {"m_pohary", "POHÁRY"}, {"m_repre", "REPRE"}, {"m_nastaveni", "Nastavení"}, {"m_autori", "Autoři"},
        {"m_ulozit", "Uložit hru"}, {"m_konec", "Konec"}, {"m_mujtym", "Můj tým"}, {"m_jinetymy", "Ostatní týmy"},
        {"m_stadion", "Stadion"}, {"m_domacitrh", "Domácí trh"}, {"m_svetovytrh", "Světový trh"},
        {"m_hledani", "Vyhledávání hráčů"}, {"m_kariera", "Kariéra"}, {"m_tabulka", "Tabulka"}, {"m_strelci", "Střelci"},
        {"m_brankari", "Brankáři"}, {"m_znamky", "Známky"}, {"m_allstars", "All-Stars"}, {"m_prestupy", "Přestupy"},
        {"m_navstevnost", "Návštěvnost"}, {"m_rozpis", "Zápasy ligy"}, {"m_program", "Program sezóny"},
        {"m_pratelaky", "Přátelská utkání"}, {"m_narodnipohar", "Národní pohár"}, {"m_ligamistru", "Liga mistrů"},
        {"m_evropskaliga", "Evropská liga"}, {"m_superpohar", "Superpohár"}, {"m_pohartlv", "Pohár TLV"},
        {"m_repre_zapasy", "Zápasy repre"}, {"m_nominace", "Nominace"}, {"m_nominace_soupere", "Soupeř"},
        {"m_ms", "Mistrovství světa"}, {"m_me", "Mistrovství Evropy"},
    };
    std::string base = entry.substr(0, entry.find('.'));
    for (const char* suffix : {"_over", "_nic1", "_nic"})
        if (base.size() > std::string(suffix).size() && base.ends_with(suffix)) base.resize(base.size() - std::string(suffix).size());
    auto it = captions.find(base);
    return it == captions.end() ? QString::fromStdString(base) : it->second;
}

// The last column (the national team's items) hangs from the sixth top item
// at x 527: its pictures are narrower, so the column ends inside the screen.
bool LastColumnItem(const std::string& entry) {
    return entry.starts_with("m_repre_zapasy") || entry.starts_with("m_nominace") || entry.starts_with("m_ms") ||
           entry.starts_with("m_me");
}

QImage MenuPicture(const std::string& entry, bool top) {
    const bool hover = entry.find("_over") != std::string::npos || entry.find("_nic1") != std::string::npos;
    const bool off = entry.find("_nic") != std::string::npos;
    const int width = top ? 104 : LastColumnItem(entry) ? 640 - (8 + 5 * 104 - 1) : 170;
    QImage img(width, top ? 30 : 22, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, 0, img.height());
    QColor a = top ? QColor(40, 46, 96) : QColor(30, 34, 70), b = top ? QColor(18, 20, 48) : QColor(14, 16, 36);
    if (hover) {
        a = QColor(196, 160, 40);
        b = QColor(120, 90, 10);
    }
    grad.setColorAt(0, a);
    grad.setColorAt(1, b);
    p.fillRect(img.rect(), grad);
    p.setPen(QColor(88, 88, 135));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    QFont f("Arial", top ? 10 : 9);
    f.setBold(top);
    const QRect textRect = img.rect().adjusted(6, 0, -4, 0);
    // A caption too long for its picture gets a smaller size, never a cut.
    while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(Caption(entry)) > textRect.width())
        f.setPointSize(f.pointSize() - 1);
    p.setFont(f);
    p.setPen(off ? QColor(120, 120, 140) : hover ? QColor(20, 20, 20) : QColor(230, 230, 240));
    p.drawText(textRect, Qt::AlignVCenter | (top ? Qt::AlignHCenter : Qt::AlignLeft), Caption(entry));
    return img;
}

QImage Button(int w, int h, const QString& text, bool hover, QColor base) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, hover ? base.lighter(150) : base);
    grad.setColorAt(1, base.darker(160));
    p.fillRect(img.rect(), grad);
    p.setPen(QColor(255, 255, 255));
    QFont f("Arial", h > 30 ? 16 : 9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

// The Continue button's picture (178 x 67 at 454, 396 of the main screen):
// its left end lies over the strip's last button (which ends at x 495), so
// the button is drawn right of it and the rest stays transparent.
constexpr int kContinueLeft = 495 - 454 + 2;
QImage ContinueButton(const QString& text, bool hover, QColor base) {
    QImage img(178, 67, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QRect body(kContinueLeft, 0, img.width() - kContinueLeft, img.height());
    QLinearGradient grad(0, 0, 0, img.height());
    grad.setColorAt(0, hover ? base.lighter(150) : base);
    grad.setColorAt(1, base.darker(160));
    p.fillRect(body, grad);
    p.setPen(QColor(255, 255, 255));
    QFont f("Arial", 14);
    f.setBold(true);
    // One size for every frame: the one the longest caption fits.
    const QString longest = QStringLiteral("POKRAČOVAT »");
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(longest) > body.width() - 8) f.setPointSize(f.pointSize() - 1);
    p.setFont(f);
    p.drawText(body, Qt::AlignCenter, text);
    return img;
}

// The strip of four buttons with one of them lit (or none).
QImage Strip(int lit) {
    QImage img(347, 19, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(24, 26, 60));
    const int left[] = {8, 96, 178, 258}, width[] = {88, 82, 80, 63};
    const char* const names[] = {"MŮJ TÝM", "TÝMY", "PŘESTUPY", "TRH"};
    QFont f("Arial", 8);
    f.setBold(true);
    p.setFont(f);
    for (int k = 0; k < 4; ++k) {
        QRect r(left[k], 1, width[k] - 2, 17);
        p.fillRect(r, k == lit ? QColor(196, 160, 40) : QColor(48, 52, 110));
        p.setPen(k == lit ? QColor(20, 20, 20) : QColor(230, 230, 240));
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(names[k]));
    }
    return img;
}

// The standard background (variant 0) and the others the main menu changes
// to now and then: the same pitch under other skies.
QImage Background(int variant = 0) {
    static const QColor top[] = {{16, 18, 44}, {44, 16, 18}, {18, 44, 40}, {40, 34, 12},
                                 {30, 14, 44}, {12, 26, 50}, {36, 36, 36}};
    static const QColor bottom[] = {{6, 40, 20}, {30, 20, 8}, {8, 30, 40}, {14, 40, 10},
                                    {40, 10, 30}, {6, 20, 30}, {10, 36, 16}};
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, 0, 480);
    grad.setColorAt(0, top[variant]);
    grad.setColorAt(1, bottom[variant]);
    p.fillRect(img.rect(), grad);
    // A pitch in the middle, seen from above.
    p.setPen(QPen(QColor(60, 120, 70), 2));
    p.drawRect(300, 112, 218, 248);
    p.drawLine(300, 236, 518, 236);
    p.drawEllipse(QPoint(409, 236), 30, 30);
    return img;
}

QImage Overlay() {
    QImage img(640, 480, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor panel(10, 12, 30, 190);
    p.fillRect(8, 108, 282, 280, panel);   // next round, season, table
    p.fillRect(520, 108, 116, 258, panel); // line-up
    p.fillRect(148, 412, 350, 28, panel);  // strip
    p.fillRect(0, 456, 640, 24, QColor(88, 88, 135, 220));  // ticker
    p.setPen(QColor(147, 154, 200));
    p.drawLine(8, 40 + 32, 632, 40 + 32);
    return img;
}

worldgen::Step step(850, "main menu pictures", [](worldgen::Context& ctx) {
    worldgen::EnsureDrawing();
    auto& archives = ctx.data<worldgen::PictureArchives>();
    const std::string menu = "stream\\menu", buttons = "stream\\buttons";
    std::set<std::string> done;
    auto addMenu = [&](const std::string& entry, bool top) {
        if (!done.insert(entry).second) return;
        archives.add(menu, entry, EncodeGif({MenuPicture(entry, top)}));
    };
    const tlv::MenuDefinition def = tlv::StandardMenuDefinition();
    for (const auto& item : def.Top) {
        addMenu(item.Normal, true);
        addMenu(item.Hover, true);
        for (const auto& [normal, hover] : item.Subs) {
            addMenu(normal, false);
            addMenu(hover, false);
        }
    }
    // Every state of the national items.
    for (const char* e : {"m_nominace.gif", "m_nominace_over.gif", "m_nominace_nic.gif", "m_nominace_nic1.gif",
                          "m_nominace_soupere.gif", "m_nominace_soupere_over.gif", "m_nominace_soupere_nic.gif",
                          "m_nominace_soupere_nic1.gif", "m_ms.gif", "m_ms_over.gif", "m_ms_nic.gif", "m_ms_nic1.gif",
                          "m_me.gif", "m_me_over.gif", "m_me_nic.gif", "m_me_nic1.gif"})
        addMenu(e, false);
    archives.add("stream\\bhlm", "inmenu_main.jpg", worldgen::EncodeJpeg(Background()));
    for (int v = 1; v <= 6; ++v)
        archives.add("stream\\bhlm", "inmenu_" + std::to_string(v) + ".jpg", worldgen::EncodeJpeg(Background(v)));
    archives.add("stream\\bmain", "hlmenu_transparent.png", worldgen::EncodePng(Overlay()));
    const QColor green(30, 120, 50), blue(50, 60, 130);
    archives.add(buttons, "b_next.gif", EncodeGif({ContinueButton("POKRAČOVAT", false, green)}));
    archives.add(buttons, "b_next_over.gif",
                 EncodeGif({ContinueButton("POKRAČOVAT", true, green), ContinueButton("POKRAČOVAT »", true, green)}, 30));
    archives.add(buttons, "pas_scenar.gif", EncodeGif({Button(135, 18, "CÍLE SCÉNÁŘE", false, blue)}));
    archives.add(buttons, "pas_scenar_over.gif", EncodeGif({Button(135, 18, "CÍLE SCÉNÁŘE", true, blue)}));
    archives.add(buttons, "p_nic.gif", EncodeGif({Strip(-1)}));
    const char* const strip[] = {"p_mujtym.gif", "p_jinetymy.gif", "p_prestupy.gif", "p_trh.gif"};
    for (int k = 0; k < 4; ++k) archives.add(buttons, strip[k], EncodeGif({Strip(k)}));
});

}  // namespace
