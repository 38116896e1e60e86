// The grown part of each naming family's names: more first names, and
// surnames built the way the family builds them, from stems put into
// patterns ("%ová", "van der %", "%sson"). A career draws every youth player
// from its nation's list, first name and surname apart, so a list must hold
// far more full names than the nation has players for namesakes to stay rare.
#include <set>
#include <stdexcept>

#include "platform/core/text.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/world_names.h"

namespace worldgen {
namespace {

// Longer names crowd the screens' name columns.
constexpr int kLongestGrownName = 24;

// Names are grown in three moves: GrowFamily finds the family's row in kGrammars, Built joins the
// row's stems to its patterns, and AddNew puts each batch into the result, dropping repeats and
// names that are too long. The batches go in a fixed order with the common names first, and one
// set per list remembers what earlier batches brought, so the first arrival keeps its place. Each
// row is an instance of this type: pointers to literals whose words are separated by '|' and split
// only when a family is grown. Nothing is kept from one call to the next.
struct Grammar {
    // GrowFamily compares this with its argument as text, so the spelling and the case must match
    // exactly; a family without a row ends in an exception.
    const char* key;
    // These are taken as they stand, without patterns, and are added right after the common first
    // names. A name that is also a common one is harmless, because AddNew keeps only the first
    // copy.
    const char* moreFirst;     // first names beside the common ones
    // Used together with firstPatterns by the "kr", "cn" and "viet" rows, whose first names are
    // put together from two parts: "Min" with "%-jun" gives "Min-jun", "Van" with "% Toan" gives
    // "Van Toan".
    const char* firstStems;    // first names built like surnames (may be empty)
    // Each pattern needs a '%' where the stem goes, since Built passes over one without it. Blanks
    // and hyphens inside a pattern are copied into the name, so "% Toan" must keep its leading
    // blank.
    const char* firstPatterns;
    // A stem is written with its capital and without an ending. Several stems may share a
    // beginning ("Mich" and "Michal" in the "pl" row); surnames that come out the same are merged
    // later.
    const char* surStems;
    // Text may stand on either side of the '%' or on both: "%berg" adds an ending, "van der %" a
    // beginning, and "van %e" turns "Berg" into "van Berge".
    const char* surPatterns;
    // The pairs are made from the common surnames handed to GrowFamily, not from the stems above,
    // so the number of double names depends on the caller's list.
    bool doubleSurnames;       // two common surnames side by side ("García Moreno")
    // Each particle carries its own trailing blank, because GrowFamily joins it to the surname
    // with nothing between. The default lets a row end at doubleSurnames; rows are filled by
    // position, so a new field placed anywhere but last would shift the values in the rows.
    const char* prefixes = ""; // particles put before the built surnames ("Di ", "Le ")
};

// Adjacent literals are glued together by the compiler, so a line that is continued on the next
// must end in '|'. Without it "Přemysl" and "Rostislav" would become the single 16-letter name
// "PřemyslRostislav", which is short enough to pass the length limit unnoticed. A word listed
// twice does no harm, as AddNew drops the second. The order of words matters: it sets the order of
// the grown lists, so a new stem in the middle moves the names built after it, and a caller that
// picks by position would then pick different ones.
const Grammar kGrammars[] = {
    {"cz",
     "Lubomír|Tadeáš|Šimon|Kryštof|Štěpán|Antonín|Bohumil|Luboš|Vít|Viktor|Robert|René|Richard|Igor|Oldřich|Přemysl|"
     "Rostislav|Jindřich|Ladislav|Zbyněk|Kamil|Ivo|Hynek|Denis|Sebastián|Samuel|Tobiáš|Eduard|Vítězslav|Bohuslav|"
     "Emil|Oskar|Norbert|Marcel|Otakar|Alois|Ludvík|Břetislav|Jonáš|Erik|Michael|Ivan|Dalibor|Svatopluk|Prokop|Matyáš",
     "", "",
     "Nov|Dvoř|Svob|Kuč|Hor|Pokor|Krej|Zem|Sed|Hru|Kol|Hol|Koz|Kos|Vrb|Pav|Janč|Hav|Mach|Kub|Šim|Hron|Vac|Bur|Čap|"
     "Hlav|Kraj|Los|Mat|Petr|Rod|Sty|Šváb|Tom|Vít|Zach|Bart|Brab|Dol|Fuk|Gab|Jan|Kroup|Láz|Mik|Pol|Rych|Sko|Stan|"
     "Tich|Urb|Val|Zik|Chal|Ryb|Kozel|Hus|Jir|Kaš|Kun|Lang|Mal|Noh|Paš|Proch|Rais|Sem|Skál|Srb|Šev|Trn|Vlč|Vot|Záh|"
     "Žák|Bend|Cib|Dus|Fous|Hlad|Hrub|Chlup|Klim|Koub|Krat|Kulh|Lukeš|Med|Mráz|Něm|Pech|Pešt|Rejn|Slez|Šmíd|Tes|Ulrych|"
     "Bab|Beran|Bíl|Bož|Brož|Čech|Dan|Dlouh|Drah|Fiš|Hamp|Havel|Hejd|Hoš|Jeř|Kad|Kalous|Kop|Krb|Kvap|Lenc|Mareš|Mlyn|"
     "Motl|Novot|Ondr|Pek|Plach|Rez|Říh|Sýk|Šaf|Štroub|Toman|Vavř|Vlas|Zel|Žáb",
     "%ák|%ek|%ík|%ec|%ka|%ička|%áček|%íček|%ský|%ovský|%ný|%an|%al|%ář|%oš|%ouš|%ánek|%ula|%ovič|%ena|%eček|"
     "%ínek|%enský|%ovec|%íř|%áš|%ina|%ourek|%ůrek|%era", false},
    {"sk",
     "Patrik|Roman|Richard|Dominik|Denis|Branislav|Ivan|Jozef|Karol|Viktor|Marián|Rastislav|Boris|Norbert|Tibor|"
     "Ladislav|Šimon|Kristián|Daniel|Oliver|Matej|Dávid|Andrej|Timotej|Sebastián|Roland|Ľuboš|Anton|Ivo|Kamil|Vratko",
     "", "",
     "Hric|Kmeť|Luk|Mráz|Gašpar|Ondr|Jurč|Biel|Hud|Krajč|Kolár|Šim|Orav|Mikul|Slov|Benk|Balog|Kov|Halás|Bod|Chud|Dub|"
     "Fab|Gál|Hrub|Ilav|Jak|Kuch|Lach|Majer|Nem|Pet|Rus|Sur|Tom|Urb|Vrab|Zat|Mach|Pal|Rep|Štef|Babič|Čer|Dur|Fil|Hor|"
     "Kubov|Jankov|Lipt|Bart|Dolin|Hlin|Kraj|Macej|Pavl|Rác|Skal|Šulc|Tur|Vanč|Zeleň",
     "%ík|%ák|%ec|%ko|%ka|%ovič|%ský|%čík|%an|%áč|%ár|%iak|%ina|%uš|%eň|%očko|%ovský|%enko|%áš|%ula", false},
    {"pl",
     "Robert|Dariusz|Jarosław|Mariusz|Zbigniew|Janusz|Andrzej|Tadeusz|Stanisław|Leszek|Ryszard|Jacek|Daniel|Arkadiusz|"
     "Hubert|Igor|Filip|Konrad|Oskar|Miłosz|Kacper|Wiktor|Antoni|Oliwer|Franciszek|Nikodem|Dominik|Sławomir|Bogdan|"
     "Waldemar|Krystian|Norbert|Emil|Marek|Radosław|Aleksander|Ignacy|Józef|Julian|Tymoteusz|Witold|Eryk|Fabian|Ksawery",
     "", "",
     "Kowal|Now|Wiśniew|Lewan|Zieliń|Szyman|Wójc|Kamiń|Dąbrow|Grab|Kozł|Jank|Kwiatk|Piotr|Pawł|Michal|Adamcz|Wiecz|"
     "Jabłoń|Majew|Olszew|Jawor|Sobc|Krzyż|Sikor|Baran|Rutk|Zawadz|Mazurk|Czarn|Borow|Gór|Kalin|Lis|Malin|Nowic|"
     "Pietrz|Rogal|Sadow|Tomasz|Urban|Walcz|Zaj|Brzez|Chmiel|Dud|Głow|Jasin|Kub|Lesz|Marcz|Pawlak|Szew|Wrób|Bielak|"
     "Cieśl|Dobrz|Furm|Gaw|Hoł|Jędrz|Kasp|Kown|Krup|Lip|Mich|Nieć|Ostrow|Przyb|Rak|Sław|Stań|Tokarcz|Wilcz|Zych|"
     "Bart|Bogusł|Chrzan|Dzied|Frąck|Gołęb|Górn|Jurk|Kacz|Klim|Kosm|Kraw|Kul|Lach|Łuk|Mał|Marc|Mrozk|Nowosiel|Ols|"
     "Pasz|Pluc|Ros|Sadł|Sierp|Szczep|Tarn|Wasil|Wit|Wod|Żak|Żuk",
     "%ski|%owski|%ewski|%czyk|%ak|%ek|%iak|%uk|%ko|%ik|%ecki|%ński|%arz|%as|%a|%yński|%ewicz|%owicz|%ała|"
     "%ucha|%niak|%czak|%alski|%ycki|%oń", false},
    {"hu",
     "Gergő|Máté|Kristóf|Milán|Barnabás|Botond|Szabolcs|Imre|Lajos|József|János|Mihály|Tibor|Róbert|Károly|György|"
     "András|Miklós|Csongor|Dominik|Patrik|Olivér|Marcell|Kornél|Áron|Benedek|Zalán|Vilmos|Bálint|Nándor|Kálmán|Endre",
     "", "",
     "Bar|Bod|Csor|Dar|Er|Fár|Gyur|Hal|Hor|Ill|Jak|Kal|Ker|Kom|Lan|Mak|Mar|Nyer|Or|Pál|Rad|Sár|Sip|Szal|Szent|Szil|"
     "Tar|Vad|Var|Zsig|Beny|Bor|Gyarm|Ács|Berk|Csap|Duk|Győr|Kond|Mát|Pusz|Szek|Bak|Dob|Fej|Gar|Hed|Kar|Lév|Mol|Pap|"
     "Ráb|Sop|Tót|Vár|Zom|Bogd|Cseh|Fark|Kov|Ber|Bük|Dév|Eger|Gyöngy|Hajd|Jász|Kecs|Kun|Mecs|Nyír|Pét|Szat|Tisz|"
     "Veszp|Zal",
     "%ai|%ei|%i|%os|%es|%ás|%ényi|%ányi|%ó|%ő|%ocsi|%ász|%ics|%vári|%falvi|%hegyi|%kuti|%völgyi|%szegi|%házi", false},
    {"en",
     "William|Joshua|Alexander|Samuel|Joseph|Charlie|Alfie|Jacob|Ethan|Mason|Dylan|Tyler|Jordan|Reece|Bradley|Jake|"
     "Kyle|Ross|Craig|Gary|Lee|Dean|Wayne|Stuart|Neil|Ian|Gareth|Rhys|Dominic|Toby|Max|Freddie|Archie|Leo|Louis|Elliot|"
     "Kai|Jaden|Marcus|Nathaniel|Robert|Richard|Peter|Simon|Anthony|Martin|Edward|Henry|Harvey|Cameron|Declan|Sean|"
     "Patrick|Jason|Darren|Wesley|Curtis|Shane|Brandon|Alan|Barry|Colin|Ewan|Finlay|Fraser|Grant|Hamish|Rory|Niall|"
     "Conor|Cian|Ciaran|Dale|Ellis|Jay|Jesse|Jude|Kian|Mark|Morgan|Oscar|Reuben|Rowan|Theo|Travis|Zach",
     "", "",
     "Ash|Brad|Brook|Crow|Dun|Elm|Fair|Green|Hart|Hol|Kings|Lang|Mid|North|Oak|Red|Stan|Thorn|West|Whit|Black|Brom|Cal|"
     "Chad|Chel|Clay|Cran|Dal|Dray|Eld|Farn|Glad|Hamp|Hay|Kel|Lind|Lock|Mar|Mel|Newn|Pem|Rad|Rock|Shel|Stock|Sut|Tal|"
     "Tur|Wal|Wel|Yar|Bel|Bur|Cart|Cold|East|Fern|Good|Ald|Bark|Bing|Bram|Brent|Bux|Carl|Chil|Cot|Dart|Ded|Elt|Ever|"
     "Fox|Gar|Hal|Hep|Ick|Kent|Knight|Lam|Lud|Man|Mors|Nor|Pad|Pick|Rams|Rid|Sand|Sel|Shir|South|Stam|Swin|Thurs|Tin|"
     "Upt|Wad|Wes|Whel|Wing|Wor|Ack|Bass|Boll|Brig|Camp|Chat|Crom|Dew|Fen|Frank|Gold|Hask|Hink|Keel|Kirk|Lax|Mid|"
     "Nash|Ox|Pres|Rox|Sax|Shap|Stan|Tat|Wark",
     "%ford|%ley|%ton|%field|%wood|%well|%by|%ham|%wick|%worth|%combe|%den|%hurst|%land|%more|%shaw|%stone|%brook|"
     "%bridge|%ridge|%ington|%man|%er|%all|%sey|%low|%bury|%cott|%dale|%gate|%ings|%mond|%son|%win",
     false},
    {"de",
     "Alexander|Benjamin|Christoph|David|Elias|Erik|Finn|Hannes|Jakob|Johannes|Jonathan|Konstantin|Lars|Lennart|Luca|"
     "Malte|Mario|Mats|Nico|Noah|Oliver|Paul|Peter|Robin|Sascha|Simon|Sven|Till|Timo|Valentin|Vincent|Wolfgang|Jürgen|"
     "Uwe|Ralf|Holger|Dirk|Frank|Manuel|Nils|Marcel|Kilian|Jannik|Luis|Emil|Anton|Henrik|Ole|Bastian|Carsten|Dustin|"
     "Gerrit|Heiko|Ingo|Joachim|Kai|Lutz|Marvin|Nick|Pascal|Rene|Steffen|Thorsten|Yannick|Arne|Bernd|Georg|Hendrik",
     "", "",
     "Alt|Bern|Dorn|Eich|Frei|Gries|Hoh|Lind|Mühl|Neu|Ober|Rein|Schön|Stein|Wald|Weiß|Ross|Kirch|Brunn|Berg|Holz|"
     "Sonn|Tann|Fels|Bir|Busch|Eck|Fisch|Gold|Grün|Haber|Hart|Heil|Hirsch|Kalt|Kreuz|Lang|Moos|Nuss|Reich|Rosen|Sand|"
     "Scheid|Schwarz|Stark|Stroh|Wein|Wies|Zoll|Wart|Hess|Brand|Wolf|Linden|Blum|Feld|Hof|Roth|Acker|Bux|Dill|Ebers|"
     "Finster|Glas|Hag|Iser|Kling|Lauter|Mittel|Nieder|Pfeif|Rauch|Sieg|Trauns|Unter|Vogel|Wagen|Ziegel|Adler|Baum|"
     "Birken|Blau|Bock|Buch|Dach|Eisen|Erl|Falken|Fichten|Flach|Forst|Fuchs|Gras|Hasel|Heide|Hell|Hinter|Horn|Kessel|"
     "Knoll|Kohl|Lerch|Mauer|Nagel|Pfann|Rieder|Schnee|Sommer|Spitz|Staud|Strass|Thal|Winter|Zeh",
     "%bach|%berg|%dorf|%feld|%hofer|%hausen|%heim|%brunner|%mann|%ner|%er|%inger|%huber|%bauer|%meier|%müller|"
     "%maier|%wald|%stein|%hardt|%ecker|%ler|%thaler|%felder|%berger|%bacher|%städter|%leitner|%graber",
     false},
    {"fr",
     "Alexis|Anthony|Arthur|Aurélien|Baptiste|Bruno|Cédric|Christophe|Corentin|Cyril|Dylan|Éric|Fabien|François|"
     "Frédéric|Gaël|Grégory|Jérôme|Jonathan|Jordan|Loic|Louis|Ludovic|Marc|Martin|Mehdi|Michel|Noé|Pascal|Patrice|Paul|"
     "Philippe|Raphaël|Rémi|Samuel|Simon|Stéphane|Sylvain|Thibault|Tristan|Victor|Vincent|William|Xavier|Yannick|Enzo|"
     "Nathan|Gabriel|Jules|Axel|Benoît|Dorian|Florent|Gilles|Kylian|Léo|Mathis|Nolan|Rayan|Sacha|Timothée|Warren",
     "", "",
     "Dub|Lef|Mor|Gir|Ber|Fourn|Rouss|Bonn|Laur|Gauth|Bouch|Chev|Dum|Fav|Guill|Jol|Lac|Lam|Leb|Lec|Mar|Mich|Pel|Perr|"
     "Pic|Ren|Riv|Roch|Ruff|Tess|Vall|Boul|Brun|Carr|Coll|Dan|Drou|Fleur|Gar|Hub|Lem|Mass|Mén|Pouill|Rob|Sauv|Tour|"
     "Vid|Barb|Chap|Court|Dav|Gros|Lar|Arn|Bess|Char|Daub|Esc|Fer|Gen|Hout|Jou|Lang|Mont|Noir|Poir|Roug|Tard|Vern",
     "%ois|%eau|%ard|%ier|%el|%et|%in|%on|%and|%aud|%ot|%ault|%elle|%ac|%y|%ou|%ant|%eux|%at|%ine|%ron|"
     "%ville",
     false, "Le |Du |De |La "},
    {"es",
     "Alberto|Aitor|Borja|César|Cristian|Eduardo|Emilio|Enrique|Ernesto|Esteban|Federico|Felipe|Gabriel|Gerard|"
     "Guillermo|Hugo|Inigo|Jaime|Jesús|Joaquín|Jordi|Julián|Lucas|Marc|Martín|Mateo|Matías|Nicolás|Oriol|Pedro|Rafael|"
     "Ramón|Ricardo|Roberto|Rodrigo|Salvador|Santiago|Sebastián|Tomás|Unai|Vicente|Víctor|Xavier|Agustín|Facundo|"
     "Franco|Gustavo|Leonardo|Maximiliano|Ángel|Asier|Bruno|Dani|Emiliano|Ezequiel|Germán|Kevin|Lautaro|Mikel|Samuel",
     "", "",
     "Ace|Agu|Alb|Arr|Bel|Bust|Cab|Calv|Carr|Cast|Cerv|Duar|Esc|Esp|Fuent|Gall|Garr|Herr|Lar|Loz|Mald|Mont|Nav|Olm|"
     "Pach|Pard|Quint|Riv|Sal|Serr|Sol|Tej|Urb|Vald|Var|Vel|Zam|Zap|Bar|Led|Mor|Pin|Rom|Tor|Arag|Bland|Card|"
     "Cord|Dom|Estr|Fig|Gal|Lob|Mir|Nieto|Orteg|Pal|Quir|Rosal|Santam|Toled|Vid",
     "%edo|%ero|%ado|%illa|%ano|%ón|%al|%era|%ales|%ina|%ino|%eda|%ares|%iel",
     true},
    {"pt",
     "Alexandre|António|Carlos|Cristiano|Daniel|David|Eduardo|Fernando|Francisco|Gil|Henrique|Ivo|Joao|Joel|Jorge|"
     "José|Júlio|Manuel|Marco|Mário|Nélson|Raul|Renan|Sérgio|Simao|Tomás|Vasco|Wellington|William|Alisson|Danilo|"
     "Douglas|Gilberto|Luan|Matheus|Roberto|Vinícius|Afonso|Beto|Duarte|Gonçalo|Martim|Otávio|Rúben|Xavier",
     "", "",
     "Azev|Barr|Bast|Brag|Cabr|Cald|Camp|Cunh|Dant|Fons|Gam|Guim|Leit|Mac|Mag|Mot|Nev|Pach|Quint|Rebel|Sequ|Tav|Vasc|"
     "Vel|Abr|Bar|Cout|Fig|Mour|Pin|Ram|Tor|Alv|Bot|Cerv|Esp|Lob",
     "%eiro|%ares|%edo|%ado|%ao|%aes|%oso|%ela|%ino|%inho|%eira|%al|%ote|%ilho", true},
    {"it",
     "Alberto|Angelo|Carlo|Cristian|Dario|Diego|Domenico|Edoardo|Emilio|Enrico|Ettore|Fabrizio|Flavio|Franco|"
     "Gianluca|Gianluigi|Giacomo|Leonardo|Luigi|Manuel|Marcello|Mario|Massimo|Mattia|Mauro|Maurizio|Nicolo|Pietro|"
     "Raffaele|Samuele|Salvatore|Sergio|Silvio|Tiziano|Valerio|Vincenzo|Vittorio|Christian|Alessio|Cristiano|Elia|"
     "Giulio|Jacopo|Alberto|Bruno|Cesare|Gennaro|Ivan|Luciano|Ottavio|Renato|Rocco|Umberto",
     "", "",
     "Ross|Bian|Roman|Colom|Ric|Marin|Gre|Bru|Gall|Cont|Manc|Giord|Rizz|Lomb|Moret|Barb|Font|Sant|Mari|Rinald|Carus|"
     "Ferr|Mart|Leon|Long|Gent|Vit|Bell|Benedet|Cald|Cap|Cerut|Donat|Fab|Fior|Guerr|Lan|Mazz|Neg|Orl|Pell|Sal|Serr|"
     "Tes|Val|Zan|Bert|Bon|Cas|Farin|Gatt|Mor|Pag|Ruggier|Sorr|Viol|Amat|Bald|Cort|Fran|Lucc|Mont|Pace|Riv|Tond",
     "%i|%o|%ini|%etti|%elli|%ucci|%one|%oni|%ato|%ati|%ari|%ino|%otti|%ella|%esi|%ano|%ieri", false,
     "De |Di |Del |Lo |La |Dal |Da "},
    {"nl",
     "Arjen|Bert|Boy|Casper|Danny|Dennis|Erik|Frank|Gijs|Hans|Henk|Jelle|Jens|Job|Jordy|Kevin|Kjell|Leroy|Marco|Mark|"
     "Martijn|Mats|Mees|Milan|Nick|Patrick|Quinten|Rick|Rik|Robin|Roel|Ronald|Sven|Teun|Tijs|Tom|Vincent|Wim|Yannick|"
     "Youri|Dries|Arne|Brecht|Dylan|Eden|Gert|Hannes|Jonas|Kenny|Laurens|Pieterjan|Seppe|Toon|Ward|Xander|Yorick",
     "", "",
     "Berg|Bos|Brink|Dijk|Haar|Heuvel|Hout|Kamp|Linde|Meer|Molen|Pol|Rijn|Veen|Vliet|Wal|Wijk|Zand|Beek|Bree|Broek|"
     "Dam|Gaal|Hoek|Hof|Kerk|Laar|Loon|Maas|Poel|Sluis|Steen|Ven|Horst|Bosch|Weide|Akker|Donk|Straat|Eik|Gent|Hul|"
     "Kooi|Lind|Mol|Oost|Rooi|Schut|Tuin|Wouw|Bakel|Bunt|Delft|Duin|Eem|Gors|Haag|Hamel|Helm|Hoorn|Kolk|Lange|Mark|"
     "Naald|Ooster|Riet|Schel|Sterk|Vaart|Velde|Wester|Zijl",
     "van %|van de %|van der %|van den %|ter %|de %|%man|%mans|%ink|%er|%ers|%huis|%stra|%sen|%hoven|%s|"
     "van %e|%kamp|%berg|%veld|%ma|%inga|%ing|%hout", false},
    {"nordic",
     "Alexander|August|Axel|Björn|Christian|Daniel|David|Elias|Filip|Frederik|Gustav|Hampus|Isak|Jakob|Jonathan|Kim|"
     "Leo|Linus|Lucas|Ludvig|Malte|Marcus|Mattias|Nicklas|Noah|Oliver|Patrik|Peter|Robin|Simon|Sondre|Stefan|Thomas|"
     "Victor|William|Albin|Hugo|Joel|Pontus|Viggo|Erling|Sigurd|Halvard|Torstein|Anton|Carl|Edvin|Elis|Holger|Jon|"
     "Klas|Mads|Morten|Nils|Ove|Per|Rune|Svend|Troels|Ulf",
     "", "",
     "Ahl|Berg|Blom|Dahl|Ek|Fors|Hag|Hed|Hol|Lind|Lund|Ny|Sand|Sjö|Sköld|Strand|Wall|Bäck|Eng|Gran|Hall|Hult|Kvist|"
     "Löf|Mal|Nord|Öst|Sund|Sten|Thor|Vik|Fal|Alm|Björk|Brand|Hov|Kjer|Skov|Vest|Ros|Asp|Bir|Dal|Frid|Gyl|Hjel|"
     "Is|Kro|Lil|Mos|Ring|Sol|Tor|Vall|Ber|Bjer|Ed|Fager|Frö|Grön|Hag|Hell|Karl|Ljung|Möll|Ols|Ped|Rönn|Sjö|Sval|"
     "Tid|Wik|Ör",
     "%berg|%gren|%ström|%qvist|%lund|%man|%dahl|%holm|%sson|%sen|%by|%vall|%lin|%ell|%strand|%gaard|%ing|%stad|"
     "%näs|%mark|%vik|%os|%feldt|%rud|%hus|%bo", false},
    {"fi",
     "Aki|Arttu|Eero|Elias|Harri|Henri|Ilari|Jani|Jesse|Joni|Juho|Kari|Kimmo|Lassi|Leo|Matti|Miika|Mika|Oskari|Pasi|"
     "Pekka|Rasmus|Riku|Roope|Sauli|Tapio|Toni|Tuukka|Urho|Valtteri|Veeti|Vesa",
     "", "",
     "Hal|Hiet|Hyv|Jär|Kal|Kan|Kar|Kin|Kok|Kor|Kos|Lah|Leh|Lin|Mäk|Mus|Nur|Pel|Pit|Ran|Sal|Sav|Sep|Sil|Tik|Val|Vir|"
     "Hak|Hol|Ket|Lam|Nik|Pak|Rau|Tam",
     "%nen|%inen|%lainen|%mäki|%niemi|%lahti|%salo|%koski|%järvi|%ranta|%la|%lä|%sten", false},
    {"balkan",
     "Borna|Dino|Duje|Ivica|Kristijan|Lovro|Mislav|Niko|Robert|Stipe|Toni|Vedran|Zvonimir|Andrej|Bogdan|Branislav|"
     "Dimitrije|Đorđe|Lazar|Milan|Mihailo|Nenad|Ognjen|Radomir|Sava|Srđan|Uroš|Vuk|Željko|Adnan|Armin|Ermin|Kenan|"
     "Muhamed|Senad|Sead|Tarik|Alen|Benjamin|Blaž|Jaka|Miha|Nejc|Rok|Tilen|Žiga",
     "", "",
     "Bab|Bar|Bog|Bor|Div|Dob|Drag|Gol|Gor|Grab|Hor|Jak|Jel|Jov|Kar|Kos|Kov|Kral|Lak|Lov|Mar|Mil|Mir|Mrk|Nov|Ostoj|Pav|"
     "Per|Pet|Rad|Ras|Sim|Stan|Stoj|Tod|Vas|Vid|Vuj|Zor|Živ|Ber|Bul|Car|Dur|Hadž|Kurt|Muj|Ram|Sal|Šar|Tur|Zul|Gaj|Lon",
     "%ić|%ović|%ević|%inović|%ak|%ec|%an|%ar|%elj", false},
    {"alb",
     "Adrian|Alban|Altin|Andi|Bujar|Dritan|Edon|Enis|Erion|Flamur|Granit|Hekuran|Jetmir|Kreshnik|Liridon|Milot|Rron|"
     "Shkelzen|Visar|Xhevdet",
     "", "",
     "Ber|Bog|Dema|Gjon|Hal|Hox|Kal|Kol|Lul|Mus|Pren|Rex|Sal|Shab|Tah|Xhaf|Zen|Ajet|Bek|Cel|Fer|Ism|Mart|Selm",
     "%aj|%i|%iqi|%ani|%ollari|%ku|%ari|%eri", false},
    {"ro",
     "Alin|Bogdan|Călin|Costel|Dan|Dragoş|Eduard|Emil|George|Horia|Iulian|Laurenţiu|Liviu|Mircea|Ovidiu|Paul|Petru|"
     "Remus|Sebastian|Silviu|Tudor|Valentin|Victor|Viorel",
     "", "",
     "Alb|Anghel|Bălan|Bucur|Cojoc|Dobr|Enesc|Filip|Grig|Iord|Lup|Manol|Mar|Neag|Oprea|Pet|Rad|Sand|Teod|Ursu|Vasil|"
     "Zamfir|Ban|Cost|Dinc",
     "%escu|%eanu|%aru|%ache|%oiu|%ică|%aş|%ea", false},
    {"bg",
     "Aleksandar|Andrey|Anton|Borislav|Dobromir|Galin|Ilia|Kaloyan|Krasimir|Lyubomir|Marin|Miroslav|Ognyan|Radostin|"
     "Simeon|Spas|Tsvetan|Vasil|Veselin|Yordan|Zhivko",
     "", "",
     "Angel|Atanas|Bor|Dimitr|Georgi|Hrist|Iliev|Kol|Kost|Lazar|Marin|Mih|Nedel|Pav|Petk|Rad|Slav|Stef|Tod|Tsvet|"
     "Vas|Yord|Zhel|Dobr|Gan",
     "%ov|%ev|%chev|%kov|%ski|%anov", false},
    {"gr",
     "Anastasios|Angelos|Apostolos|Charalampos|Evangelos|Fotis|Georgios|Ilias|Ioannis|Konstantinos|Leonidas|Lazaros|"
     "Miltiadis|Nektarios|Pavlos|Prodromos|Stavros|Theodoros|Vangelis|Zisis",
     "", "",
     "Alex|Andr|Antoni|Chrys|Dimitr|Georgi|Ioann|Kalogr|Karam|Kyriak|Lampr|Mavr|Nikol|Panag|Papad|Sakell|Stam|"
     "Theod|Triant|Vlach|Zafir|Kost|Mich|Petr|Spyr|Angel|Charal|Evang|Fot|Gian|Kouts|Lazar|Manol|Paschal|Stath|"
     "Tsol|Vasil|Xanth",
     "%opoulos|%idis|%akis|%ou|%as|%iadis|%atos|%elis", false},
    {"tr",
     "Abdullah|Alper|Baris|Berk|Can|Cem|Deniz|Dogan|Efe|Enes|Eren|Furkan|Gökhan|Hakan|Halil|Ilkay|Kemal|Mert|Oguz|"
     "Orhan|Salih|Semih|Taylan|Yasin",
     "", "",
     "Ak|Al|Bay|Coş|Dag|Demir|Er|Gök|Gül|Kar|Kay|Kiliç|Koç|Öz|Sari|Şen|Tek|Tur|Yil|Yildir|Aydin|Bal|Çak|Kurt|Toprak|"
     "Bozk|Can|Dur|Ekin|Gür|Kahr|Meş|Sev|Tat|Uz|Yavuz",
     "%can|%demir|%kaya|%soy|%türk|%han|%oglu|%er|%el|%tekin", false},
    {"eslav",
     "Aleksei|Anton|Arseni|Bogdan|Daniil|Egor|Fedor|Georgi|Gleb|Ilya|Kirill|Konstantin|Leonid|Matvei|Nikita|Pyotr|"
     "Stanislav|Timofei|Vadim|Valeri|Viktor|Vitaliy|Vyacheslav|Yaroslav|Zakhar",
     "", "",
     "Bel|Bond|Dan|Fed|Gavr|Grom|Kalin|Kirill|Kozl|Kuzm|Lap|Mart|Naum|Orl|Panfil|Rom|Rud|Sav|Sid|Sor|Tar|Tim|Yakov|"
     "Zhuk|Koval|Shev|Tkach|Hrytz|Dovh|Kravets|Abram|Bur|Chern|Dem|Yegor|Fil|Gusev|Kar|Kom|Lav|Mak|Nest|Ovch|Pol|"
     "Rod|Sem|Tikhon|Vlas|Zakhar|Zub",
     "%ov|%ev|%in|%enko|%uk|%chuk|%sky|%ovich", false},
    {"baltic",
     "Aivaras|Ernestas|Gediminas|Justas|Karolis|Lukas|Marius|Nerijus|Paulius|Rokas|Vytautas|Davis|Edgars|Gints|Janis|"
     "Roberts|Valerijs|Artur|Kristjan|Rasmus|Sander|Tanel",
     "", "",
     "Bal|Gri|Jon|Kaz|Luk|Mar|Pet|Rim|Sin|Urb|Vait|Žil|Berz|Kalv|Lac|Ozol|Silin|Vanag|Kuus|Mets|Pold|Saar|Rand",
     "%auskas|%aitis|%ius|%enas|%s|%inš|%is|%maa|%ik|%mann", false},
    {"cauc",
     "Aleksandre|Bachana|Beka|Budu|Guram|Jaba|Khvicha|Luka|Saba|Tornike|Vakhtang|Edgar|Hrayr|Karen|Narek|Sargis|"
     "Vahe|Anar|Bahlul|Mahir|Namig|Ruslan|Vugar",
     "", "",
     "Abash|Bur|Chkh|Gog|Jan|Kakab|Kvar|Mchedl|Nad|Shon|Tsul|Abram|Avet|Gal|Hovsep|Karap|Mart|Simon|Abbas|Aga|Ibrahim|"
     "Mus|Nasir|Rzay|Sal",
     "%idze|%ava|%ishvili|%ia|%yan|%ov|%li", false},
    {"casia",
     "Abdulla|Akmal|Anvar|Bekzod|Doston|Ikrom|Jasur|Khojimat|Marat|Oston|Shokhrukh|Ulugbek|Arman|Baurzhan|Didar|"
     "Galymzhan|Kairat|Maksat|Serik|Temirlan|Zhandos",
     "", "",
     "Ahm|Ali|Bak|Dzhumab|Ism|Jal|Kad|Khal|Mahm|Mukh|Nur|Rash|Sab|Shar|Tash|Umar|Yerm|Zhum|Bek|Kair",
     "%ov|%ev|%bekov|%ulin|%aliev", false},
    {"heb",
     "Alon|Amir|Ariel|Asaf|Barak|Dan|Elad|Eyal|Guy|Hen|Ido|Lior|Maor|Nadav|Oded|Ran|Sagi|Shai|Tomer|Yarden|Ziv",
     "", "",
     "Ashk|Ben Har|Ben Sh|Gol|Har|Kap|Lev|Mal|Nah|Ros|Sasp|Shar|Tal|Vak|Yef|Zil|Avr|Bar|Ezr|Gabr",
     "%an|%on|%i|%el|%ovitz|%er|%man", false},
    {"afen",
     "Abdul|Anthony|Benjamin|Bright|Charles|Chidi|Clement|Dennis|Eric|Felix|Francis|Frank|Gideon|Ifeanyi|Jonathan|"
     "Kingsley|Kwadwo|Lucky|Mandla|Nnamdi|Onyekachi|Prince|Richard|Simon|Stephen|Tendai|Thomas|Uche|William|Yusuf",
     "", "",
     "Ade|Ako|Amo|Bo|Chu|Dia|Eke|Fo|Ibe|Ija|Kwa|Mba|Nwa|Oke|Olu|Osa|Sa|Tso|Uzo|Wa|Ama|Ofo|Kamu|Mutu|Ndu",
     "%nkwo|%mah|%tey|%kwe|%nye|%lade|%yemi|%ndu|%si|%ga|%le|%mba", false},
    {"affr",
     "Alassane|Aliou|Boubacar|Daouda|Fodé|Habib|Ismaël|Karim|Lassana|Mamadi|Nampalys|Ousseynou|Pape|Sadio|Salif|"
     "Samba|Sekou|Sidy|Youssouf|Zié|Aurélien|Fabrice|Gaël|Giovanni|Jérémie|Kévin|Maxime|Nicolas|Rodrigue|Steve",
     "", "",
     "Ba|Dem|Dio|Dou|Ka|Ki|Kou|Man|Ni|Ou|Sa|Si|Ta|Tou|Ya|Zo|Bou|Fo|Ga|Mbo",
     "%mba|%ssé|%ré|%té|%kouma|%ba|%gou|%lo|%ndé|%sso|%ko|%ra|%ta|%dio", false},
    {"arab",
     "Abdelkader|Abdallah|Achraf|Adam|Aymen|Badr|Driss|Faouzi|Ghali|Hakimi|Hicham|Houssem|Ibrahim|Jawad|Kamal|Majid|"
     "Marwan|Moussa|Mustapha|Nassim|Noureddine|Oussama|Riad|Saad|Sofiane|Taha|Wahbi|Yacine|Zakaria|Zied",
     "", "",
     "Abd|Amr|Bakr|Dar|Fad|Ghal|Hab|Ham|Jam|Kar|Lah|Mad|Nab|Qad|Rash|Sad|Sham|Tah|Wal|Zah|Bouj|Ferj|Kham|Mans|Nouh",
     "Al %i|El %i|%oun|%ani|%ouri|Ben %|%awi|%i", false},
    {"pers",
     "Abbas|Alireza|Arash|Babak|Behnam|Danial|Farhad|Hadi|Iman|Kaveh|Mahdi|Majid|Mohsen|Nima|Pejman|Ramin|Saman|"
     "Shahab|Siavash|Yasin",
     "", "",
     "Akbar|Amir|Bagh|Dehgh|Fard|Ghas|Hab|Jal|Kam|Khal|Mir|Nour|Pour|Rah|Sal|Shir|Tav|Vah|Zand|Yous",
     "%i|%ian|%zadeh|%pour|%nejad|%ani", false},
    {"jp",
     "Akira|Atsushi|Gaku|Genki|Hayato|Hidetoshi|Hiroki|Junya|Kaoru|Koji|Makoto|Masato|Ritsu|Ryo|Satoshi|Shunsuke|"
     "Sota|Takefusa|Tatsuya|Wataru|Yasuhito|Yuya",
     "", "",
     "Yama|Naka|Ta|Ki|Mori|Ishi|Kawa|Matsu|Taka|Hashi|Fuji|Oka|Hira|Kita|Nishi|Higa|Miya|Sakura|Shima|Ono|Ao|Kuro|"
     "Shira|Ida|Iwa|Aki|Hase|Kami|Koba|Mae|Nara|Sugi|Tsuji|Uchi|Yoshi",
     "%moto|%mura|%da|%naka|%kawa|%shita|%guchi|%no|%hara|%zaki|%ta|%gawa|%uchi|%saki", false},
    {"kr",
     "", "Min|Seo|Ji|Hyun|Sung|Jae|Dong|Young|Sang|Jin|Kyung|Tae|Woo|Seung|Chang|Joon|Hee|Myung|Kang|Yong",
     "%-jun|%-ho|%-woo|%-min|%-sung|%-hyun|%-soo|%-jin|%-hoon|%-seok|%-wook|%-gyu|%-won|%-chul",
     "", "", false},
    {"cn", "", "Hao|Jia|Zi|Yu|Wen|Jun|Ming|Xiao|Tian|Yi|Jin|Zhi|Chen|Shao|Hong",
     "%ran|%yu|%hao|%xuan|%bo|%jie|%long|%wei|%tao|%feng|%lin|%kai|%chen|%peng", "", "", false},
    {"thai", "Adisak|Chanathip|Ekanit|Jakkaphan|Kritsada|Narubadin|Peerapat|Sarach|Tanaboon|Teerasil|Wanchai|Yuttapong",
     "", "",
     "Sri|Chai|Wong|Saeng|Boon|Phrom|Thong|Kaew|Suk|Ratta|Chanta|Intha|Sombat|Phet|Kham",
     "%sawat|%phan|%wong|%chai|%rat|%sakul|%prasert|%mee", false},
    {"viet", "", "Van|Quang|Minh|Duc|Cong|Tien|Thanh|Hoang|Tuan|Xuan|Duy|Ngoc|Huu|Dinh",
     "% Toan|% Hai|% Tuan|% Huy|% Phuong|% Dung|% Long|% Duc|% Anh|% Truong|% Thanh|% Manh|% Hau|% Lam|% Vinh|% Khoa",
     "", "", false},
    {"ind",
     "Ajay|Arjun|Deepak|Harmanpreet|Jeje|Lalengmawia|Mahesh|Naorem|Nikhil|Prabir|Rohit|Sanjeev|Suresh|Vinit|Yasir",
     "", "",
     "Bhat|Chaud|Desh|Gill|Jad|Kap|Mal|Pand|Rath|Sah|Sand|Tiw|Verm",
     "%u|%ari|%hary|%hu|%ur|%a|%pande", false},
};

// Every stem put into every pattern, where the joint reads well: no two
// vowels meeting, and no pattern that starts with its own stem ("Bergberg").
std::vector<std::string> Built(const char* stems, const char* patterns) {
    // Holds the raw products: neither repeats nor overlong names are removed here, which is left
    // to AddNew. A caller that skips AddNew would get "Michalski" twice from the "pl" row, once as
    // "Mich" with "%alski" and once as "Michal" with "%ski".
    std::vector<std::string> out;
    // Stems are the outer loop, so the result lists every name of the first stem before those of
    // the second. The size is at most stems times patterns: the 20 first-name stems of "kr" with
    // its 14 patterns give no more than 280 names, less those the tests below turn away.
    for (const std::string& stem : SplitWords(stems))
        for (const std::string& pattern : SplitWords(patterns)) {
            // Only the first '%' marks the place of the stem; a second one would stay in the name
            // as a plain character.
            const std::size_t at = pattern.find('%');
            // A pattern without the mark has no place for the stem and would give the same word
            // for each of them, so it is passed over. This also means that a row with no usable
            // patterns builds nothing, and that a mistyped pattern disappears without an error.
            if (at == std::string::npos) continue;
            // Either side may be empty. "van der %" leaves "van der " before and nothing after,
            // "%son" leaves nothing before and "son" after, and "El %i" fills both. The blank
            // belongs to the pattern and is not added when the parts are joined.
            const std::string before = pattern.substr(0, at), after = pattern.substr(at + 1);
            // Both joints are tested, since a pattern can add text on either side. In the "jp" row
            // "Yama" goes with "%moto" to make "Yamamoto" but not with "%uchi", where the a would
            // run into the u.
            if (VowelsMeet(before, stem) || VowelsMeet(stem, after)) continue;
            // rfind with position 0 looks at the start only, so this asks whether the ending
            // begins with the stem. Both are lowered first because stems have a capital and
            // endings mostly do not: "Berg" is refused with "%berg" and with "%berger" too. An
            // empty ending, as in "van %", cannot begin with a real stem and passes. An empty stem
            // would match any ending and so never yields a name.
            if (tlv::AnsiLower(after).rfind(tlv::AnsiLower(stem), 0) == 0) continue;
            // The stem goes in with its own capitals, not the lowered copy used for the comparison
            // above.
            out.push_back(before + stem + after);
        }
    // The list may be empty, which GrowFamily takes as nothing to add.
    return out;
}

// Appends to `to` in the order of `from` and never reorders or removes what is there already.
// `seen` must be the set that was used for all earlier additions to the same list, otherwise names
// added before would not be recognised as repeats.
void AddNew(std::vector<std::string>& to, const std::vector<std::string>& from, std::set<std::string>& seen) {
    // The length is taken with Utf8Length and not from size(), because an accented letter takes
    // more than one byte in UTF-8 and a byte count would turn away accented names too early. A
    // length of exactly 24 still passes. insert(s).second is true only when the set did not hold
    // the name yet, so one call both tests and records it. The comparison is exact: names
    // differing in an accent or a capital count as two.
    for (const std::string& s : from)
        if (tlv::Utf8Length(s) <= kLongestGrownName && seen.insert(s).second) to.push_back(s);
}

}  // namespace

// Returns a new list and leaves `common` as it was. The result starts with the common names, in
// their order and less repeats and overlong ones, and the grown names follow. The same family and
// the same common names give the same lists in the same order, as nothing here is drawn at random.
NameList GrowFamily(const std::string& family, const NameList& common) {
    // Points into the constant table, so it stays valid for the whole call and nothing has to be
    // freed.
    const Grammar* g = nullptr;
    // The search runs through to the end without stopping at a match, so with two rows of the same
    // key the later one would win. Keys must therefore stay unique.
    for (const Grammar& x : kGrammars)
        if (family == x.key) g = &x;
    // An unknown family stops the run here instead of returning only the common names, which would
    // hide a missing row behind a list that is too short. The check must come before the first use
    // of g, which is null when nothing matched.
    if (!g) throw std::invalid_argument("no name grammar for the naming family " + family);
    NameList out;
    // Two sets, because a word may rightly be both a first name and a surname; with a single set
    // it would be lost from the surnames once it had been taken as a first name.
    std::set<std::string> firstSeen, surSeen;
    // The common names go through the same filter as the grown ones, so a common name of more than
    // 24 characters is left out too.
    AddNew(out.firstNames, common.firstNames, firstSeen);
    // Must share firstSeen with the line above: a name that is both common and in moreFirst would
    // otherwise stand twice in the list and be drawn twice as often by a pick with equal chances.
    AddNew(out.firstNames, SplitWords(g->moreFirst), firstSeen);
    // Adds names for the rows that have first-name stems and changes nothing for the others. In
    // the "cn" row "Hao" with "%ran" gives "Haoran", while "Hao" with "%hao" is refused as a
    // doubled stem.
    AddNew(out.firstNames, Built(g->firstStems, g->firstPatterns), firstSeen);
    // Rows without surname patterns ("kr", "cn", "viet") get their surnames from here alone, so
    // for them the caller's common list has to be wide enough by itself.
    AddNew(out.surnames, common.surnames, surSeen);
    // Kept in a variable because it is used twice, for the plain surnames and again for those with
    // a particle.
    const std::vector<std::string> built = Built(g->surStems, g->surPatterns);
    // The plain form goes in before the particle forms, so the list holds "Girard" ahead of "Le
    // Girard"; both stay, as they are different strings.
    AddNew(out.surnames, built, surSeen);
    // Each particle can add up to one more name for every built surname, so the four of the "fr"
    // row may bring its built surnames to nearly five times their number. Only built surnames get
    // a particle, common ones do not.
    for (const std::string& particle : SplitWords(g->prefixes)) {
        // Started afresh for each particle. The "a" handed to VowelsMeet below stands for a
        // particle's last vowel and turns the call into a test of how the surname begins. The same
        // test is used for particles that end in a consonant, such as "Del " and "Dal ".
        std::vector<std::string> withParticle;
        // A particle goes before a consonant only ("Le Gall", never "Le Escron").
        for (const std::string& s : built)
            if (!VowelsMeet("a", s)) withParticle.push_back(particle + s);
        // The length limit counts the particle and its blank, so a surname that fits alone can
        // drop out here: one of 22 characters makes 25 with "Le ".
        AddNew(out.surnames, withParticle, surSeen);
    }
    // Set in the "es" and "pt" rows only. It does not depend on the particles, so a row could use
    // both.
    if (g->doubleSurnames) {
        // Takes ordered pairs, so both "García Moreno" and "Moreno García" come out, and a != b
        // keeps a surname from being paired with itself. With n different common surnames that
        // makes n times n - 1 pairs, 380 for 20. The built surnames are left out of it: the 62
        // stems and 14 patterns of "es" can give up to 868 of them, and pairing those would make
        // over 750,000 names.
        std::vector<std::string> pairs;
        for (const std::string& a : common.surnames)
            for (const std::string& b : common.surnames)
                if (a != b) pairs.push_back(a + " " + b);
        // The limit of 24 includes the blank, so two surnames of 12 characters make 25 and the
        // pair is dropped, while 12 and 11 just fit.
        AddNew(out.surnames, pairs, surSeen);
    }
    // Both lists are free of repeats but not sorted: common names first, then the batches in the
    // order they were added.
    return out;
}

}  // namespace worldgen
